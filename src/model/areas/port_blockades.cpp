/*
 * Finds who blockades a port and whose fleets lie in it, off it or at sea. The port and blockade
 * questions walk one box list of the area and stop at the first fleet that passes, so list order
 * decides between several nations. The caller hands its war or neutrality test to one shared
 * search, which applies it to the acting nation. Results are nation numbers or -1, except that
 * port_blockade_ineffective answers 1 or -1.
 */
#include "model/areas/port_blockades.h"

#include "model/areas/box_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

int acting_nation(const COUNTER& u) { return u.lender != -1 ? u.lender : u.nation; }

bool has_port(int area) { return ainfo.valid_index(area) && ainfo[area].port != PORT_NONE; }

// The acting nation of the first fleet in the box whose acting nation
// passes the test, in list order; -1 when there is no such fleet.
template <typename Test>
int first_fleet_nation_in(int area, int box, Test test)
{
    for (int unit : ainfo[area].loc_units[box]) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        const int nation = acting_nation(unit_info[unit]);
        if (test(nation)) return nation;
    }
    return -1;
}

template <typename Test>
int first_fleet_nation_in_port(int area, int box, Test test)
{
    // has_port also checks the area number, so the box list is not reached with an index out of
    // range.
    return has_port(area) ? first_fleet_nation_in(area, box, test) : -1;
}

}  // namespace

int port_blockader(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    if (a.port != PORT_NONE) {
        for (int unit : a.loc_units[AREALOC_BLOCKADE])
            if (unit_is_kind(unit, UNIT_KIND_FLEET)) return unit_info[unit].nation;
    }
    // Reached for a port without a blockading fleet and for an area without a port. The area is
    // marked changed even when the flag was already 0.
    a.portblockade = 0;
    mark_area_changed(area);
    return -1;
}

int port_blockade_ineffective(int nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    if (find_enemy_fleet_in_port(nation, area) != -1) return -1;
    if (enemy_faces_box(nation, area, AREALOC_BLOCKADE, 0) != 0) return -1;
    return at_war(nation, ainfo[area].city_controller) ? -1 : 1;
}

int find_enemy_fleet_in_port(int nation, int area)
{
    return first_fleet_nation_in_port(area, AREALOC_PORT, [nation](int x) { return at_war(nation, x); });
}

int find_neutral_fleet_in_port(int nation, int area)
{
    // Without the x != nation test the nation's own fleet could be reported as a neutral one.
    return first_fleet_nation_in_port(area, AREALOC_PORT,
                                      [nation](int x) { return x != nation && !at_war(nation, x); });
}

int find_port_blockader_at_war(int nation, int area)
{
    if (!has_port(area)) return -1;
    if (find_hostile_unit_in_area(nation, area) == -1 || find_unit_lent_by_non_enemy(nation, area) != -1) return -1;
    return first_fleet_nation_in(area, AREALOC_BLOCKADE, [nation](int x) { return at_war(nation, x); });
}

int find_enemy_fleet_at_sea(int nation, int area)
{
    if (!ainfo.valid_index(area) || ainfo[area].port != PORT_NONE) return -1;
    // A fleet in any box counts, so this walks the unit table instead of a single box list.
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area == area && unit_is_kind(unit, UNIT_KIND_FLEET) && at_war(nation, acting_nation(u)))
            return acting_nation(u);
    }
    return -1;
}

}  // namespace ardensk
