// A unit's planned path of movement.
#pragma once

namespace ardensk {

/// Empties the unit's planned path: every entry -1, then entry 0 its
/// current area and box.
void clear_move_path(int unit);

}  // namespace ardensk
