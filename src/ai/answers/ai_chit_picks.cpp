#include "ai/answers/ai_chit_picks.h"

#include <cstring>

#include "model/areas/area_neighbours.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

constexpr const char* kAttackChitNames[kAttackChitCount] = {"Outflank", "Assault", "Esc Assault", "Echelon", "Probe"};
constexpr const char* kDefenseChitNames[kDefenseChitCount] = {"Outflank", "Counter Attack", "Esc Counter Attack",
                                                              "Cordon",   "Withdraw",       "Defend"};

// The highest roll (1..10) of each chit's range, in chit order: a roll
// falls to the first chit whose last value it does not pass.
struct ChitRanges {
    const char* nation;  ///< the nation the ranges are for; nullptr for every other nation
    int last[kDefenseChitCount];
};

constexpr ChitRanges kAttackRanges[] = {
    {"France", {2, 4, 7, 9, 10}},
    {"Turkey", {2, 5, 8, 9, 10}},
    {nullptr, {1, 3, 6, 8, 10}},
};

constexpr ChitRanges kDefenseRanges[] = {
    {"Turkey", {1, 3, 4, 5, 7, 10}},
    {nullptr, {1, 3, 4, 6, 7, 10}},
};

template <std::size_t N>
const ChitRanges& ranges_of(int nation, const ChitRanges (&table)[N])
{
    const char* name = nation_info.valid_index(nation) ? nation_info[nation].name : "";
    for (const ChitRanges& ranges : table)
        if (ranges.nation == nullptr || std::strcmp(ranges.nation, name) == 0) return ranges;
    return table[N - 1];
}

int chit_of_roll(const ChitRanges& ranges, int chits, int roll)
{
    for (int chit = 0; chit < chits; ++chit)
        if (roll <= ranges.last[chit]) return chit;
    return -1;
}

int roll_chit_die() { return random(10) + 1; }

// "Withdraw" is no way out of a capital, nor of an area walled in by obstacles.
bool withdraw_excluded(int area)
{
    return area_all_borders_special(area) == 1 || is_capital_area(area) == 1;
}

}  // namespace

int take_preset_chit(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !valid_side(side)) return -1;
    const BATTLE& b = battles[area][slot];
    const int most = side == 0 ? kAttackChitCount : kDefenseChitCount;
    int chit = -1;
    int found = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        std::uint8_t& preset = side == 0 ? unit_info[unit].attack_chit : unit_info[unit].defense_chit;
        if (preset >= most) continue;
        chit = preset;
        ++found;
        preset = kNoPresetChit;
        mark_unit_changed(unit);
    }
    if (found < 2 && chit == 0) return -1;
    return chit;
}

int ai_pick_attack_chit(int nation, std::string& name)
{
    const int chit = chit_of_roll(ranges_of(nation, kAttackRanges), kAttackChitCount, roll_chit_die());
    // The ranges cover every roll; the message stands for a table that would not.
    if (chit == -1) {
        show_message_box("Computer Could Not Pick An Attack");
        return -1;
    }
    name = kAttackChitNames[chit];
    return chit;
}

int ai_pick_defense_chit(int nation, int area, std::string& name)
{
    const ChitRanges& ranges = ranges_of(nation, kDefenseRanges);
    const bool no_withdraw = withdraw_excluded(area);
    for (;;) {
        const int chit = chit_of_roll(ranges, kDefenseChitCount, roll_chit_die());
        if (chit == -1 || (no_withdraw && chit == DEFENSE_CHIT_WITHDRAW)) continue;
        name = kDefenseChitNames[chit];
        return chit;
    }
}

}  // namespace ardensk
