/*
 * Moves a unit to a new place in such a way that a refusal can be undone exactly. The old place is
 * noted in a FormerPlace, the unit is taken out of its list, and only then is the new place tried;
 * if that fails, the note is used to rebuild the old list.
 */
#include "rules/movement/move_places.h"

#include <cstdio>

#include "model/areas/area_boxes.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_location.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"

namespace ardensk {

namespace {

void show_removal_error(const char* operation, int unit, int area, int box)
{
    char text[kMessageBufferSize];
    std::snprintf(text, sizeof text, "%s del unit error! UNUM=%d AREA=%d AREALOC=%d", operation, unit, area, box);
    show_message_box(text);
    std::snprintf(text, sizeof text, "%s del unit error", operation);
    show_message_box(text);
}

}  // namespace

int take_out_of_place(int unit, const char* operation, FormerPlace& former)
{
    const COUNTER& u = unit_info[unit];
    former = FormerPlace{u.area, u.slot, unit_is_in_area_stack(unit) == 1, -1, -1};
    if (!former.listed) return 1;
    // Index and top must be read before the removal, which takes the unit out of the list they
    // refer to.
    former.index = box_index_of_unit(former.area, former.box, unit);
    former.top = ainfo[former.area].loc_top[former.box];
    if (remove_from_area(former.area, former.box, unit) < 0) {
        show_removal_error(operation, unit, former.area, former.box);
        return 0;
    }
    return 1;
}

void put_back(int unit, const FormerPlace& former)
{
    COUNTER& u = unit_info[unit];
    if (former.listed && former.index >= 0) {
        AINFO& a = ainfo[former.area];
        auto& list = a.loc_units[former.box];
        // Entries are shifted from the back so that none is overwritten before it is copied: with
        // former index 1, the list 4, 9 becomes 4, unit, 9. This restores the old order only if
        // the box has not changed since the unit left it.
        for (int k = AREALOC_BOX_CAPACITY - 1; k > former.index; --k) list[k] = list[k - 1];
        list[former.index] = unit;
        a.loc_top[former.box] = former.top;
    }
    u.area = former.area;
    u.slot = former.box;
    mark_unit_changed(unit);
}

int relocate_unit(int unit, const char* operation, int area, int box)
{
    FormerPlace former{};
    if (take_out_of_place(unit, operation, former) == 0) return 0;
    if (add_to_area(unit, area, box) == kPlacementDone) return 1;
    put_back(unit, former);
    return 0;
}

}  // namespace ardensk
