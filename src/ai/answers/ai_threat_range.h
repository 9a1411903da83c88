// How much enemy strength stands within reach of an area, as the computer
// player weighs it. This is the least form (the enemy land factors in the
// other areas within 375 map pixels), until the computer player's planning
// is built in full.
#pragma once

namespace ardensk {

/// The land factors of the nation's enemies in the areas (other than this
/// one) whose centroids lie within reach of the area's; 0 for an area or
/// nation outside its table.
int ai_friendly_factors_in_range(int nation, int area);

/// Despite its name, the nation's own field land factors in the other
/// areas within distance 600 of the area (below 500 for France); 0 for an
/// area or nation outside its table.
int ai_enemy_factors_in_range(int nation, int area);

/// The land factors of the nation's enemies that threaten the area: those
/// standing in it and in the areas within reach (the least form, until the
/// computer's planning weighs distance and the minors it may use); above 0
/// means threatened, 0 for an area or nation outside its table.
int ai_enemy_land_threat(int nation, int area);

}  // namespace ardensk
