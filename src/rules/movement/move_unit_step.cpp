#include "rules/movement/move_unit_step.h"

#include "model/areas/area_placement.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/movement/get_path_length.h"

namespace ardensk {

// Least form until the move-path rules take it over under the same name:
// the step and its record, without the box choice, the leader following,
// the builds-phase box change and the cost of the step.
int move_unit_step(int unit, int area, int box)
{
    if (!unit_info.used(unit)) return 1;
    const int step = get_path_length(unit);
    if (step >= kMovePathEntries) return 1;
    COUNTER& u = unit_info[unit];
    const int old_area = u.area;
    const int old_box = u.slot;
    if (remove_from_area(old_area, old_box, unit) == -1) return 1;
    mark_unit_changed(unit);
    const int placed = add_to_area(unit, area, box);
    if (placed != kPlacementDone) {
        if (add_to_area(unit, old_area, old_box) != kPlacementDone)
            show_message_box("CRITICAL ERROR! Could Not Reverse Unit Move!");
        return placed;
    }
    u.move_path[step] = area;
    u.move_slots[step] = u.slot;
    u.moved_area = area;
    u.moved_slot = u.slot;
    if (area == LOCATION_ABOARD) u.carrier = box;
    return kPlacementDone;
}

}  // namespace ardensk
