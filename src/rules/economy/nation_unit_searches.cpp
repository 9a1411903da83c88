/*
 * Answers where-is questions about one nation by walking the unit or area table in `used_indices`
 * order, which decides between equal candidates. The leader-in-area and depot lookups share one
 * template and stop at the first hit; they differ only in unit kind and area test. The best-leader
 * search has to see all units in use before it can answer.
 */
#include "rules/economy/nation_unit_searches.h"

#include "combat/phase_battles.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

constexpr int kLowestOffMapCode = -1000;

// The first unit of the nation of the kind that passes the test; -1.
template <typename Test>
int first_of_nation(int nation, int kind, Test test)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation == nation && unit_kind(unit) == kind && test(u)) return unit;
    }
    return -1;
}

}  // namespace

int leader_in_area(int nation, int area)
{
    return first_of_nation(nation, UNIT_KIND_LEADER, [&](const COUNTER& u) { return u.area == area; });
}

int best_leader_at_location(int nation, int location)
{
    if (location < kLowestOffMapCode || location > -1) return -1;
    int best = -1;
    // Starting at 0 with a strict comparison, ratings 3+4+2 = 9 beat the start, and a later leader
    // with 9 does not replace the first.
    int best_sum = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.area != location || unit_kind(unit) != UNIT_KIND_LEADER) continue;
        const int sum = u.strategic_rating + u.tactical_rating + u.tmr;
        if (sum > best_sum) {
            best = unit;
            best_sum = sum;
        }
    }
    return best;
}

int depot_off_board(int nation)
{
    return first_of_nation(nation, UNIT_KIND_DEPOT, [](const COUNTER& u) {
        return u.area == LOCATION_FORCE_POOL || u.area == LOCATION_UNPLACED;
    });
}

int first_area_with_attack(int nation, int& slot)
{
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].battle_pending == 0) continue;
        const int s = find_attacker_battle_slot(nation, area);
        if (s == -1) continue;
        // Written only on success; when -1 is returned the caller's `slot` keeps its old value.
        slot = s;
        return area;
    }
    return -1;
}

}  // namespace ardensk
