#include "rules/movement/unit_turn_operations.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

// Least form until the unit operations of the turn are built.
void set_battle_state_at(int area, int box, int state)
{
    if (!ainfo.valid_index(area)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != area || u.slot != box || u.battle_state == state) continue;
        u.battle_state = state;
        mark_unit_changed(unit);
    }
}

}  // namespace ardensk
