// Where the special units may go: Cossacks and feudal units in their home
// provinces, Freikorps in their home areas, insurrection units on their
// own nation's soil.
#pragma once

namespace ardensk {

/// Error texts shown on the map's status line when a special unit is
/// refused.
inline constexpr int kErrorFreikorpsCityHostile = 33;  ///< a hostile unit holds a city box
inline constexpr int kErrorSpecialUnitHomeHeld = 70;   ///< the home is not the unit's or holds an enemy

/// -1 allowed; 1 refused (not a home of the unit); 33 or 70 refused with
/// that error text. Any other unit: -1.
int check_special_unit_area(int unit, int area);

/// 1 when an area of the unit's first home province, while its nation
/// controls that province, admits the unit (check_special_unit_area); else 0.
int special_unit_home_available(int unit);

}  // namespace ardensk
