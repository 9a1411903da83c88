// The garrison battles fought when a builds phase starts: in every city
// where garrisons (or city corps) of nations now at war stand together,
// they fight it out before anyone builds.
#pragma once

namespace ardensk {

/// Fights garrison_battle in every area with a city (city size above 0)
/// where find_warring_nation_in_area finds a nation at war with another
/// there; the number of battles fought.
int fight_garrison_battles();

}  // namespace ardensk
