/*
 * Finds the closest depot by running one land path search from the area to each placed depot that
 * qualifies, keeping the shortest. Both public functions share that search and differ only in
 * whether allies' depots count.
 */
#include "rules/areas/depot_routes.h"

#include "model/areas/area_scan.h"
#include "model/queries/library_queries.h"
#include "rules/areas/path_search.h"

namespace ardensk {

namespace {

// Routes of this many entries or more count as no route.
constexpr int kNoRoute = 855;

int nearest_route(int nation, int area, int skip_area, bool allies_too, int& depot_area)
{
    depot_area = -1;
    const int n = is_major_power(nation) ? nation : controlling_power(nation);
    if (!nation_info.valid_index(n) || !ainfo.valid_index(area)) return -1;
    int best = kNoRoute;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT) || !ainfo.valid_index(u.area) || u.area == skip_area) continue;
        const bool ally = allies_too && relation_of(n, u.nation) == RELATION_ALLIED && has_access(n, u.nation) == 1;
        if (u.nation != n && !ally) continue;
        // Nothing can beat distance 0, so the search ends without tracing a path.
        if (u.area == area) {
            depot_area = area;
            return 0;
        }
        // The path buffer is shared, so each search starts from an empty one.
        path_clear();
        int length = 0;
        const int route = find_path(area, u.area, PATH_LAND, n, -1, length);
        // Of equal routes the first found stays. Since best starts at 855, a route of 854 is
        // accepted and one of 855 is not.
        if (route >= 0 && route < best) {
            best = route;
            depot_area = u.area;
        }
    }
    return best < kNoRoute ? best : -1;
}

}  // namespace

int nearest_depot_route(int nation, int area, int skip_area, int& depot_area)
{
    return nearest_route(nation, area, skip_area, true, depot_area);
}

int nearest_own_depot_route(int nation, int area, int skip_area, int& depot_area)
{
    return nearest_route(nation, area, skip_area, false, depot_area);
}

}  // namespace ardensk
