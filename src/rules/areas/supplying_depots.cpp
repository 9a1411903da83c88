/*
 * Goes through the nation's depots in turn and returns the area of the first that can supply the
 * asked area. A depot qualifies when a short land route joins it to the area and it either has a
 * depot position itself or is linked by another short route to one that has. Each route test
 * clears and reseeds the shared path buffer, so a path already there is lost.
 */
#include "rules/areas/supplying_depots.h"

#include "model/areas/path_buffer.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/path_search.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

// A land route of one or two areas, or one that an occupied minor closes.
bool short_route(int from, int to, int nation)
{
    path_clear();
    (void)path_append(from);
    int length = 0;
    const int found = find_path(from, to, PATH_LAND, nation, -1, length);
    // A length of 0 or 3 fails, while kPathMinorClosed passes whatever the length.
    return found == kPathMinorClosed || (found >= 0 && (length == 1 || length == 2));
}

bool counts(const COUNTER& u, int nation, bool setup)
{
    // The area check comes first in callers too, since they use u.area for route searches.
    return u.nation == nation && ainfo.valid_index(u.area) && (setup || u.start_area != LOCATION_FORCE_POOL);
}

// A networked depot of the nation in `area` that a short route from `from`
// reaches.
bool networked_depot_in(int nation, int from, int area, bool setup)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT) || !counts(u, nation, setup) || u.area != area) continue;
        if (short_route(from, area, nation) && get_unit_depot_position(unit) >= 0) return true;
    }
    return false;
}

}  // namespace

int find_supplying_depot_area(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    const bool setup = current_phase_type() == PHASE_SETUP;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& d = unit_info[unit];
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT) || !counts(d, nation, setup)) continue;
        const int depot_area = d.area;
        if (!short_route(area, depot_area, nation)) continue;
        if (get_unit_depot_position(unit) >= 0) return depot_area;
        // A depot without a position can serve through one further depot: with a route of 0 to 2,
        // `next` must hold a networked one.
        int next = -1;
        const int route = nearest_depot_route(nation, depot_area, depot_area, next);
        if (route >= 0 && route < 3 && networked_depot_in(nation, depot_area, next, setup)) return depot_area;
    }
    return -1;
}

}  // namespace ardensk
