/*
 * Answers separate questions about one nation from the current store, each as a count, a yes/no or
 * a list of areas. The functions keep nothing between calls and do not depend on one another's
 * order; what they share is the small helpers for skip flags and city checks. Most work by ruling
 * out cases with early returns, so the tests at the top of a function decide whether the later
 * ones run at all.
 */
#include "rules/phases/phase_end_findings.h"

#include <cstddef>
#include <cstring>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/force_pools.h"
#include "model/areas/strength_sums.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unplaced_units.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/supply/supply_cost.h"

namespace ardensk {

namespace {

constexpr int kFactorTypes = 8;
constexpr int kInPool = -5;  // the area of a unit waiting in its nation's pool

int skip_flag(int nation, int slot)
{
    // A number that is no nation reads as flag 0 instead of reaching the lookup.
    return nation_info.valid_index(nation) ? nation_skip_flag(nation, slot) : 0;
}

// A city of the enemy that the nation's corps stand before, alone in the
// field, without laying siege to it.
bool unbesieged_city(int nation, int a)
{
    const AINFO& area = ainfo[a];
    // The city name "None" marks an area without a city. A siege or a battle already pending means
    // the corps is not standing idle.
    if (std::strcmp(area.city_name, "None") == 0 || area.siege != 0 || area.battle_pending != 0) return false;
    // A negative box means no enemy stands in the field; the city must also hold enemy factors, so
    // an empty one is not reported.
    return enemy_field_box(nation, a) < 0 && sum_enemy_city_factors(nation, a) > 0;
}

}  // namespace

int forces_due_count(int nation, int turn)
{
    int sum = 0;
    for (int t = 0; t < kFactorTypes; ++t) sum += force_pool_count(nation, turn, t);
    return sum;
}

// The last condition reads the local nation's own flag: a reminder of one's
// own skips has nothing to do with Great Britain's.
bool phase_skips_need_verifying(int local, int current_nation)
{
    if (!is_email_play()) return false;
    // The test for a negative `local` is needed on its own: with both numbers at -1 the comparison
    // would pass.
    if (local < 0 || local != current_nation || current_phase_type() != PHASE_LAND_MOVE) return false;
    // The pool is read for the coming turn: on turn 4 it is the forces of turn 5 that count.
    const bool nothing_due = forces_due_count(current_nation, game_state.turn + 1) <= 0;
    if (nothing_due && skip_flag(local, PHASE_SKIP_SLOT_BUILDS) == PHASE_SKIP_NONE) return true;
    if (sum_forces(local, kForceFleets) <= 0 && skip_flag(local, PHASE_SKIP_SLOT_NAVAL) == PHASE_SKIP_NONE)
        return true;
    return skip_flag(local, PHASE_SKIP_SLOT_NAVAL) == PHASE_SKIP_ONCE;
}

bool treasury_short_of_supply(int nation, int month)
{
    if (!nation_info.valid_index(nation)) return false;
    // Months left in the quarter, this one included: month 0 gives 3, month 1 gives 2, month 2
    // gives 1, and month 3 starts again at 3. At a cost of 5 in month 0 the need is 15, so 14 is
    // short and 15 is enough.
    const int months_left = 3 - month % 3;
    const int cost = compute_supply_cost(nation);
    return nation_info[nation].money < months_left * cost;
}

std::vector<int> unbesieged_cities_before_corps(int nation)
{
    // One flag per area, so several corps in the same place report it once and the result comes
    // out in index order.
    std::vector<bool> own_corps_in_field(static_cast<std::size_t>(kAreaCount), false);
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        // Units off the map carry an area such as kInPool (-5); valid_index drops them before the
        // area is used as an index.
        if (unit.nation != nation || !ainfo.valid_index(unit.area) || !area_scan::in_field_box(unit)) continue;
        if (unit_kind(u) == UNIT_KIND_CORPS && area_scan::land_factors(unit) > 0)
            own_corps_in_field[static_cast<std::size_t>(unit.area)] = true;
    }
    std::vector<int> areas;
    for (int a = 0; a < kAreaCount; ++a)
        if (own_corps_in_field[static_cast<std::size_t>(a)] && unbesieged_city(nation, a)) areas.push_back(a);
    return areas;
}

bool insurrection_ready_against_invaders(int nation)
{
    // A negative unit number means none is ready.
    return find_ready_insurrection_unit(nation) >= 0 && count_enemy_corps_in_homeland(nation) > 0;
}

bool insurrection_units_wait_without_areas(int nation)
{
    // An area already set settles the question, whatever waits in the pool.
    if (count_insurrection_areas(nation) != 0) return false;
    bool waiting = false;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (unit.nation != nation || unit.area != kInPool || !unit_has_special_type(u, SPECIAL_INSURRECTION)) continue;
        // Either factor above 0 is enough; a unit with neither does not count as waiting.
        if (area_scan::current_factor(unit, FACTOR_INFANTRY) > 0 || area_scan::current_factor(unit, FACTOR_MILITIA) > 0)
            waiting = true;
    }
    return waiting;
}

bool russia_access_wanted(int nation)
{
    if (is_computer_player(nation) != 0 || is_computer_player(MAJOR_RUSSIA) == 0) return false;
    if (!at_war(nation, MAJOR_FRANCE) || !at_war(MAJOR_RUSSIA, MAJOR_FRANCE)) return false;
    if (relation_of(nation, MAJOR_RUSSIA) != RELATION_ALLIED) return false;
    // Access is read from this nation's own record toward Russia. Any level other than voluntary,
    // a temporary one included, still counts as wanted.
    return nation_info[nation].access[MAJOR_RUSSIA] != ACCESS_VOLUNTARY;
}

}  // namespace ardensk
