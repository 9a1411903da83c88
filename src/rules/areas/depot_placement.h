// Putting one of a nation's waiting depots on the map, or aboard a fleet
// for a sea area. A "DEV" build refuses more places.
#pragma once

namespace ardensk {

/// Error text: the nation has no unplaced or pooled depot.
inline constexpr int kErrorNoDepotToPlace = 84;

/// Places one of the nation's waiting depots in the area; in a sea area it
/// goes aboard `fleet` (a unit carrying ships; -1 none refuses). -1 placed
/// (or loaded aboard); 1 refused; 84 no depot waiting; another positive
/// value: add_to_area's refusal code. Reads the build's version type.
int place_depot(int nation, int area, int fleet);

/// place_depot as a "DEV" build (dev true) or a "FULL" build would judge it.
int place_depot_as(int nation, int area, int fleet, bool dev);

}  // namespace ardensk
