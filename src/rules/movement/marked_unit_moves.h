// Moving a unit to another place with the unit marked for the other
// players, the way the computer player's moves outside a move path are
// sent on.
#pragma once

namespace ardensk {

/// Moves the unit (with its leader) to (area, box) as move_unit does, and
/// marks it changed whether or not the move was done, so that whatever
/// else its caller changed on it travels too. move_unit's result: 1 done,
/// 0 failed (the unit stands where it stood).
int move_and_mark_unit(int unit, int area, int box);

/// A unit standing in a city box (of either side) comes out to the field
/// box of its side (the opposing field box from the opposing city box),
/// marked changed. Nothing for a unit outside a city box.
void bring_out_of_city(int unit);

}  // namespace ardensk
