// Emptying a unit into the force pool.
#pragma once

namespace ardensk {

/// The unit's eight current factors := 0, its area the force pool (-5) and
/// its box -1. No box list is touched: callers take it out of its place
/// first. Nothing for a unit outside the table.
void reset_unit_to_pool(int unit);

}  // namespace ardensk
