/*
 * Finds ports through which depots can supply by sea. find_sea_supply_port first lets the
 * destination area rule sea supply out, then scans the used areas for a port with both a fleet and
 * a depot of the nation. The other two functions apply a looser test that asks for no fleet. Each
 * search returns the first match in area order, not the nearest.
 */
#include "rules/supply/sea_supply.h"

#include "model/areas/area_depots.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

// The area's own port shuts sea supply out for the nation: -1, else 0.
int own_port_verdict(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (port_frozen(area)) return -1;
    const int cc = a.city_controller;
    const bool own_city = controlled_by(cc, nation);
    // With no port, no access or a blockade, the area stays open only if the blockader is on the
    // nation's side and neither the blockader nor the city's holder is at war with it.
    if (a.port == PORT_NONE || (!own_city && access_of(cc, nation) < 1) || a.portblockade != 0) {
        // Only a blockade by the nation's own side opens such an area.
        const int b = port_blockader(area);
        if (!controlled_by(b, nation) || at_war(b, nation) || at_war(nation, cc)) return -1;
    }
    // The blockade exception above does not reach the nation's own city: a blockaded port there is
    // shut whoever blockades it.
    if (a.port != PORT_NONE && own_city && a.portblockade != 0) return -1;
    return 0;
}

int unbought_depot(int nation, int area)
{
    const int depot = find_depot_unit_in_area(nation, area);
    return depot > 0 && !newly_bought(unit_info[depot]) ? depot : -1;
}

bool supplies_by_sea(int nation, int port, int area)
{
    const AINFO& p = ainfo[port];
    if (p.port == PORT_NONE || port == area) return false;
    const bool held = p.nation == nation || p.controller == nation || holds(p.nation, nation);
    if (!held || p.portblockade != 0 || p.siege != 0 || port_frozen(port)) return false;
    // The fleet and the depot must both stand in the port area itself.
    return count_nation_fleets_in_area(nation, port) > 0 && unbought_depot(nation, port) != -1;
}

}  // namespace

int find_sea_supply_port(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    if (own_port_verdict(nation, area) == -1) return -1;
    for (int port : ainfo.used_indices())
        if (supplies_by_sea(nation, port, area)) return port;
    // Kept apart from -1: here the area would accept sea supply, but no port can send it.
    return -2;
}

bool is_open_depot_port(int nation, int area)
{
    if (!ainfo.used(area)) return false;
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE || a.portblockade != 0 || a.siege != 0 || port_frozen(area)) return false;
    const int depot = find_depot_unit_in_area(nation, area);
    return depot != -1 && !newly_bought(unit_info[depot]);
}

int find_supply_port_area(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int area : ainfo.used_indices())
        if (is_open_depot_port(nation, area)) return area;
    return -1;
}

}  // namespace ardensk
