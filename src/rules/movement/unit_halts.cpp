#include "rules/movement/unit_halts.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void halt_units_at(int nation, int area, int box, int zero_moves, int set_flag)
{
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (u.nation != nation || u.area != area || u.slot != box) continue;
        if (set_flag) u.move_flag = 1;
        if (zero_moves) u.movement_points = 0;
        mark_unit_changed(i);
    }
}

// Least form until the unit operations of the phase are built: no fleet moves.
int move_nation_fleets_to_port(int /*nation*/, int /*area*/, int /*port_area*/) { return 0; }

}  // namespace ardensk
