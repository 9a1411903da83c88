// Turning a point of the map into a box, an area and a unit: the counter
// squares of the areas' boxes and their outline polygons, both read from
// the area records; and the reset of the map's selection for a new or
// loaded game. Points are map pixels, x to the right, y downward.
#pragma once

#include "model/areas/area_record.h"

namespace ardensk {

/// Cells of the map window's unit grid that a reset empties (columns 0..9
/// of two rows, cell = column x 2 + row).
inline constexpr int kResetGridCells = 20;

/// Back to "nothing selected" for a new or loaded game: the click point,
/// the selected and previous areas, the selected unit and both action
/// arguments -1, the action mode 0, no list screen, battle slot 0, the path
/// buffer and the first 20 cells of the unit grid empty. The picked box and
/// the previous unit stay as they are.
void reset_map_selection();

/// True when the counter square of box 0..19 of the area holds the point:
/// the square is anchored at the box's position by its lower-left corner,
/// sized by entry 0 of the box sizes for boxes 0..3 and entry 5 for the
/// others, and holds a point strictly inside (its edges are outside). A box
/// without a position holds nothing.
bool counter_square_holds(const AINFO& area, int box, int x, int y);

/// True when the area's outline polygon holds the point by the non-zero
/// winding rule; points on its left and top edges are inside, on its right
/// and bottom edges outside. An outline of fewer than three points holds
/// nothing.
bool outline_holds_point(const AINFO& area, int x, int y);

/// The first of the area's boxes 0..19 whose counter square holds the
/// point, also left in picked_stack_slot; -1 none (also for an area outside
/// 0..849).
int hit_box_of_area(int area, int x, int y);

/// The counter square under the point over the whole map, selecting the
/// unit shown in it where the action mode says so; the search ends after
/// the first area with a hit that counts. Every hit leaves its box in
/// picked_stack_slot and copies unit_selected into previous_unit_selected.
/// Returns the area of the selected unit (the hit's area when no unit is
/// selected or the unit stands off the map); -1 when no hit counts.
/// `button` is the pressed button, passed on and not read.
int hit_box_any_area(int x, int y, int button = 0);

/// The area 0..849 under the point for a press: outside modes 1, 2, 4 and
/// 6 a counting counter square decides first, and with none the selected
/// unit is dropped; then the first used area whose outline holds the point,
/// with its box under the point in picked_stack_slot. -1 none.
int area_at_point(int x, int y, int button = 0);

}  // namespace ardensk
