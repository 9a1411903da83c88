// What a step from one area into an adjacent one costs in movement points,
// with the winter costs, and what the route in the path buffer costs.
#pragma once

namespace ardensk {

/// Movement points for the nation to step from one area into an adjacent
/// one: 0 for the same area or for -2 (aboard) on either side; -1 when the
/// step is impossible (not adjacent, sea to land other than through a
/// port, an area out of range). Difficult borders cost one more into enemy
/// corps, straits one more (two into the second winter zone in winter with
/// winter movement on); winter makes mountains dearer and marshes cheaper.
int move_cost(int nation, int from, int to);

/// The cost of the route in the path buffer for the nation: the sum of the
/// steps between consecutive used entries, impossible steps not counted.
int path_cost(int nation);

}  // namespace ardensk
