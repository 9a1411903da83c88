#include "model/areas/compute_reachable_areas.h"

#include "model/areas/reach_table.h"

namespace ardensk {

// Least form until the path search builds it: only the unit's own area is
// reachable, with the points it has left.
int compute_reachable_areas(int unit)
{
    clear_reach_table();
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    if (ainfo.valid_index(u.area)) reach_table[u.area] = u.movement_points;
    return -1;
}

}  // namespace ardensk
