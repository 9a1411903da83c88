// Searches for ports: the nearest port a nation controls.
#pragma once

namespace ardensk {

/// The nearest port area that the nation controls, seen from the area; -1
/// when none.
int find_nearest_controlled_port(int nation, int area);

}  // namespace ardensk
