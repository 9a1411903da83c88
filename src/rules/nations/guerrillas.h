// Guerrillas of a nation that have nobody left to fight: at peace they
// leave the map.
#pragma once

namespace ardensk {

/// Every guerrilla unit of the nation standing on the map whose province has
/// no area with a unit hostile to it loses its current infantry and militia
/// factors and goes to the force pool. The number of units sent off; 0 for
/// a nation out of range.
int remove_idle_guerrillas(int nation);

}  // namespace ardensk
