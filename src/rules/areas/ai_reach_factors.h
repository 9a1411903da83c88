// How much of a nation's land forces can reach another nation within this
// turn's movement, as the computer player weighs it before it declares war,
// picks an invasion base or musters an army: the target areas it marks, the
// corps or factors that get there by land, and the integer force ratio its
// planners compare.
#pragma once

namespace ardensk {

/// Distances (map pixels between centroids) within which a corps may count
/// toward a target area: France's and every other nation's.
inline constexpr int kFrenchReachDistance = 450;
inline constexpr int kReachDistance = 350;

/// The signed whole-number ratio of own to enemy factors (negative inputs
/// count as 0): own / enemy when own >= enemy, else -(enemy / own); own
/// when enemy is 0, -enemy when own is 0; 0 for 0 against 0.
int ai_force_ratio(int own, int enemy);

/// Sets every unit's and every area's route mark to -1.
void ai_reset_route_marks();

/// Marks in the target's AI_NATION.area_mask the areas the target controls
/// that have a land neighbour controlled by the nation (or a nation it
/// controls); every other entry 0. The number marked; 0 for a nation out of
/// range.
int ai_mark_controlled_areas(int target, int nation);

/// Marks in the nation's AI_NATION.area_mask the areas whose home nation or
/// controller is the target, or whose home nation the target controls;
/// every other entry 0. The number marked; 0 for a nation out of range.
int ai_mark_nation_areas(int nation, int target);

/// The corps of the nation (or of a nation it controls) that reach one of
/// the target's areas by land this turn (one movement point less in a
/// diplomacy phase), each counted once: pure cavalry, special corps,
/// corps committed to another theatre and corps in areas 111, 121, 416 and
/// 670 are left out. `count` must be non-zero; the count stops when it
/// equals `stop` (-1: never). 0 when nothing reaches or the target has no
/// areas.
int ai_count_reaching_corps(int nation, int target, int count, int stop);

/// The land factors (cavalry included) of the nation's corps that reach
/// the target's home areas this turn, judged as ai_count_reaching_corps
/// does (a diplomacy phase takes a point off) but with a step's margin;
/// -1 for the target nations 63, 76 and 77, without looking at any unit.
int ai_count_reach_factors_dow(int nation, int target, int count, int stop);

/// The land factors (cavalry included) of the nation's corps that can get
/// to one of the target's home areas at all this turn, with no margin; for
/// France against Russia the areas of nation 78 are left out while Russia
/// controls nation 35 and not 78.
int ai_count_reach_factors_war(int nation, int target, int count, int stop);

/// The land factors without cavalry of the nation's corps that reach the
/// target's home areas this turn with a step's margin; a lone corps holding
/// an enemy minor's area stays, and in 1805 so does a corps facing enemy
/// city factors.
int ai_count_reach_factors(int nation, int target, int count, int stop);

}  // namespace ardensk
