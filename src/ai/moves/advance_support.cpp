/*
 * Free functions that weigh a land advance and then order it. The tests only read the unit, area
 * and nation tables, while cap_movement_points and order_advance change the unit. route_affordable
 * compares the points that cap_movement_points lowers, so capping has to come first if a surplus
 * is not to pay for the route. It also overwrites the shared path buffer, so a route a caller
 * still needs there is lost.
 */
#include "ai/moves/advance_support.h"

#include <string>

#include "ai/knowledge/land_force_ratios.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "model/queries/relation_reads.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

using area_scan::maximum_factor;


bool plain_infantry(const COUNTER& u)
{
    if (maximum_factor(u, FACTOR_GUARD) > 0 || maximum_factor(u, FACTOR_ARTILLERY) > 0) return false;
    // Maxima are read, not current strength, so losses never change the answer. Cavalry beside
    // infantry passes: maxima of 2 cavalry and 8 infantry are accepted, 2 and 0 are not.
    return !(maximum_factor(u, FACTOR_CAVALRY) > 0 && maximum_factor(u, FACTOR_INFANTRY) == 0);
}

int border_factors_against(int nation, int target, bool with_city)
{
    int sum = 0;
    for (int area : ainfo.used_indices()) {
        if (province_borders_nation(ainfo[area].province, target) == 0) continue;
        sum += sum_own_field_land_factors(nation, area);
        if (with_city) sum += sum_own_city_land_factors(nation, area);
    }
    return sum;
}

bool enemy_too_strong(int enemy, int own)
{
    // Avoids dividing by zero. With a multiplier of 1, 20 against 10 gives exactly 2 and is not
    // too strong; 21 is.
    if (own == 0) own = 1;
    return static_cast<float>(enemy) * ai_first_seat_multiplier() / static_cast<float>(own) > 2.0f;
}

bool advancing_side_unit(int nation, const COUNTER& u)
{
    return u.nation == nation || (!is_major_power(u.nation) && controlling_power(u.nation) == nation);
}

bool lender_allows(const COUNTER& u, int target)
{
    // The index check must come first, since it guards the table read; a lender outside the table
    // refuses the advance.
    return u.lender == -1 || (nation_info.valid_index(u.lender) && nation_info[u.lender].relation[target] == RELATION_WAR);
}

bool holds_whole_order(const COUNTER& u) { return u.order_target != -1 && u.intercept_mode != -1 && u.order_kind != -1; }

bool beyond_target_capital(int nation, int target, int area)
{
    const int home = capital_area_of(nation);
    return area_distance(area, home) > area_distance(capital_area_of(target), home);
}

void cap_movement_points(COUNTER& u)
{
    if (u.movement_points > u.movement) u.movement_points = u.movement;
}

int land_step_cost(int area)
{
    const int terrain = ainfo[area].terrain;
    int cost = 1;
    if (terrain == TERRAIN_MOUNTAINS || terrain == TERRAIN_MARSH) ++cost;
    // A winter step into Mountains can thus cost 3, the whole budget land_step_budget gives a
    // nation other than France.
    if (current_season() == 0 && is_winter_land_movement_on()) ++cost;
    return cost;
}

int land_step_budget(int nation) { return nation == MAJOR_FRANCE ? 4 : 3; }

bool route_affordable(int unit, int area, int destination)
{
    // The search extends a buffer that must already hold the start area; path_cost then prices
    // that buffer, as it is passed no route.
    path_clear();
    path_append(area);
    int length = 0;
    if (find_path(area, destination, PATH_AI_LAND, unit_info[unit].nation, -1, length) < 0) return false;
    return unit_info[unit].movement_points >= path_cost(unit_info[unit].nation);
}

void order_advance(int unit, int destination, int target, bool special)
{
    set_unit_operation(unit, ainfo[destination].nation, destination, kAiGoalAdvance);
    const COUNTER& u = unit_info[unit];
    const std::string name = get_unit_display_name(unit);
    const char* to = ainfo[destination].name;
    const char* against = nation_info[target].name;
    debug_log(special ? bounded_text("15. ADVANCE SPECIAL. %s Is Advancing To %s [%s]", name.c_str(), to, against)
                      : bounded_text("15. ADVANCE. %s Is Advancing To %s [%s]", name.c_str(), to, against));
    // Only the box changes here; the unit stays in its area, and the destination is merely
    // recorded in its order.
    if (u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING) move_unit(unit, u.area, AREALOC_FIELD_FIRST);
}

}  // namespace ardensk
