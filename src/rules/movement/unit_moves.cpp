#include "rules/movement/unit_moves.h"

#include <cstdio>

#include "model/store/change_marks.h"
#include "model/areas/area_placement.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_location.h"
#include "platform/window_seam.h"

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

// Least form until the moving rules are built: out of the old place, into
// the new one, the leader along.
int move_unit(int unit, int area, int box)
{
    if (!unit_info.valid_index(unit)) return 0;
    if (unit_kind(unit) == UNIT_KIND_LEADER) return 1;
    mark_unit_changed(unit);
    COUNTER& u = unit_info[unit];
    if (unit_is_in_area_stack(unit) == 1) {
        const int from_area = u.area;
        const int from_box = u.slot;
        if (remove_from_area(from_area, from_box, unit) < 0) {
            show_removal_error("MOVE_UNIT", unit, from_area, from_box);
            return 0;
        }
    }
    if (add_to_area(unit, area, box) != kPlacementDone) return 0;
    if (area == LOCATION_FORCE_POOL || area == LOCATION_UNPLACED) u.supply_state = 0;

    const int leader = u.leader_link;
    if (unit_info.used(leader) && unit_kind(leader) == UNIT_KIND_LEADER) {
        mark_unit_changed(leader);
        if (remove_from_area(unit_info[leader].area, unit_info[leader].slot, leader) < 0) return 0;
        if (add_to_area(leader, area, box) != kPlacementDone) return 0;
    }
    return 1;
}

}  // namespace ardensk
