/*
 * Turns a unit's current land factors into prisoners of the captor, counted under the unit's
 * nation; the maxima stay, and the unit is not removed even when nothing is left in it.
 */
#include "rules/units/capture_unit_factors.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void capture_unit_factors(int unit, int captor)
{
    if (!unit_info.used(unit) || !nation_info.valid_index(captor)) return;
    COUNTER& u = unit_info[unit];
    const int owner = u.nation;
    if (!nation_info.valid_index(owner)) return;
    int infantry = 0;
    // 2 guard, 5 infantry, 1 cavalry and 1 artillery make 9 infantry prisoners.
    for (int t : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY}) {
        infantry += u.factors[t][COUNTER::factor_current];
        u.factors[t][COUNTER::factor_current] = 0;
    }
    const int militia = u.factors[FACTOR_MILITIA][COUNTER::factor_current];
    u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    nation_info[captor].prisoners[owner][FACTOR_INFANTRY] += infantry;
    nation_info[captor].prisoners[owner][FACTOR_MILITIA] += militia;
    mark_unit_changed(unit);
    mark_nation_changed(captor);
}

}  // namespace ardensk
