/*
 * Takes one of a nation's waiting depots and puts it on land or aboard a fleet, once a chain of
 * tests has let it through. The area tests come first, then the depot is picked; a sea area
 * branches off to the fleet, while a land area goes on to the verdicts of its holders and its
 * city. Only then is a box chosen and the unit handed to add_to_area. The verdicts are graded so
 * that one set of rules serves both the stricter DEV build and the FULL one.
 */
#include "rules/areas/depot_placement.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/sieges.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/util/version.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/depot_routes.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/siege_supply.h"

namespace ardensk {

namespace {

// kRefused holds in either build, while kRefusedInDev turns into a refusal only when dev is true.
enum Verdict { kAllowed, kRefused, kRefusedInDev };

bool refused(Verdict v, bool dev) { return v == kRefused || (v == kRefusedInDev && dev); }

// A computer player with units of its own in the area is let past some refusals that bind others
// in a DEV build.
bool computer_with_units(int n, int area)
{
    return is_computer_player(n) == 1 && count_nation_units_all_boxes(n, area, 0) > 0;
}

// Area 0 is a valid port, so only a negative answer means no sea supply.
bool sea_supplied(int n, int area) { return find_sea_supply_port(n, area) >= 0; }

// Whether the area's holders let the nation's depot in at all.
Verdict holders_verdict(int n, int area)
{
    const AINFO& a = ainfo[area];
    const int h = a.nation;
    const bool unmoved = find_unmoved_land_unit(n, area) != -1;
    if (!is_major_power(h)) {
        int q = -1;
        int c = 0;
        political_status(h, q, c);
        // The tie must lead to the nation itself, or to a partner that stands as a free state
        // toward it.
        const bool tied = c == RELATION_FREE_STATE || c == RELATION_ALLIED || c == RELATION_CONQUERED;
        if (tied && (q == n || relation_of(q, n) == RELATION_FREE_STATE)) return kAllowed;
        // An unmoved land unit of the nation opens a minor's area, unless the political status
        // code is 0.
        if (unmoved && c != 0) return kAllowed;
    } else {
        const bool province_held = province_info.used(a.province) && province_info[a.province].controller == n;
        if (relation_of(n, h) == RELATION_ALLIED || has_access(n, h) == 1 || n == h || province_held) return kAllowed;
        // In the setup phase a major's land takes the depot whatever the relations are.
        if (unmoved || current_phase_type() == PHASE_SETUP) return kAllowed;
    }
    return computer_with_units(n, area) ? kAllowed : kRefusedInDev;
}

bool hostile_in_field(int n, int area)
{
    return hostile_in_box(n, area, AREALOC_FIELD_OPPOSING) != -1 || hostile_in_box(n, area, AREALOC_FIELD_FIRST) != -1;
}

// What the city and its port say, for an area with a city.
Verdict city_verdict(int n, int area, bool dev)
{
    const AINFO& a = ainfo[area];
    const int k = a.city_controller;
    const bool held = k == n || (k != -1 && controlling_power(k) == n);
    const bool port = a.port != PORT_NONE;
    const bool besieged = a.siege != 0;
    const bool blockaded = a.portblockade != 0;
    if (port && besieged) {
        if (sea_supplied(n, area) && !blockaded && held) return kAllowed;
        if (city_besieger(area) == n && a.controller == n && a.nation == n) return kAllowed;
        // In a besieged port only the city's holder under a blockade is turned away; others, such
        // as the besieger, pass.
        return blockaded && held ? kRefusedInDev : kAllowed;
    }
    if (port) {
        // The one case that is refused in both builds: a battle is pending at a blockaded port
        // whose city the nation holds.
        if (a.battle_pending != 0 && blockaded && held) {
            if (dev) show_message_box("pass false 3 ainfo[a].portblockade");
            return kRefused;
        }
        return hostile_in_field(n, area) ? kRefusedInDev : kAllowed;
    }
    if (besieged)
        return at_war(n, city_besieger(area)) || (k != -1 && controlling_power(k) == n) ? kRefusedInDev : kAllowed;
    const bool garrisoned = find_nation_garrison_in_area(-1, area) != -1;
    // True as long as at least one of the two field boxes has no hostile unit.
    const bool a_field_free = hostile_in_box(n, area, AREALOC_FIELD_OPPOSING) == -1 ||
                              hostile_in_box(n, area, AREALOC_FIELD_FIRST) == -1;
    // Beside an enemy's garrisoned city, with no unmoved land unit of its own there, the nation
    // needs to be a computer player with units present, or a FULL build.
    if (find_unmoved_land_unit(n, area) == -1 && at_war(n, k) && garrisoned && a_field_free)
        return computer_with_units(n, area) ? kAllowed : kRefusedInDev;
    return hostile_in_field(n, area) ? kRefusedInDev : kAllowed;
}

// The field is the usual place. A city box is considered only for a besieged, unblockaded port
// whose city the nation or its minor holds and where its supply code is not negative.
int depot_box(int n, int area)
{
    const AINFO& a = ainfo[area];
    int box = enemy_faces_box(n, area, AREALOC_FIELD_OPPOSING, 0) == 1 ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
    const int k = a.city_controller;
    const bool held = k == n || (k != -1 && controlling_power(k) == n);
    if (a.port == PORT_NONE || a.siege == 0 || city_besieger(area) == n || a.portblockade != 0 || !held ||
        get_area_supply_code(n, area) < 0)
        return box;
    const int h = a.nation;
    if ((n == h && n != k) || at_war(n, h) || at_war(n, a.controller)) box = AREALOC_CITY_OPPOSING;
    const auto holds = [&](int x) {
        const int r = relation_of(n, x);
        return r == RELATION_FREE_STATE || r == RELATION_CONQUERED;
    };
    // Tested after the opposing box and overrides it: a nation at war with the area's controller
    // but with access from the area's nation still gets the first city box.
    if ((n == h && n == k) || holds(h) || holds(a.controller) || has_access(n, h) == 1) box = AREALOC_CITY_FIRST;
    return box;
}

// Unplaced and pooled depots are treated alike, and the first in table order is taken.
int first_waiting_depot(int n)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        const bool waiting = u.area == LOCATION_UNPLACED || u.area == LOCATION_FORCE_POOL;
        if (u.nation == n && waiting && unit_is_kind(unit, UNIT_KIND_DEPOT)) return unit;
    }
    return -1;
}

// The maximum factors are read, so a fleet whose current ships are gone still qualifies. An
// unknown unit number gives false.
bool carries_ships(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    return u != nullptr && (area_scan::maximum_factor(*u, FACTOR_HEAVY_SHIPS) > 0 ||
                            area_scan::maximum_factor(*u, FACTOR_TRANSPORTS) > 0);
}

// The area tests made before a depot is taken.
bool area_takes_a_depot(int n, int area)
{
    const AINFO& a = ainfo[area];
    int depot_area = -1;
    (void)nearest_depot_route(n, area, -1, depot_area);
    // No area is skipped in the route search, so a depot already standing here, the nation's own
    // or that of an ally granting access, is found at distance 0 and refuses another.
    if (depot_area == area) return false;
    // Depots of other nations also bar the area, unless one stands in its port or the nation has
    // sea supply there.
    const bool port_exception = (a.port != PORT_NONE && find_depot_in_port(area) != -1) || sea_supplied(n, area);
    if (count_depots_in_area(-1, area) > 0 && !port_exception) return false;
    if (a.is_sea != 0) return true;
    // Land that lacks a supply status can still qualify as a port supplied by sea.
    return get_area_supply_status(n, area) != -1 || (a.port != PORT_NONE && sea_supplied(n, area));
}

}  // namespace

int place_depot(int nation, int area, int fleet) { return place_depot_as(nation, area, fleet, is_dev_build()); }

int place_depot_as(int nation, int area, int fleet, bool dev)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return kPlacementRefused;
    if (!area_takes_a_depot(nation, area)) return kPlacementRefused;
    // Picked after the area tests, so an unsuitable area is reported as 1 even when no depot
    // waits.
    const int depot = first_waiting_depot(nation);
    if (depot == -1) return kErrorNoDepotToPlace;
    mark_unit_changed(depot);
    const AINFO& a = ainfo[area];
    if (a.is_sea != 0) {
        if (!unit_info.used(fleet) || find_supply_port_area(nation) < 0 || !carries_ships(fleet))
            return kPlacementRefused;
        (void)add_to_area(depot, LOCATION_ABOARD, fleet);
        return kPlacementDone;
    }
    if (refused(holders_verdict(nation, area), dev)) return kPlacementRefused;
    // Settled before depot_box, which has to name one of the two field boxes.
    if (enemy_faces_box(nation, area, AREALOC_FIELD_FIRST, 0) == 1 &&
        enemy_faces_box(nation, area, AREALOC_FIELD_OPPOSING, 0) == 1)
        return kPlacementRefused;
    if (a.city_size > 0 && refused(city_verdict(nation, area, dev), dev)) return kPlacementRefused;
    const int placed = add_to_area(depot, area, depot_box(nation, area));
    // The code of add_to_area is passed on before the depot's factors are touched.
    if (placed != kPlacementDone) return placed;
    COUNTER& d = unit_info[depot];
    // A depot on the map starts with no current infantry or militia.
    d.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    d.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    // Only a placement during setup becomes the unit's starting area.
    if (current_phase_type() == PHASE_SETUP) d.start_area = area;
    return kPlacementDone;
}

}  // namespace ardensk
