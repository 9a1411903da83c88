#include "rules/areas/ai_corps_reach.h"

#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/areas/path_buffer.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"

namespace ardensk {

namespace {

// A corps may count when it stands on the map away from the area, is the
// nation's or a nation's it controls, and has not moved this turn.
bool free_corps(int nation, int area, const COUNTER& u, int unit)
{
    if (u.area < 0 || u.area == area || !ainfo.valid_index(u.area) || unit_kind(unit) != UNIT_KIND_CORPS) return false;
    if (u.nation != nation && controlling_power(u.nation) != nation) return false;
    return u.movement_points == u.movement;
}

}  // namespace

int ai_send_corps_to_area(int nation, int area, int /*wanted*/, int /*count_only*/)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return 0;
    int near = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!free_corps(nation, area, u, unit)) continue;
        clear_move_stack();
        path_clear();
        path_append(u.area);
        int length = 0;
        if (find_path(u.area, area, PATH_AI_LAND, nation, -1, length) < 0) continue;
        // Corps up to three turns away would make the far sum, which no
        // caller reads.
        if (path_cost(u.nation) > u.movement_points) continue;
        if (enemy_faces_box(nation, u.area, u.slot, 0) != 0) continue;
        near += area_scan::land_factors(u);
    }
    return near;
}

}  // namespace ardensk
