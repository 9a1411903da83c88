/*
 * Sets a unit's operation, standing orders and movement points in the unit table. Each setter
 * ignores a number outside the table, writes its fields and then marks the unit changed, so
 * callers need no mark of their own.
 */
#include "rules/units/operation_orders.h"

#include <cstdint>

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void set_unit_operation(int unit, int target_nation, int area, int kind)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    u.order_target = target_nation;
    u.intercept_mode = area;
    u.order_kind = kind;
    mark_unit_changed(unit);
}

void set_unit_operation_kind(int unit, int kind)
{
    if (!unit_info.valid_index(unit)) return;
    unit_info[unit].order_kind = kind;
    mark_unit_changed(unit);
}

void set_unit_operation_area(int unit, int area)
{
    if (!unit_info.valid_index(unit)) return;
    unit_info[unit].intercept_mode = area;
    mark_unit_changed(unit);
}

// Goes through the full setter, which brings the index check and the change mark with it.
void clear_unit_operation(int unit) { set_unit_operation(unit, -1, -1, -1); }

void clear_unit_operation_target(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    unit_info[unit].order_target = -1;
    mark_unit_changed(unit);
}

void set_standing_orders(int unit, int orders)
{
    if (!unit_info.valid_index(unit)) return;
    // The field is a signed byte, so only codes from -128 to 127 keep their value.
    unit_info[unit].standing_orders = static_cast<std::int8_t>(orders);
    mark_unit_changed(unit);
}

void end_unit_movement(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    unit_info[unit].movement_points = 0;
    mark_unit_changed(unit);
}

void restore_unit_movement(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    // Copies the allowance rather than adding to it, so repeated calls cannot build up extra
    // points.
    u.movement_points = u.movement;
    mark_unit_changed(unit);
}

}  // namespace ardensk
