// The units of a nation waiting off the map to be placed: the reinforcement
// and set-up rules ask for the next one. Insurrection units of Austria
// (nation 6) are held back while no enemy corps stands on its soil.
#pragma once

namespace ardensk {

/// The first insurrection unit of the nation that is unplaced (area -1)
/// and holds infantry or militia, provided enemy corps stand in nation 6's
/// homeland; -1 otherwise.
int find_ready_insurrection_unit(int nation);

/// The first unit of the nation that is unplaced and holds a land factor;
/// for nation 6 -1 as soon as the scan meets an insurrection unit while no
/// enemy corps stands in its homeland.
int find_unplaced_unit(int nation);

}  // namespace ardensk
