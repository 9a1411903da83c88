// The areas a unit can reach this turn, filled into the reach table that
// the map outlines and that bounds a selected unit's path, and the drawing
// of a random neighbour a unit may be sent into.
#pragma once

namespace ardensk {

/// Result of compute_reachable_areas for a unit shut in a besieged city.
inline constexpr int kReachShutInCity = 33;

/// Fills the reach table for the unit: per area the movement points it
/// would have left on arriving there, spreading from its own area step by
/// step through the areas it may enter (-1 where it cannot get; an area
/// keeps the first value it gets). 33 when the unit stands in a besieged
/// city's box 1 and the besieger is at war with its side and lender (only
/// its own area is filled); otherwise -1, also for a unit out of range or
/// off the map (the table is then cleared). The unit's area, box and
/// movement points are as before afterwards.
int compute_reachable_areas(int unit);

/// A neighbour of the area the unit may be sent into, drawn at random among
/// those of its kind (land or sea) where no enemy faces it and whose land
/// is the unit's own, conquered, allied, a free state or at war with it;
/// -1 when none or when the unit or area is out of range.
int random_entry_neighbour(int area, int unit);

}  // namespace ardensk
