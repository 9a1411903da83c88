// A game on the demo data started with only the listed majors human and the
// map window shown at the first phase a person plays.
#pragma once

#include <vector>

namespace ardensk {
class TMap;
}

namespace ardensk::test {

// The shell's map window with the game begun, shown and drawn; nullptr
// (with a test failure) when the start is refused.
TMap* start_map_with_humans(const std::vector<int>& humans);

}  // namespace ardensk::test
