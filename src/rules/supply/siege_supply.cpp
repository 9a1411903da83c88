/*
 * Answers supply questions about besieged cities: which city box serves a nation, which depot a
 * besieged port holds, and whether a unit is cut off. The functions keep no state; they combine
 * the area's siege and blockade fields with the units standing there.
 */
#include "rules/supply/siege_supply.h"

#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/sieges.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

int get_area_supply_code(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -2;
    const AINFO& a = ainfo[area];
    if (a.siege == 0) {
        const bool hostile = hostile_in_box(nation, area, AREALOC_CITY_FIRST) != -1 ||
                             hostile_in_box(nation, area, AREALOC_CITY_OPPOSING) != -1;
        return hostile ? -1 : -2;
    }
    // The besieged side's box is the one opposite the besiegers. Any answer other than the first
    // box gives the first box.
    if (a.portblockade == 0 && controlled_by(a.city_controller, nation))
        return besieger_city_box(area) == AREALOC_CITY_FIRST ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST;
    return 0;
}

int find_depot_in_port(int area)
{
    if (!ainfo.used(area)) return -1;
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE || a.siege == 0 || a.portblockade != 0) return -1;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (is_depot(unit) && u.area == area && area_scan::in_city_box(u)) return unit;
    }
    return -1;
}

// Does not itself check that a siege is on; cut_off_in_city does so before it asks. Depots are
// looked up for the unit's major, while the besieger test uses the unit's own nation.
bool besieged_without_depot(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !placed(*u)) return false;
    const int major = area_scan::major_of(u->nation);
    const int depot = find_depot_unit_in_area(major, u->area);
    return depot <= 0 && find_sea_depot_near_port(major, u->area) == -1 &&
           !controlled_by(u->nation, city_besieger(u->area));
}

bool siege_holds(int area)
{
    // The marker keeps the siege in force while the siege field is 0.
    return ainfo.valid_index(area) && (ainfo[area].siege != 0 || siege_marker(area) >= kSiegeMarkerBase);
}

}  // namespace ardensk
