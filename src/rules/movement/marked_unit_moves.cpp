/*
 * Wraps move_unit so that the change mark follows every attempt, and brings units out of city
 * boxes through that wrapper.
 */
#include "rules/movement/marked_unit_moves.h"

#include "model/areas/area_scan.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

int move_and_mark_unit(int unit, int area, int box)
{
    const int done = move_unit(unit, area, box);
    mark_unit_changed(unit);
    return done;
}

void bring_out_of_city(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    const COUNTER& u = unit_info[unit];
    // Both city boxes pass this test, so the slot choice below has just two cases to tell apart.
    if (!area_scan::in_city_box(u)) return;
    (void)move_and_mark_unit(unit, u.area, u.slot == AREALOC_CITY_OPPOSING ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST);
}

}  // namespace ardensk
