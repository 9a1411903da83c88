// Naval strength within a few steps of an area, as the computer player
// weighs a sea crossing: its own free fleets that can get there, and the
// enemy fleets that can.
#pragma once

namespace ardensk {

/// Steps of a naval route (start included) within which a fleet counts.
inline constexpr int kNavalReachSteps = 7;

/// The nation's own naval strength (nation_naval_strength) in the area and
/// in every other area from which a naval route of 1 to 7 steps joins it;
/// 0 for a nation or area out of range.
int ai_enemy_naval_reach(int nation, int area);

/// The naval strength of the fleets at war with the nation
/// (enemy_naval_strength) in the area and in every area a naval route of 1
/// to 7 steps joins to it; 0 for a nation or area out of range.
int ai_friendly_naval_reach(int nation, int area);

}  // namespace ardensk
