/*
 * Fills a local record from the database first and touches the live table only when the read
 * returned the unit's own number.
 */
#include "rules/units/unit_reload.h"

#include "model/store/change_marks.h"
#include "model/store/save_database_check.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"

namespace ardensk {

int reload_unit_from_database(int unit, const char* state_path)
{
    COUNTER record{};
    const int read = read_database_unit(unit, state_path, record);
    if (read != unit) return read;
    COUNTER& live = unit_info[unit];
    // Must come before the copy, which overwrites the old area and slot that name the box to
    // leave.
    if (live.area >= 0) remove_from_area(live.area, live.slot, unit);
    live = record;
    for (std::int32_t& carried : live.cargo) carried = -1;
    mark_unit_changed(unit);
    return unit;
}

}  // namespace ardensk
