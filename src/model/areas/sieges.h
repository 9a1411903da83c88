// Who besieges a city, and from which box. These are the least forms the
// area and unit queries need until the siege rules are built in full.
#pragma once

namespace ardensk {

/// The besieging nation of the area's city, or -1.
int city_besieger(int area);

/// The city box (1 or 3) the besiegers stand in; -1 when there is no siege
/// to speak of.
int besieger_city_box(int area);

/// The city box (1 or 3) of the besieged side: the box the besiegers do
/// not stand in, box 1 when there is no siege. Least form until the siege
/// rules are built.
int garrison_city_box(int area);

/// Every garrison in the area that has not foraged, failed to forage or
/// lived off an enemy depot (supply state 2, 3, 4) is in supply again (1),
/// and marked changed when that changes it.
void set_garrisons_in_supply(int area);

/// Ends the siege of the area when no besieger is left (the flag cleared,
/// the area marked changed); gives the city holder (resolve_area_control).
/// Least form until the siege rules are built.
int recheck_city_control(int area);

}  // namespace ardensk

namespace ardensk {

/// Sets or clears the siege when the unit enters the area: 1 when the unit
/// is at war with the besieger (a siege it may lift), else 0.
int update_siege_on_entry(int unit, int area);

/// Moves the besiegers from their city box into their field box for a
/// battle and records the siege marker.
void lift_siege_for_battle(int area);

}  // namespace ardensk
