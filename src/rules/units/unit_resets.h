// Resetting unit counters at the start of a game, a phase and a nation's
// turn, and checking and repairing the unit table after a load.
#pragma once

namespace ardensk {

/// Clears the unit's leader link, cargo list and preset chits; a placed unit
/// remembers its area (a corps: that area's province) as its home. The link
/// of a leader that commanded the unit is not touched.
void reset_unit_links(int unit);

/// reset_unit_links for all 550 slots.
void reset_all_unit_links();

/// The reset at the start of a nation's part of a phase, for the units of
/// the nation and of its free states (fleets only in a naval move phase):
/// forage and supply state cleared, movement points refilled (unless the
/// unit keeps them, move flag 2) with the patron's bonus for a minor's corps,
/// the move flag cleared, the start and moved place set to where it stands
/// and its planned path emptied.
void reset_units_for_turn(int nation);

/// The movement points a minor's corps gains while its patron major
/// controls the minor (never below 0); 0 for any other unit.
int patron_bonus(int unit);

/// Every used unit becomes unplaced (area -1) and unattached: leaders -128,
/// other units -1. The box lists are not touched.
void reset_unit_locations();

/// Keeps every current factor of every used unit between 0 and its maximum.
void normalize_unit_factors();

/// Repairs the unit table after a load: garrisons in a field box go to their
/// city box, placed units missing from their box list are put back (a unit
/// that cannot be shows "ERROR, Could Not Validate Unit %d"), and units off
/// the map that a box list still holds get that place back.
void validate_units();

}  // namespace ardensk
