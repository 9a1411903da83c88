/*
 * Picks the field box that matches the unit's city box and leaves the step to move_unit, whose
 * refusal is ignored, so the unit may still stand in the city afterwards.
 */
#include "rules/movement/city_exits.h"

#include "model/areas/area_scan.h"
#include "model/store/store.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

void bring_out_of_city(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    const COUNTER& u = unit_info[unit];
    if (!area_scan::in_city_box(u)) return;
    (void)move_unit(unit, u.area, u.slot == AREALOC_CITY_OPPOSING ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST);
}

}  // namespace ardensk
