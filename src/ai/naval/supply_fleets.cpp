#include "ai/naval/supply_fleets.h"

#include "ai/moves/unit_moves.h"
#include "ai/naval/fleet_gathering.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/depot_queries.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/carried_depots.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/movement/move_checks.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/supply/area_supply.h"

namespace ardensk {

namespace {

using area_scan::belongs_to;
using area_scan::current_factor;
using area_scan::is_special;

constexpr int kPool = -5;          ///< area and box of the force pool
constexpr int kCarried = -2;       ///< area of a unit aboard a carrier
constexpr int kLandSeaLink = 4;    ///< border types above this join land and sea
constexpr int kWeakerReach = 800;  ///< distances in map pixels a supply fleet sails for a corps
constexpr int kStrongerReach = 600;
constexpr int kAttackRequest = 2;
constexpr int kNavalRoute = 1;
constexpr int kReverseNavalRoute = 3;

struct SparedGround {
    int holder;
    int held;
};

// Minors whose ground a holder leaves alone while it holds them conquered.
constexpr SparedGround kSparedGround[] = {{30, 31}, {35, 34}, {33, 36}};

// One call's walk over the supply fleets.
struct SupplyWalk {
    int nation;
    bool stronger;
};

bool on_map(const COUNTER& u) { return ainfo.used(u.area); }

bool own_fleet(int nation, int unit)
{
    return unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_FLEET && belongs_to(unit_info[unit], nation) &&
           on_map(unit_info[unit]);
}

bool supply_fleet(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    return own_fleet(nation, unit) && get_carried_depot(unit) >= 0 && u.movement_points == u.movement;
}

bool candidate_corps(int nation, int unit)
{
    if (!unit_info.used(unit) || unit_kind(unit) != UNIT_KIND_CORPS) return false;
    const COUNTER& u = unit_info[unit];
    return belongs_to(u, nation) && !is_special(unit) && on_map(u) && area_has_sea_neighbour(u.area) != 0;
}

bool on_spared_ground(int area)
{
    const int owner = ainfo[area].nation;
    for (const SparedGround& ground : kSparedGround)
        if (owner == ground.held && relation_of(ground.holder, ground.held) == RELATION_CONQUERED) return true;
    return false;
}

bool unsupplied(int nation, int area) { return find_depot_for_area(nation, area) < 0; }
bool no_sea_depot(int nation, int area) { return find_sea_depot_near_port(nation, area) == -1; }
bool no_depot_beside(int nation, int area) { return find_friendly_depot_area(area, nation) == -1; }
bool in_enemy_land(int nation, int area) { return at_war(nation, ainfo[area].nation); }

bool free_sea_beside(int nation, int area, int sea)
{
    return sea >= 0 && ainfo.used(sea) && ainfo[sea].is_sea != 0 && border_type(area, sea) != -1 &&
           find_depot_unit_in_area(nation, sea) == -1 && find_enemy_depot_in_area(nation, sea) == -1 &&
           count_depots_in_area(-1, sea) < 1;
}

void hold(int unit, int area)
{
    unit_info[unit].movement_points = 0;
    unit_info[unit].intercept_mode = area;
}

// The fleet sails alone: the stack the last move left must not carry the
// fleets that already sailed along, and a supply fleet forms no stack.
void sail_alone() { clear_move_stack(); }

// The fleet stays beside the first corps across a land-sea link that needs
// its depot, with the warships in its area. The corps served, 0 when none.
int stay_beside_corps(const SupplyWalk& walk, int fleet)
{
    const int area = unit_info[fleet].area;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!candidate_corps(walk.nation, unit)) continue;
        const int corps_area = unit_info[unit].area;
        if (on_spared_ground(corps_area) || !unsupplied(walk.nation, corps_area)) continue;
        if (walk.stronger ? !in_enemy_land(walk.nation, corps_area) : !no_sea_depot(walk.nation, corps_area)) continue;
        if (border_type(corps_area, area) <= kLandSeaLink || !no_depot_beside(walk.nation, corps_area)) continue;
        const int served = count_friendly_mobile_corps(walk.nation, corps_area);
        hold(fleet, area);
        for (int other = 0; other < kUnitCount; ++other)
            if (own_fleet(walk.nation, other) && unit_info[other].area == area &&
                current_factor(unit_info[other], FACTOR_HEAVY_SHIPS) > 0)
                hold(other, area);
        return served;
    }
    return 0;
}

bool closed_by_winter(int fleet)
{
    return ainfo[unit_info[fleet].area].weather_zone == WEATHER_ZONE_1 && current_season() == SEASON_WINTER;
}

// Sails the fleet (the weaker copy with the computer's moves, the stronger
// one straight) with its depot aboard.
void sail_with_depot(const SupplyWalk& walk, int fleet, int sea)
{
    const int depot = get_carried_depot(fleet);
    move_unit(depot, kPool, kPool);
    if (walk.stronger) {
        move_unit(fleet, sea, AREALOC_PORT);
    } else {
        sail_alone();
        ai_move_unit(walk.nation, fleet, sea);
    }
    add_to_area(depot, kCarried, fleet);
}

void escort(const SupplyWalk& walk, int from, int sea)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!own_fleet(walk.nation, unit) || unit_info[unit].area != from) continue;
        if (current_factor(unit_info[unit], FACTOR_HEAVY_SHIPS) <= 0) continue;
        if (walk.stronger) {
            move_unit(unit, kPool, kPool);
            move_unit(unit, sea, AREALOC_PORT);
        } else {
            sail_alone();
            ai_move_unit(walk.nation, unit, sea);
        }
        debug_log(bounded_text("Moving Supply Support Fleet %s To %s", get_unit_display_name(unit), ainfo[sea].name));
        hold(unit, sea);
    }
}

bool wanted_for_sailing(const SupplyWalk& walk, int fleet, int unit)
{
    if (!candidate_corps(walk.nation, unit)) return false;
    const int area = unit_info[unit].area;
    const int reach = walk.stronger ? kStrongerReach : kWeakerReach;
    if (area_distance(unit_info[fleet].area, area) >= reach) return false;
    if (!no_depot_beside(walk.nation, area) || !no_sea_depot(walk.nation, area)) return false;
    if (walk.stronger) return true;
    return !on_spared_ground(area) && in_enemy_land(walk.nation, area) && unsupplied(walk.nation, area) &&
           unit_info[unit].supply_state != 1;
}

// Sends the fleet on to every corps that wants it, to the first free sea
// beside each that it may enter. The corps served.
int sail_to_corps(const SupplyWalk& walk, int fleet)
{
    int served = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!wanted_for_sailing(walk, fleet, unit)) continue;
        const int area = unit_info[unit].area;
        for (int sea : ainfo[area].neighbours) {
            if (!free_sea_beside(walk.nation, area, sea) || check_move_into_area(sea, fleet) != -1) continue;
            const int from = unit_info[fleet].area;
            sail_with_depot(walk, fleet, sea);
            debug_log(bounded_text("Moving Supply Fleet %s To %s", get_unit_display_name(fleet), ainfo[sea].name));
            hold(fleet, sea);
            ++served;
            escort(walk, from, sea);
            break;
        }
    }
    return served;
}

bool conquered_capital(int nation, int area)
{
    if (!ainfo.used(area)) return false;
    const int owner = ainfo[area].nation;
    return nation_info.used(owner) && nation_info[owner].capital_area == area &&
           relation_of(nation, owner) == RELATION_CONQUERED;
}

void unload(int fleet)
{
    unload_depot_from_fleet(fleet);
    debug_log(bounded_text("Unloading Supply Fleet %s Depot In %s", get_unit_display_name(fleet),
                           ainfo[unit_info[fleet].area].name));
}

// A fleet that unloaded beside a conquered or enemy capital where the
// nation's corps stand goes into its port.
void enter_capital_port(int nation, int fleet, int target)
{
    const int owner = ainfo[target].nation;
    const int relation = relation_of(nation, owner);
    if (border_type(unit_info[fleet].area, target) == -1 || nation_info[owner].capital_area != target) return;
    if (ainfo[target].port == 0 || (relation != RELATION_WAR && relation != RELATION_CONQUERED)) return;
    if (sum_own_field_land_factors(nation, target) <= 0) return;
    move_unit(fleet, kPool, kPool);
    move_unit(fleet, target, AREALOC_PORT);
    hold(fleet, target);
    debug_log(bounded_text("Moving Fleet %s To Port Of %s", get_unit_display_name(fleet), ainfo[target].name));
}

void unload_weaker(int nation, int fleet, int served)
{
    int target = -1;
    for (int next : ainfo[unit_info[fleet].area].neighbours) {
        if (next != -1 && conquered_capital(nation, next)) {
            target = next;
            served = 0;
        }
        if (served != 0) continue;
        unload(fleet);
        if (target != -1) enter_capital_port(nation, fleet, target);
        return;
    }
}

// The route test of a fleet bringing a depot: a naval route to the sea
// either way, and a first step from which the rest fits its movement.
bool supply_route(int nation, int fleet, int sea)
{
    const COUNTER& f = unit_info[fleet];
    int length = 0;
    path_clear();
    path_append(f.area);
    if (find_path(f.area, sea, kNavalRoute, f.nation, -1, length) < 0) {
        path_clear();
        path_append(sea);
        if (find_path(sea, f.area, kReverseNavalRoute, f.nation, -1, length) < 0) return false;
        path_reverse();
    }
    path_clear();
    path_append(f.area);
    bool last_found = false;
    for (int next : ainfo[f.area].neighbours) {
        if (next == -1) continue;
        // A neighbour that is the sea itself is the route's last step.
        last_found = next == sea ? path_append(sea) >= 0 : find_path(next, sea, kNavalRoute, nation, -1, length) >= 0;
        if (last_found && path_cost(f.nation) <= f.movement_points) return true;
    }
    return last_found;
}

int fleet_for_depot(int nation, int sea)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!own_fleet(nation, unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (current_factor(u, FACTOR_HEAVY_SHIPS) <= 0 && current_factor(u, FACTOR_TRANSPORTS) <= 0) continue;
        if (get_blockading_nation(unit) == -1 && supply_route(nation, unit, sea)) return unit;
    }
    return -1;
}

// The fleet sails to the sea with the nation's first pool depot aboard;
// false when that depot could not go aboard and stays in the pool.
bool bring_depot(int nation, int fleet, int sea)
{
    sail_alone();
    ai_move_unit(nation, fleet, sea);
    unit_info[fleet].movement_points = 0;
    const int depot = depot_off_board(nation);
    bool loaded = true;
    // The depot's placement aboard marks it.
    if (depot != -1) loaded = add_to_area(depot, kCarried, fleet) == kPlacementDone;
    debug_log(bounded_text("Moving Supply Fleet %s To %s", get_unit_display_name(fleet), ainfo[sea].name));
    unit_info[fleet].intercept_mode = sea;
    return loaded;
}

constexpr int kNoFleetSearched = -2;

// Fleets bring depots from the pool to the corps in enemy land that have
// none. The fleet the last search took, -1 when it took none,
// kNoFleetSearched when no search ran. A depot that cannot go aboard ends
// the step as a search that took none, so that the walk cannot come back
// to the same fleet for ever.
int bring_pool_depots(int nation)
{
    int last = kNoFleetSearched;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (count_unplaced_depots(nation) == 0) break;
        if (!candidate_corps(nation, unit)) continue;
        const int area = unit_info[unit].area;
        if (on_spared_ground(area) || !in_enemy_land(nation, area) || !unsupplied(nation, area)) continue;
        if (!no_sea_depot(nation, area)) continue;
        const int owner = ainfo[area].nation;
        const int capital = nation_info.used(owner) ? nation_info[owner].capital_area : -1;
        if (!ainfo.used(capital)) continue;
        for (int sea : ainfo[area].neighbours) {
            if (count_unplaced_depots(nation) == 0) break;
            if (!free_sea_beside(nation, area, sea) || border_type(sea, capital) == -1) continue;
            last = fleet_for_depot(nation, sea);
            if (last != -1 && !bring_depot(nation, last, sea)) return -1;
        }
    }
    return last;
}

// One supply fleet's passes; false when the winter leaves it alone.
bool supply_from(const SupplyWalk& walk, int fleet)
{
    int served = stay_beside_corps(walk, fleet);
    if (closed_by_winter(fleet)) return false;
    if (served == 0) served = sail_to_corps(walk, fleet);
    if (!walk.stronger) unload_weaker(walk.nation, fleet, served);
    else if (served == 0) unload(fleet);
    return true;
}

void supply_weaker(int nation)
{
    const SupplyWalk walk{nation, false};
    for (int fleet = 0; fleet < kUnitCount; ++fleet)
        if (supply_fleet(nation, fleet)) supply_from(walk, fleet);
    bring_pool_depots(nation);
}

// The stronger copy brings pool depots after every fleet, and goes on with
// the fleet after the one the last depot search took.
void supply_stronger(int nation)
{
    const SupplyWalk walk{nation, true};
    int fleet = 0;
    while (fleet < kUnitCount) {
        if (!own_fleet(nation, fleet)) {
            ++fleet;
            continue;
        }
        if (supply_fleet(nation, fleet) ? !supply_from(walk, fleet) : closed_by_winter(fleet)) {
            ++fleet;
            continue;
        }
        const int taken = bring_pool_depots(nation);
        if (taken == -1) return;
        fleet = taken == kNoFleetSearched ? fleet + 1 : taken + 1;
    }
}

}  // namespace

void ai_play_supply_fleets(AiNavalPlan& plan)
{
    if (!nation_info.valid_index(plan.nation)) return;
    if (plan.at_least_as_strong()) supply_stronger(plan.nation);
    else supply_weaker(plan.nation);
}

void ai_answer_naval_requests(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.valid_index(nation)) return;
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area) || ainfo[area].is_sea == 0) continue;
        if (ai_nation[nation].requests[area].kind != kAttackRequest) continue;
        if (ai_gather_fleets(nation, area, -1, 1, 0, 0) > 0)
            debug_log(bounded_text("Moving Fleet %s In Answer To Request", ainfo[area].name));
    }
}

}  // namespace ardensk
