// Guerrilla units leaving the map: a major power that no enemy invades any
// longer takes all its guerrillas off at the end of its land movement.
#pragma once

namespace ardensk {

/// For a major power with special rule 1 and no enemy corps on its soil:
/// every guerrilla unit of the nation on the map goes back to the force
/// pool without factors (marked changed), and the headline "%s Removing ALL
/// Guerrilla Units!" is added, also when there was none. How many left; 0
/// when the nation does not qualify.
int remove_all_guerrillas(int nation);

}  // namespace ardensk
