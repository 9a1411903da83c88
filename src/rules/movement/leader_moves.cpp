#include "rules/movement/leader_moves.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/move_places.h"
#include "rules/units/leaders.h"

namespace ardensk {

// A refused new place leaves the leader where it stood, still commanding.
int move_leader(int leader, int area, int box)
{
    if (!unit_is_kind(leader, UNIT_KIND_LEADER)) return 1;
    mark_unit_changed(leader);
    if (relocate_unit(leader, "MOVE_LEADER", area, box) == 0) return 0;
    if (unit_info[leader].leader_link != -1) {
        detach_leader(leader);
        unit_info[leader].leader_link = -1;
    }
    return 1;
}

}  // namespace ardensk
