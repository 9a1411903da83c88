#include "rules/movement/move_checks.h"

#include "model/areas/geography.h"
#include "model/areas/move_costs.h"
#include "model/store/store.h"

namespace ardensk {

// Least form until the step rules are built: adjacency and cost only.
int check_move_into_area(int area, int unit)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area)) return 20;
    const COUNTER& u = unit_info[unit];
    if (border_type(u.area, area) == BORDER_NONE) return 20;
    const int c = move_cost(u.nation, u.area, area);
    return c == -1 || c > u.movement_points ? 19 : -1;
}

}  // namespace ardensk
