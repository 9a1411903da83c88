/*
 * Answers two questions about one area: whether it supplies a nation's units there, and what feeds
 * it. get_area_supply_status runs through sea, war, access, setup and own-ground rules in a fixed
 * order, and the first that decides ends the search; own_ground_status can leave the matter open,
 * which hands it to last_resort_status. The two finders share source_for_area, whose flag adds
 * carried depots and sea supply ports to the scan of the units.
 */
#include "rules/supply/area_supply.h"

#include <cstring>

#include "model/areas/area_finders.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/queries/carried_depots.h"
#include "model/queries/library_queries.h"
#include "model/units/unit_record.h"
#include "rules/areas/supplying_depots.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/setup_supply_rules.h"
#include "rules/supply/siege_supply.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/supply_terms.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

using namespace supply_terms;

namespace {

bool ready_corps(int nation, int area) { return find_ready_corps_in_area(nation, area) != -1; }

// The area is the nation's own ground: it controls it (or its controller)
// or holds the area's nation.
int own_ground_status(int n, int area)
{
    // Gives 1 or -1 as a final answer and 0 for undecided, on which the caller goes on to
    // last_resort_status.
    const AINFO& a = ainfo[area];
    const int cc = a.city_controller;
    // An enemy land nation in the area rules supply out before any city or depot is looked at.
    if (find_enemy_land_nation_in_area(a.controller, area) != -1) return -1;
    if (a.city_size < 1) {
        if (find_supplying_depot_area(n, area) >= 0) return 1;
        return std::strcmp(a.city_name, "None") != 0 && controlled_by(cc, n) && a.siege == 0 ? 1 : -1;
    }
    if (a.siege == 0) return 1;
    // Under siege only a nation at war with the city's controller, with a supplying depot, gets 1
    // here. A nation whose own city is besieged gets 0 and can still be supplied by sea or by the
    // area's supply code.
    return at_war(n, cc) && find_supplying_depot_area(n, area) > 0 ? 1 : 0;
}

int last_resort_status(int n, int area)
{
    const AINFO& a = ainfo[area];
    const int cc = a.city_controller;
    // A depot alone is not enough: the nation must also hold the unbesieged city or have a ready
    // corps at the siege of an enemy one. Otherwise the port and the supply code below decide.
    if (find_supplying_depot_area(n, area) >= 1) {
        const bool held_city = a.city_size >= 1 && controlled_by(cc, n) && a.siege == 0;
        const bool siege_of_enemy = a.siege != 0 && at_war(n, cc) && ready_corps(n, area);
        if (held_city || siege_of_enemy) return 1;
    }
    return find_sea_supply_port(n, area) < 1 && get_area_supply_code(n, area) < 1 ? -1 : 1;
}

bool counts_for(int nation, const COUNTER& u)
{
    // The seat tested is the asking nation's, not the unit owner's, so a human nation also passes
    // over an ally's new depot.
    if (is_computer_player(nation) != 1 && newly_bought(u)) return false;
    return placed(u) && (u.nation == nation || relation_of(nation, u.nation) == RELATION_ALLIED);
}

// Step through the units: a networked depot a short computer route away,
// or (with_carriers) a depot aboard a fleet off the coast.
int unit_source(int nation, int area, bool with_carriers)
{
    const SupplyNetworkHold hold;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!counts_for(nation, u)) continue;
        if (is_depot(unit)) {
            path_clear();
            int length = 0;
            // The route is searched for the depot's owner, which may be an ally of the asking
            // nation. The returned value is the one tested: 3 passes, 4 moves on to the next unit,
            // so the first match in unit order wins, not the nearest.
            const int found = find_path(area, u.area, PATH_AI_LAND, u.nation, -1, length);
            if (found >= 0 && found <= 3 && get_unit_depot_position(unit) >= 0) return u.area;
        } else if (with_carriers && unit_is_kind(unit, UNIT_KIND_FLEET) && border_type(area, u.area) > BORDER_STRAIT) {
            const int depot = get_carried_depot(unit);
            if (depot != -1) return depot;
        }
    }
    return -1;
}

int source_for_area(int nation, int area, bool full)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    const AINFO& a = ainfo[area];
    // The 1 is a plain yes, not an area number, and it comes before any unit is scanned.
    if (a.controller == nation || holds(nation, a.nation)) return 1;
    const int source = unit_source(nation, area, full);
    // The port search runs only in the full form, and only when no unit served as a source.
    if (source != -1 || !full) return source;
    const int port = find_sea_supply_port(nation, area);
    return port >= 1 ? port : -1;
}

}  // namespace

int get_area_supply_status(int n, int area)
{
    if (!nation_info.valid_index(n) || !ainfo.used(area)) return -1;
    const AINFO& a = ainfo[area];
    if (a.is_sea != 0) return find_unit_with_factor_type(n, area, FACTOR_TRANSPORTS) != -1 ? 1 : -1;
    const int k = a.controller;
    const int cpk = controlling_power(k);
    if (at_war(n, k) && ready_corps(n, area) && find_supplying_depot_area(n, area) >= 1) return 1;
    const bool granted = access_of(k, n) >= 1 || access_of(cpk, n) >= 1;
    // For a guest with access and a ready corps this answer is final: without a depot or port it
    // is -1, and the setup rules below are not asked.
    if (n != k && n != cpk && granted && has_access(n, cpk) == 1 && ready_corps(n, area))
        return find_supplying_depot_area(n, area) >= 1 || find_sea_supply_port(n, area) >= 1 ? 1 : -1;
    if (setup_supplies_area(area) == 1) return 1;
    if (n == k || cpk == n || holds(n, a.nation)) {
        const int own = own_ground_status(n, area);
        if (own != 0) return own;
    }
    return last_resort_status(n, area);
}

int find_supply_source_for_area(int nation, int area) { return source_for_area(nation, area, true); }

int find_depot_for_area(int nation, int area) { return source_for_area(nation, area, false); }

}  // namespace ardensk
