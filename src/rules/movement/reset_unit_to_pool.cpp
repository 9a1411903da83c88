/*
 * Clears a unit's current factors and writes the force pool place straight into its record,
 * without going through the placement rules.
 */
#include "rules/movement/reset_unit_to_pool.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void reset_unit_to_pool(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) u.factors[t][COUNTER::factor_current] = 0;
    u.area = LOCATION_FORCE_POOL;
    u.slot = -1;
    mark_unit_changed(unit);
}

}  // namespace ardensk
