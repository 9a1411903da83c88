// How much of its strength a nation has kept.
#pragma once

namespace ardensk {

/// Percent of the nation's forces of the category (0 land, 1 sea) left
/// against its losses: 100 x forces / (forces + losses), truncated; 100 at
/// full strength, 0 without forces.
int land_strength_percent(int nation, int category);

}  // namespace ardensk
