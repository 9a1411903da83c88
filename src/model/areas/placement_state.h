// Whether units are being put exactly where a caller says: administrative
// moves, the developer dialog and units placed from received files set it
// around their placing calls.
#pragma once

#include <cstdint>

namespace ardensk {

struct PlacementState {
    std::uint8_t forced_placement = 0;  ///< 1 while placements take the box they are given, unchecked; else 0
};

}  // namespace ardensk
