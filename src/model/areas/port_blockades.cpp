#include "model/areas/port_blockades.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

int port_blockader(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    if (a.port != PORT_NONE) {
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
            const int unit = a.loc_units[AREALOC_BLOCKADE][i];
            if (unit_is_kind(unit, UNIT_KIND_FLEET)) return unit_info[unit].nation;
        }
    }
    a.portblockade = 0;
    mark_area_changed(area);
    return -1;
}

namespace {

// The nation of the first fleet in the box of a port area whose nation
// passes the test, in list order; `none` when there is no such fleet.
template <typename Test>
int first_fleet_nation_in(int area, int box, int none, Test test)
{
    if (!ainfo.valid_index(area) || ainfo[area].port == PORT_NONE) return none;
    for (int unit : ainfo[area].loc_units[box]) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        const int fleet_nation = unit_info[unit].nation;
        if (test(fleet_nation)) return fleet_nation;
    }
    return none;
}

}  // namespace

int find_enemy_fleet_in_port(int nation, int area)
{
    return first_fleet_nation_in(area, AREALOC_PORT, 0, [nation](int x) { return at_war(nation, x); });
}

int find_neutral_fleet_in_port(int nation, int area)
{
    return first_fleet_nation_in(area, AREALOC_PORT, 0,
                                 [nation](int x) { return x != nation && !at_war(nation, x); });
}

// Least form until the blockade rules are built.
int find_port_blockader_at_war(int nation, int area)
{
    return first_fleet_nation_in(area, AREALOC_BLOCKADE, -1, [nation](int x) { return at_war(nation, x); });
}

}  // namespace ardensk
