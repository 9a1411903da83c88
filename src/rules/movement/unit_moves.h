// Moving a unit from its place to another with the leader attached to it.
#pragma once

namespace ardensk {

/// Moves a corps, fleet, garrison or depot (with the leader attached to it)
/// from its place to (area, box): 1 done, 0 failed (the unit may then stand
/// in no list). Leaders are left alone with result 1.
int move_unit(int unit, int area, int box);

}  // namespace ardensk
