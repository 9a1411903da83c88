// Who besieges a city, and from which box; ending sieges that nobody holds
// any longer; the flag a unit's entry sets. A siege is a warring pair facing
// each other across the two city boxes 1 and 3.
#pragma once

namespace ardensk {

/// The siege marker's base: 1000 + the city box the besiegers stood in
/// while they are lifted out for a battle. Below it: no marker.
inline constexpr int kSiegeMarkerBase = 1000;

/// The area's siege marker (slot 0 of its battles); -1 for an area out of
/// range.
int siege_marker(int area);

/// The besieging nation of the area's city, or -1.
int city_besieger(int area);

/// The besieged nation, or -1; clears a stale siege flag (flag set, no
/// warring pair left in the city boxes) and marks the area changed.
int siege_defender(int area);

/// The city box (1 or 3) the besiegers stand in; -1 when there is no siege
/// to speak of.
int besieger_city_box(int area);

/// The city box (1 or 3) of the besieged side: 1 when the besieged nation
/// has most units in box 1, else 3.
int garrison_city_box(int area);

/// 1 when the land factors in the besieged side's city box are below the
/// city's size x 5 - 5, else 0.
int city_box_below_capacity(int area);

/// Every garrison in the area that has not foraged, failed to forage or
/// lived off an enemy depot (supply state 2, 3, 4) is in supply again (1),
/// and marked changed when that changes it.
void set_garrisons_in_supply(int area);

/// Clears the siege flag of the area (every area for -1) where no warring
/// pair is left in the city boxes, marking it changed.
void recheck_siege_flags(int area);

/// Sets or clears the siege when the unit enters the area: 1 when the unit
/// (or, for a fleet, a unit it carries) is at war with the besieger, a
/// siege it may lift; else 0. Naval phases change nothing.
int update_siege_on_entry(int unit, int area);

}  // namespace ardensk
