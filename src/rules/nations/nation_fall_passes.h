// The two passes of the falls of nations (capitals, then provinces) and the
// small sums and point changes they share with the handing over of lands.
#pragma once

#include "model/tables/classic_scenario.h"

namespace ardensk {

/// Fixed numbers of the scenario the falls rely on.
inline constexpr int kNationNeverFalls = 32;     ///< never resolved as a falling nation
inline constexpr int kCreatableState63 = kPoland;  ///< a creatable state with its own areas and capital
inline constexpr int kState63FirstArea = kWarsaw;  ///< first of nation 63's own areas 763..765
inline constexpr int kState63LastArea = kKalisz;
inline constexpr int kFreeState76 = 76;          ///< free states created in play that fall back
inline constexpr int kFreeState77 = 77;
inline constexpr int kProvinceFollowingCity = kSouthPrussia;  ///< the city of area 763 follows its controller

/// The capital the falls look at: areas 625, 654 and 696 for nations 31,
/// 34 and 36, else NATION.capital_area; -1 when it is no area in use.
int fall_capital_of(int nation);

/// The nation's land factors in the area: its own field corps and every
/// unit of its own in the city boxes. 0 out of range.
int land_factors_of(int nation, int area);

/// The land factors of the nation's enemies in the area, in the field and
/// in the city. 0 out of range.
int enemy_land_factors_against(int nation, int area);

/// The nation itself when it is a major, else its controlling power; -1 for
/// none.
int major_behind(int nation);

/// The partner of the nation's political status, -1 when none or out of
/// range.
int status_partner_of(int nation);

/// Adds `change` political points to the nation (clamped, marked changed);
/// nothing for a nation out of range.
void change_political_points(int nation, int change);

/// Adds the area's message_buffer as a headline when it is not empty.
void headline_message_buffer();

/// Takes the unit off the map for good: a garrison is emptied, leaves its
/// box list and is deleted; any other unit is emptied into the force pool.
/// Marked changed with its area.
void remove_unit_from_play(int unit);

/// The capital pass: every nation whose capital an enemy holds starts or
/// goes on falling.
void resolve_capital_falls();

/// The province pass: occupied provinces of majors fall in two steps, and
/// kingdoms and free states fall back to the nation they were taken from.
void resolve_province_falls();

}  // namespace ardensk
