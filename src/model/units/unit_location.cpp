/*
 * Looks units up in the box lists of the areas. One function starts from the area and box in the
 * unit's record and confirms them; the other ignores the record, so it also finds a unit whose
 * record disagrees with the lists.
 */
#include "model/units/unit_location.h"

#include "model/areas/area_boxes.h"
#include "model/store/store.h"

namespace ardensk {

int unit_is_in_area_stack(int unit)
{
    if (!unit_info.valid_index(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    return box_index_of_unit(u.area, u.slot, unit) >= 0 ? 1 : 0;
}

int find_unit_location(int unit, int& area, int& box)
{
    area = -1;
    box = -1;
    if (!unit_info.valid_index(unit)) return 0;
    for (int a : ainfo.used_indices()) {
        for (int b = 0; b < AREALOC_BOX_COUNT; ++b) {
            if (box_index_of_unit(a, b, unit) >= 0) {
                area = a;
                box = b;
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace ardensk
