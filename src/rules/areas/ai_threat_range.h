// The balance of land forces around an area as the computer player weighs
// it: the enemy land factors within reach, its own field factors within
// reach and its corps behind the area's borders. Pure queries.
#pragma once

namespace ardensk {

/// The threat to the area: the land factors of the nation's enemies in the
/// other areas within reach of it (strictly nearer than 500 map pixels for
/// a nation at war with France, neither France nor one of its satellites,
/// before 1814; nearer than 375 otherwise). While "Use Lille Sea Crossing"
/// is on or missing, areas across the British shore do not count; an area
/// in a minor the nation may campaign in is threatened only from such
/// minors. Prussia and Austria near the end of their enforced peace with
/// France, and Russia at peace with it, count France's field factors
/// nearer than 450 as well. 0 for an area or nation outside its table.
int ai_friendly_factors_in_range(int nation, int area);

/// Despite its name, the nation's own field land factors in the other
/// areas within distance 600 of the area (below 500 for France); 0 for an
/// area or nation outside its table.
int ai_enemy_factors_in_range(int nation, int area);

/// The land factors of the nation's enemies that threaten the area: those
/// within reach of it in the other areas, the same figure as
/// ai_friendly_factors_in_range (an enemy in the area itself does not add);
/// above 0 means threatened, 0 for an area or nation outside its table.
int ai_enemy_land_threat(int nation, int area);

/// The mobile corps (count_friendly_mobile_corps) of the nation, the
/// nations it controls and its allies in the area's neighbours across a
/// border that is not plain; 0 for an area outside its table.
int ai_adjacent_corps_count(int nation, int area);

}  // namespace ardensk
