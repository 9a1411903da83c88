// The computer's choice of the corps for an operation: the need, the passes
// over corps already there, then two searches that order, one by one, the
// first corps no rule passes over and that can reach the target this turn.
#include "ai/land/corps_to_operation.h"

#include "ai/land/corps_operation_terms.h"
#include "ai/land/corps_prepasses.h"
#include "ai/land/corps_search_rules.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/path_buffer.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

using area_scan::in_city_box;
using area_scan::land_factors;

namespace {

constexpr int kGoalCapitalDefence = 2;
constexpr int kGoalPort = 4;

// The limits of each search: orders counted in the whole call, and the
// corps taken in this search.
struct SearchLimits {
    int counted_below;
    int tries_below;
};
constexpr SearchLimits kFirstLimits{12, 550};
constexpr SearchLimits kSecondLimits{20, 550};

// The unit can reach the target this turn: a route for the computer's land
// moves whose cost is within its allowance or its points left. Trying it
// takes the unit for the rest of the call.
bool reaches_this_turn(CorpsOperation& op, int unit)
{
    op.taken[static_cast<std::size_t>(unit)] = true;
    const COUNTER& u = unit_info[unit];
    path_clear();
    path_append(u.area);
    int length = 0;
    if (find_path(u.area, op.target, PATH_AI_LAND, op.nation, -1, length) < 0) return false;
    const int cost = path_cost(u.nation);
    return cost <= u.movement || cost <= u.movement_points;
}

int next_corps(CorpsOperation& op, CorpsSearch search)
{
    for (int unit : unit_info.used_indices()) {
        if (corps_rejection_rule(op, search, unit) != 0) continue;
        if (reaches_this_turn(op, unit)) return unit;
    }
    return -1;
}

// The first search is kept for targets worth it: a held city, a weak
// field force, or the defence of a capital or a port.
bool first_search_worth_it(const CorpsOperation& op)
{
    return sum_enemy_city_factors(op.nation, op.target) != 0 ||
           sum_enemy_land_factors_in_area(op.nation, op.target) < 3 || op.goal == kGoalCapitalDefence ||
           op.goal == kGoalPort;
}

// Orders corps one by one; true once the need is met.
bool run_search(CorpsOperation& op, CorpsSearch which, const SearchLimits& limits)
{
    int tries = 0;
    while (op.assigned < op.need && op.count < limits.counted_below && tries < limits.tries_below) {
        if (which == CORPS_SEARCH_FIRST && !first_search_worth_it(op)) break;
        const int unit = next_corps(op, which);
        if (unit < 0) break;
        order_corps(op, unit, op.target_nation, op.target, "Assigned");
        const COUNTER& u = unit_info[unit];
        if (ainfo[u.area].siege != 1 && in_city_box(u)) move_unit(unit, u.area, AREALOC_FIELD_FIRST);
        op.assigned += land_factors(unit_info[unit]);
        ++op.count;
        ++tries;
        if (op.assigned >= op.need) return true;
    }
    return op.assigned >= op.need;
}

}  // namespace

int ai_assign_corps_to_operation(int nation, int target_nation, int target_area, int factors, int goal)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(target_area)) return 0;
    CorpsOperation op = start_corps_operation(nation, target_nation, target_area, factors, goal);
    run_corps_prepasses(op);
    if (run_search(op, CORPS_SEARCH_FIRST, kFirstLimits)) return op.assigned;
    run_search(op, CORPS_SEARCH_SECOND, kSecondLimits);
    return op.assigned;
}

}  // namespace ardensk
