// Putting one of a nation's waiting depots on the map, or aboard the
// selected fleet for a sea area. A "DEV" build refuses more places.
#pragma once

namespace ardensk {

/// Error text: the nation has no unplaced or pooled depot.
inline constexpr int kErrorNoDepotToPlace = 84;

/// -1 placed (or loaded aboard the selected fleet); 1 refused; 84 no depot
/// waiting; another positive value: add_to_area's refusal code.
/// Reads the build's version type.
int place_depot(int nation, int area);

/// place_depot as a "DEV" build (dev true) or a "FULL" build would judge it.
int place_depot_as(int nation, int area, bool dev);

}  // namespace ardensk
