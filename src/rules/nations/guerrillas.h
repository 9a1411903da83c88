// Guerrillas leaving the map: those of a nation at peace that have nobody
// left to fight, and all of a major power that no enemy invades any longer,
// at the end of its land movement.
#pragma once

namespace ardensk {

/// Every guerrilla unit of the nation standing on the map whose province has
/// no area with a unit hostile to it loses its current infantry and militia
/// factors and goes to the force pool. The number of units sent off; 0 for
/// a nation out of range.
int remove_idle_guerrillas(int nation);

/// For a major power with special rule 1 and no enemy corps on its soil:
/// every guerrilla unit of the nation on the map goes back to the force
/// pool without factors (marked changed), and the headline "%s Removing ALL
/// Guerrilla Units!" is added, also when there was none. How many left; 0
/// when the nation does not qualify.
int remove_all_guerrillas(int nation);

}  // namespace ardensk
