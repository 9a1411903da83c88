/*
 * Finds how a nation can get at another: by land, across the sea, or from a depot to an enemy
 * capital. ai_route_to_target asks for reaching corps first and turns to ai_sea_crossing only when
 * there are none. ai_sea_crossing walks the ports in area order, tests port, fleet and corps
 * before landing_from searches for routes, and takes the first port that passes. The searches
 * share one path buffer and one reach table, so a result must be read before the next search;
 * ai_route_with_crossing relies on the buffer ai_sea_crossing leaves.
 */
#include "rules/areas/ai_routes.h"

#include "ai/answers/transport_fleet.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/areas/reach_table.h"
#include "model/areas/strength_sums.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_naval_reach.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/economy/nation_port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kFrenchWatchSea = kMalta;  // France crosses only while it holds the sea there
constexpr int kTheatreLimit = 1500;    // how near an area must be to a theatre's centre
constexpr int kLongestRoute = 255;     // depot routes reach at most 254 areas

int current(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

bool is_major(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

bool held_by(int nation, int holder)
{
    return holder == nation || (nation_info.used(holder) && controlling_power(holder) == nation);
}

int near(int a, int b)
{
    return area_distance(a, b) < kTheatreLimit;
}

// The target's capital as a crossing aims at it.
int crossing_capital(int target)
{
    if (target == 78) return 776;
    if (target == 31) return 625;
    return nation_info[target].capital_area;
}

// Great Britain, Turkey and Russia keep the Baltic and the Black Sea apart,
// and Great Britain the Atlantic and the Mediterranean.
bool outside_theatre(int nation, int port, int capital)
{
    if (nation != MAJOR_GREAT_BRITAIN && nation != MAJOR_TURKEY && nation != MAJOR_RUSSIA) return false;
    if ((near(port, 272) && near(capital, 572)) || (near(capital, 272) && near(port, 572))) return true;
    return nation == MAJOR_GREAT_BRITAIN &&
           ((near(port, 416) && near(capital, 462)) || (near(port, 462) && near(capital, 416)));
}

bool winter_month()
{
    // Months count from 0, so these are December, January and February.
    return game_state.month == 11 || game_state.month == 0 || game_state.month == 1;
}

bool usable_port(int nation, int port)
{
    const AINFO& a = ainfo[port];
    if (a.port <= 0 || a.portblockade != 0 || !held_by(nation, a.controller)) return false;
    if (a.weather_zone == 1 && winter_month()) return false;
    if (nation_has_fleet_in_area(nation, port) != 1 || count_plain_corps(nation, port) <= 0) return false;
    const int home = a.nation;
    const int relation = relation_of(nation, home);
    // The nation holds the port by now; this asks whose land it lies in. A port in a minor's land
    // serves only if that minor is the nation's free state or conquered.
    return is_major(home) || relation == RELATION_FREE_STATE || relation == RELATION_CONQUERED;
}

int distance_limit(int nation)
{
    if (nation == MAJOR_GREAT_BRITAIN) return kBritishCrossingDistance;
    if (nation == MAJOR_SPAIN || nation == MAJOR_TURKEY) return kLongCrossingDistance;
    return kCrossingDistance;
}

// A capital port whose own capital is in danger keeps its troops at home.
bool capital_port_in_danger(int nation, int port)
{
    if (is_capital_area(port) != 1 && port != kStPetersburg) return false;
    int turns = 0;
    int area = 0;
    int factors = 0;
    const int danger = port == kStPetersburg ? ai_alt_capital_danger(nation, turns, area, factors)
                                                      : ai_capital_danger(nation, turns, area, factors);
    // A negative result counts as no danger. Only the sign matters here; turns, area and factors
    // go unused.
    if (danger < 0) return false;
    return !(nation == MAJOR_GREAT_BRITAIN && ai_britain_safe_at_home());
}

int pick_fleet(int nation, int port, int capital)
{
    const int d = area_distance(port, capital);
    int fleet = -1;
    // Great Britain at distance 1000 tries an escort fleet, then a transport fleet; at 1800 only
    // an escort fleet, and at 900 or less only a transport fleet. The comparisons are strict, so
    // at 2500 no fleet is picked.
    if ((nation == MAJOR_GREAT_BRITAIN && d > 900 && d < 2500) ||
        ((nation == MAJOR_SPAIN || nation == MAJOR_TURKEY) && d > 900 && d < 1200))
        fleet = ai_pick_escort_fleet(nation, port, 1);
    if (d < 1200 && fleet == -1) fleet = ai_pick_transport_fleet(nation, port, 1);
    return fleet;
}

bool at_war_or_held(int nation, int target)
{
    const int relation = relation_of(nation, target);
    return relation == RELATION_WAR || relation == RELATION_FREE_STATE || relation == RELATION_CONQUERED;
}

// The tests of the corps that do not depend on the corps.
bool port_may_send_corps(int nation, int port)
{
    const bool threat_discounted = nation == MAJOR_GREAT_BRITAIN && ai_britain_safe_at_home();
    // Despite its name this sums enemy land factors near the port, and for some nations French
    // armies too. A single factor keeps the corps at home, except for Great Britain while
    // ai_britain_safe_at_home holds.
    if (!threat_discounted && ai_friendly_factors_in_range(nation, port) > 0) return false;
    const int year = game_state.year;
    const bool home_test = (nation != MAJOR_FRANCE && nation != MAJOR_GREAT_BRITAIN && nation != MAJOR_TURKEY &&
                            year < k1813) ||
                           (nation == MAJOR_TURKEY && year > k1805);
    if (!home_test) return true;
    int home = defender_strength(nation);
    if (nation == MAJOR_SPAIN) home += strength_in_nation_territory(MAJOR_SPAIN, 7);
    // Strength at home must match a fifth of the nation's forces, rounded down: with 104 in all,
    // 20 is enough and 19 is not.
    return sum_forces(nation, 0) / 5 <= home;
}

bool corps_fits(int nation, int port, int fleet, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.area != port || !held_by(nation, u.nation) || unit_kind(unit) != UNIT_KIND_CORPS || u.movement == 0)
        return false;
    // Runs over the enum from SPECIAL_COSSACK to SPECIAL_INSURRECTION, so a special type added
    // between them is turned away as well.
    for (int special = SPECIAL_COSSACK; special <= SPECIAL_INSURRECTION; ++special)
        if (unit_has_special_type(unit, special) == 1) return false;
    const int infantry = current(u, FACTOR_INFANTRY);
    // From 1813 on the corps tests of a crossing ease.
    if (game_state.year < k1813 &&
        (infantry <= 0 || u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] / 5 > infantry))
        return false;
    if (nation == MAJOR_GREAT_BRITAIN && game_state.year == k1805) {
        const int strategy = ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy;
        // At these two pairs of port and strategy a corps may have at most 5 infantry, yet
        // infantry and militia together must still reach 8: 5 and 3 fit, 6 and 2 do not.
        if (infantry > 5 && ((port == 122 && strategy == 1) || (port == 80 && strategy == 2))) return false;
        if (infantry + current(u, FACTOR_MILITIA) < 8) return false;
    }
    return fleet_carry_capacity(fleet, unit) != -1;
}

bool has_corps_to_send(int nation, int port, int fleet)
{
    if (!port_may_send_corps(nation, port)) return false;
    for (int unit : unit_info.used_indices())
        if (corps_fits(nation, port, fleet, unit)) return true;
    return false;
}

// Against a minor the corps at the port must outweigh what defends it.
bool outweighs_minor(int nation, int target, int port)
{
    const int capital = nation_info[target].capital_area;
    const int due = reinforcements_due(target);
    const int own = sum_field_infantry_militia(nation, port);
    const int at_capital = sum_enemy_land_factors_in_area(nation, capital);
    const int threat = ai_friendly_factors_in_range(nation, capital);
    const bool war = at_war(nation, target);
    // In a war, 10 factors at the capital ask for 8 at the port. Without war only reinforcements
    // matter: 10 due ask for 8 as well, none due ask for nothing.
    if (game_state.year == k1805) return war ? own >= at_capital - 2 : !(due > 0 && own < due - 2);
    // The margin of 2 is gone and half the threat near the capital is added: in a war, 10 at the
    // capital and a threat of 7 ask for 13, since 7 / 2 gives 3.
    if (game_state.year > k1805) return war ? at_capital + threat / 2 <= own : !(due > 0 && due + threat / 2 > own);
    return true;
}

bool sea_area(int area)
{
    return ainfo.used(area) && ainfo[area].is_sea == 1;
}

// Seas off some capitals where a landing may begin.
bool landing_sea_allowed(int target, int sea)
{
    switch (target) {
    case 11: return sea == 23;
    case 33: return sea == 697 || sea == 703;
    case 37: return sea == 727;
    case 38: return sea == 732;
    default: return true;
    }
}

// Tries pairs of a sea beside the port and a sea beside the capital. A pair serves when a route
// joins them and the reach table, which landing_from must have filled for this fleet, holds the
// capital's sea.
bool lands_at_capital(int nation, int target, int port, int capital)
{
    for (int from : ainfo[port].neighbours) {
        if (!sea_area(from)) continue;
        for (int to : ainfo[capital].neighbours) {
            if (!sea_area(to) || !landing_sea_allowed(target, to)) continue;
            int length = 0;
            path_clear();
            path_append(from);
            int found = find_path(from, to, PATH_NAVAL_TO_PORT, nation, -1, length);
            if (found < 0) {
                path_clear();
                path_append(to);
                found = find_path(to, from, PATH_NAVAL_TO_PORT, nation, -1, length);
                // This route was searched from the capital's side, so it is turned round; the
                // buffer then runs from the port's sea to the capital's, as after the first
                // search.
                if (found >= 0 && reach_table[to] >= 0) path_reverse();
            }
            if (found >= 0 && reach_table[to] >= 0) return true;
        }
    }
    return false;
}

int lands_at_port(int target, int capital, int fleet)
{
    int sea = -1;
    int port = nearest_owned_port(target, capital, sea);
    if (port < 0) port = find_home_port_area(target);
    if (!ainfo.used(port)) return -1;
    const COUNTER& f = unit_info[fleet];
    for (int to : ainfo[port].neighbours) {
        if (!sea_area(to)) continue;
        for (int from : ainfo[f.area].neighbours) {
            if (!sea_area(from)) continue;
            int length = 0;
            path_clear();
            path_append(from);
            const int found = find_path(from, to, PATH_NAVAL, f.nation, -1, length);
            if (found < 0 && reach_table[to] == -1) continue;
            // Redundant steps go first because path_cost prices what is in the buffer. The extra 1
            // below is a margin: movement 6 allows a cost of 5. A sea in the reach table needs no
            // margin.
            path_drop_redundant_steps();
            if (path_cost(f.nation) + 1 <= f.movement || reach_table[to] >= 0) return port;
        }
    }
    return -1;
}

int lands_on_coast(int target)
{
    // The last resort, without a route search: the first area in index order that has the target
    // as home nation and a coastal border, whoever controls it.
    for (int area : ainfo.used_indices())
        if (ainfo[area].nation == target && marked_area_border_type(area) == BORDER_COASTAL) return area;
    return -1;
}

// The landing the fleet at the port can make: the capital, a port of the
// target or a coast of it; -1 for none.
int landing_from(int nation, int target, int port, int capital, int fleet)
{
    COUNTER& f = unit_info[fleet];
    const std::int8_t kept = f.movement_points;
    // The reach is computed on full movement, and the points are put back before the first return
    // below. This has to run ahead of the landing tests, which read the reach table.
    f.movement_points = f.movement;
    compute_reachable_areas(fleet);
    f.movement_points = kept;
    if (lands_at_capital(nation, target, port, capital)) return capital;
    const int port_landing = lands_at_port(target, capital, fleet);
    if (port_landing >= 0) return port_landing;
    return lands_on_coast(target);
}

}  // namespace

int ai_route_to_target(int nation, int target, int& by_sea)
{
    by_sea = 0;
    if (!nation_info.used(nation) || !nation_info.used(target)) return -1;
    // With a stop of 1 the count ends at the first corps, so a land route is reported as 1. A
    // landing area comes back through the same return value, so callers must read by_sea to tell
    // them apart.
    const int corps = ai_count_reaching_corps(nation, target, 1, 1);
    if (corps > 0) return corps;
    if (find_home_port_area(target) >= 0) {
        int fleet = -1;
        int found = 0;
        const int landing = ai_sea_crossing(nation, target, fleet, found);
        if (landing >= 0 && found == 1) {
            by_sea = 1;
            return landing;
        }
    }
    return -1;
}

int ai_sea_crossing(int nation, int target, int& fleet, int& found)
{
    found = 0;
    fleet = -1;
    if (!nation_info.used(nation) || !nation_info.used(target)) return -1;
    const int capital = crossing_capital(target);
    if (!ainfo.used(capital)) return -1;
    // By what they sum, ai_friendly_naval_reach gives the fleets at war with France and
    // ai_enemy_naval_reach France's own. Enemy 10 against own 9 rules out all ports, 10 against 10
    // does not.
    const bool french_seas_lost =
        nation == MAJOR_FRANCE &&
        ai_friendly_naval_reach(MAJOR_FRANCE, kFrenchWatchSea) > ai_enemy_naval_reach(MAJOR_FRANCE, kFrenchWatchSea);
    for (int port : ainfo.used_indices()) {
        if (outside_theatre(nation, port, capital) || !usable_port(nation, port) || french_seas_lost) continue;
        if (area_distance(port, capital) > distance_limit(nation) || capital_port_in_danger(nation, port)) continue;
        const int chosen = pick_fleet(nation, port, capital);
        if (chosen == -1) continue;
        const COUNTER& f = unit_info[chosen];
        // A minor neither at war with the nation nor held by it, with 3 or more reinforcements
        // due, is passed over unless the fleet has transports or heavy ships.
        if (!is_major(target) && !at_war_or_held(nation, target) && current(f, FACTOR_TRANSPORTS) == 0 &&
            current(f, FACTOR_HEAVY_SHIPS) == 0 && reinforcements_due(target) > 2)
            continue;
        if (!has_corps_to_send(nation, port, chosen)) continue;
        if (!is_major(target) && !outweighs_minor(nation, target, port)) continue;
        const int landing = landing_from(nation, target, port, capital, chosen);
        if (landing < 0) continue;
        fleet = chosen;
        found = 1;
        return landing;
    }
    return -1;
}

int ai_route_with_crossing(int nation, int target, int& fleet, int& landing, int& last)
{
    int found = 0;
    const int crossing = ai_sea_crossing(nation, target, fleet, found);
    if (crossing < 0) {
        fleet = -1;
        return -1;
    }
    // Reads the buffer as ai_sea_crossing left it, so no search may be put in between. When there
    // is no crossing, landing and last keep the caller's values.
    last = path_length() > 0 ? path_buffer[path_length() - 1] : -1;
    landing = crossing;
    return crossing;
}

int ai_route_to_enemy_capital(int nation, int target)
{
    if (!nation_info.used(nation)) return -1;
    int length = 0;
    if (target != -1) {
        if (!nation_info.used(target)) return -1;
        const int capital = nation_info[target].capital_area;
        int depot = -1;
        const int route = nearest_own_depot_route(nation, capital, -1, depot);
        if (route < 1 || route >= kLongestRoute) return -1;
        path_clear();
        if (find_path(depot, capital, PATH_AI_LAND, nation, -1, length) < 0) return -1;
        if (nation == MAJOR_FRANCE && (target == MAJOR_PRUSSIA || target == MAJOR_AUSTRIA)) {
            path_clear();
            // This search replaces the route to the target in the buffer, which then holds the way
            // to France's own capital.
            if (find_path(depot, nation_info[MAJOR_FRANCE].capital_area, PATH_AI_LAND, nation, -1, length) < 0)
                return -1;
        }
        return depot;
    }
    int best = kLongestRoute;
    int result = -1;
    for (int major = 0; major < kMajorPowerCount; ++major) {
        if (major == nation || !is_major(major) || relation_of(major, nation) != RELATION_WAR) continue;
        const int capital = nation_info[major].capital_area;
        int depot = -1;
        const int route = nearest_depot_route(nation, capital, -1, depot);
        // Starting from 255, routes of 1 to 254 get through. Ties keep the earlier major: routes
        // of 12, 9 and 9 pick the second.
        if (route <= 0 || route >= best) continue;
        path_clear();
        if (find_path(depot, capital, PATH_AI_LAND, nation, -1, length) < 0) continue;
        // The buffer was cleared without a start area, so entry 0 comes from this search. It is
        // taken now because the next major's search overwrites it.
        result = path_buffer[0];
        // Set only once the land route is found; otherwise a depot with no way through would shut
        // out a longer route to another major.
        best = route;
    }
    return result;
}

}  // namespace ardensk
