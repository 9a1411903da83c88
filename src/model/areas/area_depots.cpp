/*
 * Looks up depots for a nation by unit order, so the first match wins, except in
 * find_unprotected_enemy_depot, which keeps the last. Queries that count depots aboard a carrier
 * walk the whole unit table through first_depot_at, because such a depot's own record does not
 * name the area; others scan only the units in the area. Callers get a unit index, or an area from
 * find_friendly_depot_area.
 */
#include "model/areas/area_depots.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"

namespace ardensk {

using namespace area_scan;

namespace {

// The area a depot supplies from: its own, or its carrier's while aboard.
int depot_area(const COUNTER& u)
{
    if (u.area != LOCATION_ABOARD) return u.area;
    // A carrier slot that is not in use gives -1, which matches no area because first_depot_at has
    // already refused invalid ones.
    return unit_info.used(u.carrier) ? static_cast<int>(unit_info[u.carrier].area) : -1;
}

// The first depot in unit order whose place is the area (aboard a carrier
// there too) and for which takes(depot record) holds.
template <typename Takes>
int first_depot_at(int area, Takes takes)
{
    if (!ainfo.valid_index(area)) return -1;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (unit_is_kind(unit, UNIT_KIND_DEPOT) && depot_area(u) == area && takes(u)) return unit;
    }
    return -1;
}

}  // namespace

int find_controller_depot_in_area(int nation, int area)
{
    const int cp = controlling_power(nation);
    if (!nation_info.valid_index(cp)) return -1;
    // Only the controlling power's own depots match: a minor's query finds its controller's depot,
    // not one of the minor itself.
    return first_unit_in(area, [cp](int unit, const COUNTER& u) {
        return unit_is_kind(unit, UNIT_KIND_DEPOT) && u.nation == cp;
    });
}

int find_depot_unit_in_area(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return -1;
    return first_depot_at(area, [nation](const COUNTER& u) {
        return u.nation == nation || relation_of(nation, u.nation) == RELATION_ALLIED;
    });
}

int find_enemy_depot_in_area(int nation, int area)
{
    return first_depot_at(area, [nation](const COUNTER& u) { return at_war(nation, u.nation); });
}

int find_friendly_depot_area(int area, int nation)
{
    if (!ainfo.valid_index(area) || !nation_info.valid_index(nation)) return -1;
    const int cp = controlling_power(nation);
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // A depot whose record names no valid area is passed over, so its carrier is not followed
        // here.
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT) || !ainfo.valid_index(u.area)) continue;
        const int x = u.nation;
        const bool friendly = x == nation || x == cp || relation_of(nation, x) == RELATION_ALLIED ||
                              relation_of(cp, x) == RELATION_ALLIED;
        if (!friendly) continue;
        // Unit order decides, not nearness: if depot 200 stands in a neighbouring area and depot
        // 210 in the area itself, the neighbour is returned.
        if (u.area == area || border_type(area, u.area) != BORDER_NONE) return u.area;
    }
    return -1;
}

int find_sea_depot_near_port(int nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const AINFO& a = ainfo[area];
    const bool held_by_side = (nation_info.valid_index(nation) && a.city_controller == nation) ||
                              relation_of(nation, a.city_controller) == RELATION_FREE_STATE;
    // All the conditions must hold together; a siege without a port blockade, or a blockade
    // without a siege, still lets the sea depots be found.
    if (a.siege != 0 && a.port != PORT_NONE && a.portblockade != 0 && held_by_side) return -1;
    for (int sea : a.neighbours) {
        if (!ainfo.valid_index(sea) || ainfo[sea].is_sea == 0) continue;
        const int depot = find_depot_unit_in_area(nation, sea);
        if (depot >= 0) return depot;
    }
    return -1;
}

}  // namespace ardensk

namespace ardensk {

namespace {

// The unit's side (its lender when lent) is at war with the nation.
bool fights(const COUNTER& u, int nation)
{
    // A lent unit counts as fighting only when both its own nation and its lender are at war with
    // the nation; for a unit not lent, both tests ask about the same nation.
    const int side = u.lender != -1 ? u.lender : u.nation;
    return relation_of(u.nation, nation) == RELATION_WAR && relation_of(side, nation) == RELATION_WAR;
}

}  // namespace

int find_unprotected_enemy_depot(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    const int home = ainfo[area].nation;
    const int home_power = controlling_power(home);
    int depot = -1;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT)) return;
        const int r = relation_of(u.nation, nation);
        // Covers a nation fighting a minor whose controlling power is still neutral to it: that
        // power's depot in the minor's home area can be taken too.
        const bool home_power_depot = r == RELATION_NEUTRAL && u.nation != nation && at_war(nation, home) &&
                                      home_power != -1 && u.nation == home_power;
        if (r == RELATION_WAR || home_power_depot) depot = unit;
    });
    if (depot == -1) return -1;
    const int box = unit_info[depot].slot;
    bool protected_depot = false;
    // A second scan is needed because a defender may come before the depot in scan order, when the
    // box to watch is not yet known. Units that are not at war with the nation do not protect,
    // even in the same box.
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!fights(u, nation)) return;
        // A depot is what is taken, never what defends.
        if (unit_is_kind(unit, UNIT_KIND_DEPOT)) depot = unit;
        else if (u.slot == box && (u.movement > 0 || area_scan::land_factors(u) > 0)) protected_depot = true;
    });
    return protected_depot ? -1 : depot;
}

}  // namespace ardensk
