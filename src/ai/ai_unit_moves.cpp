#include "ai/ai_unit_moves.h"

#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

// Least form until the computer's move planner is built: the unit goes
// straight to its destination by the placement rules.
int ai_move_unit(int nation, int unit, int destination)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(destination)) return 0;
    if (unit_info[unit].nation != nation) return 0;
    const int box = unit_kind(unit) == UNIT_KIND_FLEET ? AREALOC_PORT : 0;
    return move_unit(unit, destination, box);
}

}  // namespace ardensk
