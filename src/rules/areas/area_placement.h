// Putting a unit into an area box or an off-map place, and taking it out:
// the box it takes is chosen by the relations and enemies there, a battle
// becomes due where opposing units face each other, a siege starts or is
// lifted, and a blockading fleet blockades the port.
#pragma once

#include <cstdint>

#include "model/store/store.h"

namespace ardensk {

/// 1 while placements take the box they are given, unchecked.
inline std::uint8_t& forced_placement = game_context.placement.forced_placement;

/// Forces placements while it lives, for code that puts units exactly where
/// a file or an administrator says; the former setting comes back on every
/// way out.
class ForcedPlacementScope {
public:
    ForcedPlacementScope() : saved_(forced_placement) { forced_placement = 1; }
    ~ForcedPlacementScope() { forced_placement = saved_; }
    ForcedPlacementScope(const ForcedPlacementScope&) = delete;
    ForcedPlacementScope& operator=(const ForcedPlacementScope&) = delete;

private:
    std::uint8_t saved_;  ///< the setting before the scope
};

/// Results of add_to_area.
inline constexpr int kPlacementDone = -1;      ///< placed (or nothing to do)
inline constexpr int kPlacementRefused = 1;    ///< refused
inline constexpr int kPlacementNoSuchBox = 68; ///< the area has no such box
inline constexpr int kPlacementBoxFull = 87;   ///< the box list is full, or the box takes no units

/// True when a unit may stand in box `box` of area `area`: the area is in
/// use, has the box, and the box holds units (the field, city, port and
/// blockade boxes and a sea area's further fleet boxes; never the markers'
/// box). False for a place outside the tables.
bool area_box_holds_units(int area, int box);

/// Puts the unit into area 0..849, in the box choose_area_loc gives for the
/// wanted `box`, or into an off-map place (a COUNTER_LOCATION code; for -2
/// `box` names the carrier, for -8 the captor; below -1000 nothing is done).
/// The unit must stand in no list already. Depots it carries go to the
/// force pool whatever the destination. Sets the area's battle and siege
/// marks on contact and its blockade flag when a blockader lies off the
/// port. -1 when done; 1 refused (no box for it, no carrier, a free slot,
/// an unnamed unit or a number outside the table), 68 the area lacks the
/// box, 87 the box is full or takes no units; nothing is placed then.
/// Everything changed is marked changed.
int add_to_area(int unit, int area, int box);

/// Takes the unit out of the box list of (area, box) and leaves it off the
/// map (area and box -1): the list index it had, -1 when it was not there.
/// The siege of the area ends when no besieger is left, and its garrisons
/// are in supply again.
/// With area -2 the second argument is the carrier: the cargo index it had,
/// -2 when the carrier does not carry it. Any other negative area: the unit
/// number, nothing done.
int remove_from_area(int area, int box_or_carrier, int unit);

}  // namespace ardensk
