/*
 * Acts on a nation's units in one area, counting those of nations it controls as its own. One
 * routine stops units where they stand by setting flags; the other sends the fighting fleets into
 * a port through move_unit.
 */
#include "rules/movement/unit_halts.h"

#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

bool of_nation(const COUNTER& u, int nation) { return u.nation == nation || controlling_power(u.nation) == nation; }

}  // namespace

// The two switches are independent: 0 and 1 set the move flag but leave the movement points.
void halt_units_at(int nation, int area, int box, int zero_moves, int set_flag)
{
    if (!nation_info.valid_index(nation)) return;
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (!of_nation(u, nation) || u.area != area || u.slot != box) continue;
        if (set_flag) u.move_flag = 1;
        if (zero_moves) u.movement_points = 0;
        mark_unit_changed(i);
    }
}

// The fleets that sail to meet an enemy at the port are the fighting
// ones: fleets carrying only transports stay behind.
int move_nation_fleets_to_port(int nation, int area, int port_area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return 0;
    int moved = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!of_nation(u, nation) || u.area != area || unit_kind(unit) != UNIT_KIND_FLEET) continue;
        if (is_transport_only(unit) != -1) continue;
        // Stops at the first failure, and fleets moved before it stay in the port: if the third
        // fleet, unit 57, is refused, the result is -57.
        if (move_unit(unit, port_area, AREALOC_PORT) == 0) return -unit;
        ++moved;
    }
    return moved;
}

}  // namespace ardensk
