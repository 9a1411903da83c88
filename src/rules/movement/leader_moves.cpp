#include "rules/movement/leader_moves.h"

#include "model/store/change_marks.h"
#include "model/areas/area_boxes.h"
#include "model/store/store.h"
#include "model/areas/area_placement.h"
#include "model/units/leaders.h"
#include "model/units/unit_classes.h"

namespace ardensk {

int move_leader(int leader, int area, int box)
{
    if (!unit_is_kind(leader, UNIT_KIND_LEADER)) return 1;
    mark_unit_changed(leader);
    const COUNTER& l = unit_info[leader];
    if (ainfo.valid_index(l.area) && box_index_of_unit(l.area, l.slot, leader) >= 0 &&
        remove_from_area(l.area, l.slot, leader) < 0)
        return 0;
    if (add_to_area(leader, area, box) != kPlacementDone) return 0;
    if (unit_info[leader].leader_link != -1) {
        detach_leader(leader);
        unit_info[leader].leader_link = -1;
    }
    return 1;
}

}  // namespace ardensk
