/*
 * Picks a worn fleet of the planning nation and moves it to a port where it can refit. Each used
 * unit is first screened by its state and surroundings, then every area is tried as a port in
 * index order. Route tests leave their result in the shared path buffer, where cost and end point
 * are read before the move. The plan's refit_done flag links the two passes.
 */
#include "ai/naval/fleet_refits.h"

#include <utility>

#include "ai/knowledge/nation_record.h"
#include "ai/moves/unit_moves.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/path_buffer.h"
#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {
constexpr int kHomeFleetHeavy = 11;  ///< a home fleet below this many heavy ships stays in 1805

// One ship type below its maximum is enough: 3 of 4 light ships counts as worn even with the other
// types full.
bool worn(const COUNTER& u)
{
    for (int type : {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS})
        if (u.factors[type][COUNTER::factor_current] < u.factors[type][COUNTER::factor_maximum]) return true;
    return false;
}

// All three conditions must hold; with a blockade and an enemy corps, 5 enemy land factors leave
// the fleet free and 6 hold it.
bool pinned_in_port(int nation, int area)
{
    return ainfo[area].portblockade != 0 && count_enemy_corps_in_area(nation, area) > 0 &&
           sum_enemy_land_factors_in_area(nation, area) > 5;
}

// In 1805 Great Britain's home fleets stay beside the corps gathered at
// London (strategy 1) or Gibraltar (strategy 2).
bool kept_home_in_first_year(int nation, const COUNTER& u)
{
    if (nation != MAJOR_GREAT_BRITAIN || game_state.year != k1805) return false;
    // A fleet with 10 current heavy ships can still be held here, one with 11 never is.
    if (u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] >= kHomeFleetHeavy) return false;
    const int strategy = ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy;
    for (const auto& [port, wanted] : {std::pair{kLondon, 1}, std::pair{kGibraltar, 2}})
        if (u.area == port && strategy == wanted && count_plain_corps(nation, port) > 0 &&
            sum_field_infantry_militia(nation, port) > 5)
            return true;
    return false;
}

// Refills the shared path buffer, so each call discards the previous route. The start goes in
// first because the search begins at `from`, which may already be one step out.
bool search_from(int start, int from, int to, int type, int nation)
{
    path_clear();
    path_append(start);
    if (from != start) path_append(from);
    int length = 0;
    return find_path(from, to, type, nation, -1, length) != kPathNotFound;
}

// A route to the port for the fleet: out from its area, else back from the
// port reversed, else through the first neighbour from which the port lies
// within the points it has left.
bool route_within_allowance(int nation, const COUNTER& u, int port)
{
    const int from = u.area;
    bool found = search_from(from, from, port, PATH_NAVAL, nation);
    // This search runs from port to fleet, so the buffer must be reversed before its last area is
    // the port.
    if (!found && search_from(port, port, from, PATH_NAVAL_TO_PORT, u.nation)) {
        path_reverse();
        found = true;
    }
    if (!found) {
        for (int neighbour : ainfo[from].neighbours) {
            if (neighbour == -1) continue;
            // The comparison is strict: with 4 points left, a route costing 3 ends the loop and
            // one costing 4 does not.
            if (search_from(from, neighbour, port, PATH_NAVAL, nation) && path_cost(u.nation) < u.movement_points) break;
        }
    }
    // Whichever search ran last, the buffer itself decides: it must end at the port and cost no
    // more than the full allowance.
    return path_last_area() == port && path_cost(u.nation) <= u.movement;
}

void move_for_refit(AiNavalPlan& plan, int unit, int port)
{
    set_unit_operation_area(unit, port);
    ai_move_unit(plan.nation, unit, port);
    COUNTER& u = unit_info[unit];
    if (u.area == port) u.moved_slot = AREALOC_PORT;
    debug_log(bounded_text("<REDEPLOY FLEET FOR REINFORCEMENT> %s Moved To %s", u.name, ainfo[port].name));
    end_unit_movement(unit);
    // Set even if the fleet stopped short of the port, so the second pass is then skipped.
    plan.refit_done = true;
}

bool takes_part(int nation, int unit, bool second_pass)
{
    const COUNTER& u = unit_info[unit];
    // The area is checked before the later tests use it as an index.
    if (u.area < 0 || !ainfo.valid_index(u.area) || u.nation != nation || unit_kind(unit) != UNIT_KIND_FLEET) return false;
    if (!worn(u) || pinned_in_port(nation, u.area)) return false;
    if (second_pass) return u.movement_points == u.movement;
    return !kept_home_in_first_year(nation, u);
}

}  // namespace

void ai_redeploy_fleets_for_refit(AiNavalPlan& plan, bool second_pass)
{
    if (second_pass && plan.refit_done) return;
    const int nation = plan.nation;
    for (int unit : unit_info.used_indices()) {
        if (!takes_part(nation, unit, second_pass)) continue;
        bool moved = false;
        for (int port = 0; port < kAreaCount; ++port) {
            if (fleet_can_refit_in_port(port, unit) != 1 || !route_within_allowance(nation, unit_info[unit], port))
                continue;
            move_for_refit(plan, unit, port);
            moved = true;
        }
        // Tested only after all ports were tried, so a pass moves at most one fleet.
        if (moved) return;
    }
}

}  // namespace ardensk
