// Where a unit can get to with the movement points it has left.
#pragma once

namespace ardensk {

/// Fills the reach table for the unit: per area the movement points it
/// would have left on arriving there, below 0 where it cannot get. 33 when
/// the unit is shut in a besieged city; otherwise -1.
int compute_reachable_areas(int unit);

}  // namespace ardensk
