/*
 * Chooses a battle chit for a computer-run side and stores it in the shared combat_block. A preset
 * chit wins outright; otherwise draws are tested against the side's unit count and the land factor
 * ratio until one passes, and a fixed default closes the search. The caller can supply its own
 * draw in place of the chance one.
 */
#include "combat/round_chit_pick.h"

#include "ai/answers/ai_chit_picks.h"
#include "combat/combat_round.h"
#include "model/queries/battle_records.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kDefendersLandFactors = 5;
constexpr int kAttackersLandFactors = 4;
constexpr int kFewestForOutflank = 3;

int listed_units(const BATTLE& b, int side)
{
    int count = 0;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (b.units[side][unit] != -1 && unit_info[unit].in_use()) ++count;
    return count;
}

int drawn_chit(int area, int side, int nation, std::string& name, const ChitDraw& draw)
{
    if (draw) return draw(nation, name);
    return side == 0 ? ai_pick_attack_chit(nation, name) : ai_pick_defense_chit(nation, area, name);
}

void record_chit(const BATTLE& b, int side, int chit)
{
    if (side == 0) combat_block.attack_chit = chit;
    else combat_block.defense_chit = chit;
    const int row = battle_day_row(b);
    if (row >= 0) combat_block.day_chit[row][side] = chit;
}

}  // namespace

int default_computer_chit(int side)
{
    return side == 0 ? static_cast<int>(ATTACK_CHIT_ASSAULT) : static_cast<int>(DEFENSE_CHIT_DEFEND);
}

// The names must match exactly, and an unknown name is accepted. At ratio 2 neither side has a
// refusal by ratio; only the unit count can then rule out "Outflank".
bool computer_chit_refused(int side, const std::string& name, int count, int ratio)
{
    if (name == "Outflank" && count < kFewestForOutflank) return true;
    if (side == 1) {
        return (name == "Outflank" && ratio >= 3) || (name == "Esc Counter Attack" && ratio >= 3) ||
               (name == "Withdraw" && ratio <= 1);
    }
    return (name == "Outflank" && ratio <= 1) || (name == "Esc Assault" && ratio <= 1) ||
           (name == "Probe" && ratio >= 3);
}

int computer_pick_chit(int area, int slot, int side, const ChitDraw& draw)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return -1;
    BATTLE& b = battles[area][slot];
    const int count = listed_units(b, side);
    // The floor of 1 keeps the division below from dividing by zero, and it stays in the battle
    // record.
    if (b.start_counts[kDefendersLandFactors] < 1) b.start_counts[kDefendersLandFactors] = 1;
    // Integer division drops the fraction: 11 against 4 gives 2, 12 against 4 gives 3, and 7
    // against 4 still counts as 1.
    const int ratio = b.start_counts[kAttackersLandFactors] / b.start_counts[kDefendersLandFactors];
    const int nation = battle_side_nation(b, side);

    // A preset chit skips the suitability test, since the loop runs only while chit is -1.
    int chit = take_preset_chit(area, slot, side);
    // A drawn chit that does not suit the forces is drawn again, a bounded
    // number of times, so that a nation whose draws never suit still fights.
    for (int draws = 0; chit == -1 && draws < kMostChitDraws; ++draws) {
        std::string name;
        const int drawn = drawn_chit(area, side, nation, name, draw);
        // A draw that yields no chit uses up one of the tries, just as a refused one does.
        if (drawn >= 0 && !computer_chit_refused(side, name, count, ratio)) chit = drawn;
    }
    if (chit == -1) chit = default_computer_chit(side);
    record_chit(b, side, chit);
    return chit;
}

}  // namespace ardensk
