// The administrator's free moves: a unit put into an area's box without the
// movement rules, and a land unit left at sea zeroed and taken off the map.
// Both are told in the headlines of a game not played at one machine.
#pragma once

namespace ardensk {

/// Puts the unit into the box 0..n of the area (no move for box -1)
/// without the movement rules, and marks it changed. `from` is the area it
/// was picked up in, named in the headline.
void admin_move_unit(int unit, int from, int area, int box);

/// Whether the unit is a land unit (corps, garrison or depot) standing in
/// a sea area, which the administrator may zero and take off the map.
bool admin_land_unit_at_sea(int unit);

/// Zeroes the unit and takes it off the map into the force pool (a
/// garrison's counter is deleted), marked changed; `from` and `area` are
/// named in the headline.
void admin_remove_unit(int unit, int from, int area);

}  // namespace ardensk
