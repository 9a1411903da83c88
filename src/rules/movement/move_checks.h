// Whether a unit may step from its area into an adjacent one: the rule set
// behind the reachable areas of the map and the computer player's moves.
#pragma once

namespace ardensk {

/// -1 when the unit may step from its current area into the area;
/// otherwise the number of the error text that says why not: 20 not
/// adjacent, 19 not enough movement points, and the others of the full
/// rules (1, 21, 33, 64, 73, 87, 100).
int check_move_into_area(int area, int unit);

}  // namespace ardensk
