/*
 * Finds ports for a nation by scanning the areas in use and keeping the cheapest candidate. The
 * owned-port search compares straight distances, while the other two share one scan and differ
 * only in the port filters they hand it. That scan weighs route costs and straight distances
 * against each other in a single best value.
 */
#include "rules/economy/nation_port_searches.h"

#include <algorithm>
#include <array>
#include <functional>

#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/areas/path_search.h"

namespace ardensk {

namespace {

constexpr int kNoPortYet = 4000;   ///< farther than any measure
constexpr int kFirstAreasWithSea = 20;  ///< areas 0..19 searched for a sea
constexpr int kPortLink = 6;       ///< the border type of a port's link to its sea

constexpr std::array<int, 5> kEasternPorts = {400, 404, 411, 773, 774};
constexpr std::array<int, 3> kSouthernPorts = {146, 154, 776};

bool listed(int area, const int* first, const int* last) { return std::find(first, last, area) != last; }

// Access runs one way: the grantor's record is read at the holder's index. An invalid index on
// either side counts as no access, so a port without a controller is handled here.
int access_of(int grantor, int holder)
{
    return nation_info.valid_index(grantor) && nation_info.valid_index(holder) ? nation_info[grantor].access[holder] : 0;
}

bool may_use(int nation, const AINFO& a)
{
    return a.controller == nation || (a.nation >= 0 && relation_of(a.nation, nation) == RELATION_FREE_STATE) ||
           relation_of(nation, a.controller) == RELATION_ALLIED || access_of(a.controller, nation) >= 1;
}

int route_cost(int nation, int from, int port)
{
    path_clear();
    int length = 0;
    int cost = find_path(from, port, PATH_NAVAL_TO_PORT, nation, -1, length);
    // A direct port link sets the cost to 1 whatever the search returned, even a negative result.
    if (border_type(from, port) == kPortLink) cost = 1;
    return cost;
}

// The search of nearest_friendly_port over the ports `usable` admits for
// the route and `by_distance` for the straight distance.
int nearest_port(int nation, int from, int need_units, int no_blockade, const std::function<bool(int)>& usable,
                 const std::function<bool(int)>& by_distance)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(from)) return -1;
    int best = -1;
    int best_cost = kNoPortYet;
    auto consider = [&](int port, int cost) {
        // A negative cost means no route. Equal costs keep the earlier port, and units are counted
        // only for a port that would win.
        if (cost < 0 || cost >= best_cost) return;
        if (need_units != 0 && count_nation_units_all_boxes(nation, port, 0) == 0) return;
        best = port;
        best_cost = cost;
    };
    for (int i : ainfo.used_indices()) {
        const AINFO& a = ainfo[i];
        if (i == from || a.port == PORT_NONE) continue;
        if (usable(i) && may_use(nation, a)) {
            // A port rejected here is dropped for good; it does not get a second chance by
            // straight distance below.
            if (no_blockade != 0 && (winter_sea_neighbour(i) >= 0 || a.portblockade != 0)) continue;
            consider(i, route_cost(nation, from, i));
        } else if (by_distance(i) && a.nation >= 0 && !is_major_power(a.nation) &&
                   access_of(controlling_power(a.nation), nation) > 0) {
            consider(i, area_distance(i, from));
        }
    }
    return best;
}

}  // namespace

int nearest_owned_port(int nation, int area, int& sea)
{
    // The sea is set before the arguments are checked, so the caller gets it even when the result
    // is -1. The loop does not stop at a match: seas at 3 and 11 give 11.
    sea = -1;
    for (int i = 0; i < kFirstAreasWithSea; ++i)
        if (ainfo.used(i) && ainfo[i].is_sea != 0) sea = i;
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    int best = -1;
    int best_distance = 0;
    for (int i : ainfo.used_indices()) {
        const AINFO& a = ainfo[i];
        if (i == area || a.port == PORT_NONE || (a.controller != nation && a.nation != nation)) continue;
        const int d = area_distance(area, i);
        if (best == -1 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int nearest_friendly_port(int nation, int from, int need_units, int no_blockade)
{
    auto any = [](int) { return true; };
    return nearest_port(nation, from, need_units, no_blockade, any, any);
}

int nearest_port_from_special_area(int nation, int from, int need_units, int no_blockade)
{
    const bool eastern = from == 120 || from == 122;
    const bool southern = from == 272 || from == 416 || from == 665;
    if (!eastern && !southern) return -1;
    auto in_eastern = [](int i) { return listed(i, kEasternPorts.begin(), kEasternPorts.end()); };
    auto in_southern = [](int i) { return listed(i, kSouthernPorts.begin(), kSouthernPorts.end()); };
    auto usable = [&](int i) { return eastern ? in_eastern(i) : in_southern(i); };
    // Both lists are open to the straight-distance branch. From 120, port 146 cannot be reached by
    // route cost, but can compete when a minor's controlling power grants access.
    auto by_distance = [&](int i) { return in_eastern(i) || in_southern(i); };
    return nearest_port(nation, from, need_units, no_blockade, usable, by_distance);
}

}  // namespace ardensk
