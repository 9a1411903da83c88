// Putting a unit into an area box or an off-map place, and taking it out.
//
// The plain box-list form: the box choice from relations and enemies, the
// entry rules, the contact marks (battle pending, siege), the blockade flag,
// the unloading of carried depots and the lifting of sieges on removal are
// not done here; a unit goes into the box it is given.
#pragma once

namespace ardensk {

/// Results of add_to_area.
inline constexpr int kPlacementDone = -1;      ///< placed (or nothing to do)
inline constexpr int kPlacementRefused = 1;    ///< refused
inline constexpr int kPlacementNoSuchBox = 68; ///< the area has no such box
inline constexpr int kPlacementBoxFull = 87;   ///< the box list is full, or the box takes no units

/// Puts the unit into box `box` of area 0..849, or into an off-map place
/// (a COUNTER_LOCATION code; for -2 `box` names the carrier, for -8 the
/// captor). -1 when done; 1, 68 or 87 when refused. A free slot or an
/// unnamed unit is left alone with result -1; a unit number outside the
/// table is refused.
int add_to_area(int unit, int area, int box);

/// Takes the unit out of the box list of (area, box) and leaves it off the
/// map (area and box -1): the list index it had, -1 when it was not there.
/// With area -2 the second argument is the carrier: the cargo index it had,
/// -2 when the carrier does not carry it. Any other negative area: the unit
/// number, nothing done.
int remove_from_area(int area, int box_or_carrier, int unit);

}  // namespace ardensk
