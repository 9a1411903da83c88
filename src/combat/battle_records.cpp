/*
 * Gives checked access to a battle record and derives per-side values from it, such as factor
 * tallies, the minor nation and the commander. The record queries go through find_battle first, so
 * a bad area or slot ends in 0, -1 or no action instead of a read outside the table. The record's
 * unit lists are indexed by unit number and hold -1 for a unit not listed, so the scans walk the
 * units in use and look each one up. get_battle_factor_count returns the stored tally without
 * recounting, so tally_battle_side_factors has to run after lists or factors change.
 */
#include "combat/battle_records.h"

#include <cmath>

#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_queries.h"

namespace ardensk {

BATTLE* find_battle(int area, int slot)
{
    if (!battles.valid_index(area) || slot < 0 || slot >= kBattleSlots) return nullptr;
    return &battles[area][slot];
}

int combat_day_row(int day) { return day >= 1 && day <= kCombatBlockDays ? day - 1 : -1; }

// Least form of the combat rounding until the records' queries are built.
int round_combat_loss(double value)
{
    const double whole = std::floor(value);
    // Only the first decimal decides: 2.47 gives 24, digit 4, result 2; 2.5 gives 25, digit 5,
    // result 3; 2.04 gives digit 0 and is cut to 2.
    const int first_decimal = static_cast<int>(std::floor(value * 10.0)) % 10;
    if (first_decimal == 0) return static_cast<int>(std::trunc(value));
    return static_cast<int>(first_decimal >= 5 ? std::ceil(value) : whole);
}

int get_battle_factor_count(int area, int slot, int side, int troop_type, int group)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side) || troop_type < 0 || troop_type >= FACTOR_TYPE_COUNT || group < 0 ||
        group >= 4)
        return 0;
    return b->tally[side][group][troop_type];
}

// Least form: the tallies follow the record's own lists until the battle
// window's unit lists are built.
void tally_battle_side_factors(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return;
    for (int side = 0; side < 2; ++side) {
        for (int group = 0; group < 2; ++group) {
            std::int32_t* tally = b->tally[side][group];
            // The loop below adds to the tally, so old counts must be cleared or a second call
            // would double them.
            for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) tally[t] = 0;
            const std::int32_t* list = group == 0 ? b->units[side] : b->outflank_units[side];
            for (int unit : unit_info.used_indices()) {
                // The bound check comes first because the unit number is the index into the list.
                if (unit >= kUnitCount || list[unit] == -1) continue;
                for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
                    tally[t] += unit_info[unit].factors[t][COUNTER::factor_current];
            }
        }
    }
}

// Least form of the side's minor nation.
int get_side_minor_nation(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    int minor = -1;
    for (int unit : unit_info.used_indices()) {
        // Only the main list is read here; units in outflank_units have no influence on the
        // answer.
        if (unit >= kUnitCount || b->units[side][unit] == -1 || unit_info[unit].battle_state == 2) continue;
        if (is_major_power(unit_info[unit].nation)) return -1;
        minor = unit_info[unit].nation;
    }
    return minor;
}

namespace {

bool outranks(const COUNTER& candidate, const COUNTER& chosen)
{
    if (candidate.seniority != chosen.seniority) return candidate.seniority < chosen.seniority;
    const int a = candidate.strategic_rating + candidate.tactical_rating;
    const int b = chosen.strategic_rating + chosen.tactical_rating;
    if (a != b) return a > b;
    // On a full tie a candidate with tmr above 0 replaces the chosen leader, so the later one in
    // the scan wins.
    return candidate.tmr > 0;
}

}  // namespace

// Least form: the commander by seniority and ratings, without the battle
// window's leader boxes.
int get_battle_side_leader(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    int chosen = -1;
    auto consider = [&](int leader) {
        // Attached leaders arrive here by number alone, so the slot must be known to be in use
        // before its kind and ratings are read.
        if (!unit_info.used(leader) || unit_kind(leader) != UNIT_KIND_LEADER) return;
        if (chosen == -1 || outranks(unit_info[leader], unit_info[chosen])) chosen = leader;
    };
    for (int unit : unit_info.used_indices()) {
        if (unit >= kUnitCount || b->units[side][unit] == -1) continue;
        consider(unit);
        const int link = unit_info[unit].leader_link;
        // Both values stand for something other than a unit number and are dropped before the
        // lookup.
        if (link != -1 && link != -128) consider(link);
    }
    return chosen;
}

}  // namespace ardensk
