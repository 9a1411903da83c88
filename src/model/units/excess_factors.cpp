/*
 * Walks the used units and moves factor counts above their maximum into the force pool of the
 * nation asked for, even when a controlled nation owns the unit.
 */
#include "model/units/excess_factors.h"

#include "model/areas/force_pools.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_queries.h"

namespace ardensk {

int return_excess_factors_to_pool(int nation)
{
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            // With maximum 4 and current 6 the excess is 2; it must be computed before the count
            // is overwritten.
            const int maximum = u.factors[t][COUNTER::factor_maximum];
            const int excess = u.factors[t][COUNTER::factor_current] - maximum;
            if (excess <= 0) continue;
            u.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(maximum);
            (void)force_pool_add(nation, 0, t, excess);
            mark_unit_changed(i);
        }
    }
    return kUnitCount;
}

}  // namespace ardensk
