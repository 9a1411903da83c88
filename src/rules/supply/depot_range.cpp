/*
 * Decides which depots can feed an area by joining their place in the supply network with borders
 * and routes. find_depot_in_range takes the first depot that fits, and mostly relies on
 * is_good_depot, which falls back on depot_supply_area. That function judges other depots by
 * network position alone, so the two never call each other in a circle.
 */
#include "rules/supply/depot_range.h"

#include "model/areas/area_depots.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/supply_terms.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

using namespace supply_terms;

namespace {

// A border two areas can be supplied across: any, but a strait only while
// no enemy of the nation holds a sea bordering both.
bool open_border(int a, int b, int nation)
{
    const int t = border_type(a, b);
    return t != BORDER_NONE && (t != BORDER_STRAIT || no_enemy_in_shared_sea(a, b, nation) != -1);
}

bool on_map(const COUNTER& u) { return placed(u) || carried(u); }

}  // namespace

bool is_good_depot(int depot)
{
    return get_unit_depot_position(depot) >= 0 || depot_supply_area(depot) >= 0;
}

int depot_supply_area(int depot)
{
    if (!is_depot(depot)) return -1;
    const COUNTER& d = unit_info[depot];
    if (carried(d)) return depot_place(d);
    if (!placed(d)) return -1;
    const int n = d.nation;
    const int a = d.area;
    // A friendly city or sea supply in the depot's own area settles the matter before other depots
    // are scanned.
    if (area_if_friendly_city(n, a) != -1 || find_sea_supply_port(n, a) >= 0) return a;
    const SupplyNetworkHold hold;
    for (int other : unit_info.used_indices()) {
        const COUNTER& o = unit_info[other];
        if (other == depot || !is_depot(other) || o.nation != n || !on_map(o)) continue;
        const int t = depot_place(o);
        if (t == -1) continue;
        if (border_type(a, t) == BORDER_NONE) {
            const int length = supply_route(a, t, n);
            // A depot too far off or without a position does not end the scan; the next one is
            // tried.
            if (length >= 0 && length <= 2 && get_unit_depot_position(other) >= 0) return t;
        } else if (get_unit_depot_position(other) >= 0 && open_border(a, t, n)) {
            return t;
        }
    }
    return -1;
}

int find_depot_in_range(int nation, int area, int& depot, int& distance)
{
    // Set first so that each early return leaves -1 in both; later they are written only for a
    // depot that passed its tests.
    depot = -1;
    distance = -1;
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    const int m = count_nation_units_all_boxes(nation, area, 0);
    const SupplyNetworkHold hold;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& d = unit_info[unit];
        if (!is_depot(unit) || d.nation != nation || !on_map(d)) continue;
        const int t = depot_place(d);
        if (t == -1) continue;
        int figure = -1;
        // A carrier beside the area is taken without the is_good_depot test. One that fails here
        // can still match a case below.
        if (carried(d) && border_type(t, area) != BORDER_NONE && find_sea_depot_near_port(nation, area) != -1) {
            distance = 1;
            figure = m;
        } else if (t != area && border_type(area, t) == BORDER_NONE) {
            const int length = supply_route(area, t, nation);
            if (length < 0 || length > 3 || !is_good_depot(unit)) continue;
            distance = length;
            // Two route steps with 6 units give 12, or 24 after the winter doubling.
            figure = length * m;
        } else if (t != area) {
            if (!is_good_depot(unit) || !open_border(area, t, nation)) continue;
            distance = 1;
            figure = m;
        } else {
            if (!is_good_depot(unit)) continue;
            distance = 0;
            // Whole-number division: 5 units give 2, then 4 in winter, and a single unit gives 0.
            // A figure of 0 is therefore a depot found; only -1 means none.
            figure = m / 2;
        }
        if (zone1_winter(t)) figure *= 2;
        depot = unit;
        return figure;
    }
    return -1;
}

}  // namespace ardensk
