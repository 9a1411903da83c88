// The computer player's special units: special corps join the plain corps
// they lead, irregular corps cut the enemy's lone depots and supply lines.
#pragma once

namespace ardensk {

/// Places the nation's special corps beside its plain corps and sends its
/// irregular corps against lone enemy depots and the areas that cut their
/// supply; logged.
void ai_assign_special_units(int nation);

/// The first neighbour of the area, in order, that is not the depot area
/// of the depot nation found from it; -1 without such a depot. The first
/// argument is not read.
int ai_neighbour_beside_depot(int nation, int depot_nation, int area);

}  // namespace ardensk
