/*
 * Plans a unit's route and walks it, and takes back or lengthens moves already begun. Planning
 * leaves the route in the shared path buffer, and carrying out draws the unit's orders from it, so
 * the buffer must not be refilled between the two calls. The other orders change the unit's record
 * directly.
 */
#include "rules/orders/move_orders.h"

#include <cstdint>

#include "model/areas/path_buffer.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/path_search.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/orders/order_outcomes.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

constexpr int kErrorNoPortForMission = 47;

}  // namespace

bool plan_unit_move(int unit, int from, int to, bool naval)
{
    const COUNTER& u = unit_info[unit];
    path_clear();
    path_append(u.area);
    int length = 0;
    return find_path(from, to, naval ? 1 : 0, u.nation, unit, length) >= 0;
}

bool carry_out_planned_move(int unit, int destination, MovePathResult& result, MoveMapEnd& map_end)
{
    // Both outputs are set before the early return, so a caller reads defined values even when the
    // plan gives no orders.
    result = MovePathResult::carried_out;
    map_end = MoveMapEnd{};
    if (path_step_of_area(unit) == -1) clear_move_path(unit);
    if (unit_orders_from_path(unit) <= 0) return false;
    result = execute_move_path(unit, destination, map_end);
    return true;
}

void take_back_move(int unit, bool stack_member)
{
    undo_unit_move(unit);
    COUNTER& u = unit_info[unit];
    // Forage is judged after the undo. With 3 points left at this step, a stack member goes to 4
    // and stays marked as foraged, while a lone unit keeps 3 and loses the mark.
    if (u.forage_status == 1) {
        if (stack_member)
            u.movement_points = static_cast<std::int8_t>(u.movement_points + 1);
        else
            u.forage_status = 0;
    }
    set_land_unit_supply(unit);
}

void force_march(int unit)
{
    COUNTER& u = unit_info[unit];
    u.forage_status = 1;
    u.movement_points = static_cast<std::int8_t>(u.movement_points + 1);
    mark_unit_changed(unit);
}

int leave_fleet_mission(int nation, int fleet)
{
    mark_unit_changed(fleet);
    COUNTER& f = unit_info[fleet];
    // A start below -1 other than the mission's own cannot be gone back to.
    if (f.start_area >= -1) {
        move_unit(fleet, f.start_area, AREALOC_PORT);
        return kOrderDone;
    }
    const int port = random_held_port(nation);
    // The fleet stays where it is on this error, though it has already been marked as changed.
    if (port == -1) return kErrorNoPortForMission;
    move_unit(fleet, port, AREALOC_PORT);
    f.movement_points = 0;
    return kOrderDone;
}

}  // namespace ardensk
