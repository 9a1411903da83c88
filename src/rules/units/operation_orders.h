// The operation a unit is sent on by the computer player (the nation of its
// theatre, the area it is to reach, the goal's code), its standing orders
// and its movement for the phase, each changed with the unit marked for the
// other players.
#pragma once

namespace ardensk {

/// Sends the unit on an operation: its order target := the theatre's
/// nation, its order area (intercept_mode) := area, its order kind := the
/// goal's code; the unit marked changed. Nothing for a unit number outside
/// the table.
void set_unit_operation(int unit, int target_nation, int area, int kind);

/// The goal's code of the unit's operation := kind (target and area stay),
/// the unit marked changed. Nothing for a unit number outside the table.
void set_unit_operation_kind(int unit, int kind);

/// The area of the unit's operation (a fleet's order area, -1 none) :=
/// area, its target and kind staying; the unit marked changed. Nothing for a
/// unit number outside the table.
void set_unit_operation_area(int unit, int area);

/// Ends the unit's operation: target, area and kind := -1, the unit marked
/// changed. Nothing for a unit number outside the table.
void clear_unit_operation(int unit);

/// The unit's order target := -1 (its area and kind stay), the unit marked
/// changed. Nothing for a unit number outside the table.
void clear_unit_operation_target(int unit);

/// The unit's standing orders := orders (a fleet's mission or interception
/// range, a corps' or garrison's code), the unit marked changed. Nothing for
/// a unit number outside the table.
void set_standing_orders(int unit, int orders);

/// The unit moves no further this phase: movement points := 0, the unit
/// marked changed. Nothing for a unit number outside the table.
void end_unit_movement(int unit);

/// The unit's movement points := its whole allowance, the unit marked
/// changed. Nothing for a unit number outside the table.
void restore_unit_movement(int unit);

}  // namespace ardensk
