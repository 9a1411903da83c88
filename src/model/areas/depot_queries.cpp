/*
 * Counts a nation's waiting depots over the whole unit table, and finds a standing depot together
 * with the garrison beside it through the area scan.
 */
#include "model/areas/depot_queries.h"

#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

int count_unplaced_depots(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int n = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        const bool waiting = u.area == LOCATION_UNPLACED || u.area == LOCATION_FORCE_POOL;
        if (u.nation == nation && waiting && unit_is_kind(unit, UNIT_KIND_DEPOT)) ++n;
    }
    return n;
}

int find_depot_at(int nation, int excluded_unit, int area, int& garrison, int& depot)
{
    garrison = -1;
    depot = area_scan::first_unit_in(area, [&](int unit, const COUNTER& u) {
        return unit != excluded_unit && u.nation == nation && unit_is_kind(unit, UNIT_KIND_DEPOT);
    });
    // The nation check matters because find_nation_garrison_in_area would take -1 as any garrison.
    // By then both outputs are already set.
    if (depot == -1 || !nation_info.valid_index(nation)) return -1;
    garrison = find_nation_garrison_in_area(nation, area);
    if (garrison < 0) {
        garrison = -1;
        return 2;
    }
    return 1;
}

}  // namespace ardensk
