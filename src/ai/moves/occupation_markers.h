// City control and sieges after a nation's land move: the cities its field
// units now hold unopposed change hands, and those whose city box an enemy
// holds are besieged from the other one.
#pragma once

namespace ardensk {

/// After the nation's land move (only in a land-move phase), for every
/// area with a home nation and a city, in area order: where the nation
/// contests the city (its own, or one of a nation it is at war with, holds
/// as free state or conquered, or whose controller or partner it is at war
/// with), no friendly third nation occupies it and its field units face
/// no enemy, the city becomes the nation's while no battle is pending
/// there; where an enemy holds one city box, its field units move into the
/// other and the city is put under siege (siege, siege battle done and
/// battle pending set) unless a siege battle was fought there this phase.
/// Nothing for a number outside 0..99.
void update_occupation_markers(int nation);

}  // namespace ardensk
