// Garrison battles: where garrisons of warring nations stand in one area,
// each rolls 1d10 plus its infantry and militia; the best one stays and the
// others are taken by its nation.
#pragma once

namespace ardensk {

/// Fights the garrison battle of the area and settles who controls it: the
/// result of resolve_area_control (-1 for an area outside).
int garrison_battle(int area);

}  // namespace ardensk
