#include "rules/movement/leader_moves.h"

#include "model/areas/area_placement.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/leaders.h"
#include "model/units/unit_classes.h"
#include "rules/movement/move_places.h"

namespace ardensk {

// A refused new place leaves the leader where it stood, still commanding.
int move_leader(int leader, int area, int box)
{
    if (!unit_is_kind(leader, UNIT_KIND_LEADER)) return 1;
    mark_unit_changed(leader);
    FormerPlace former{};
    if (take_out_of_place(leader, "MOVE_LEADER", former) == 0) return 0;
    if (add_to_area(leader, area, box) != kPlacementDone) {
        put_back(leader, former);
        return 0;
    }
    if (unit_info[leader].leader_link != -1) {
        detach_leader(leader);
        unit_info[leader].leader_link = -1;
    }
    return 1;
}

}  // namespace ardensk
