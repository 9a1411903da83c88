// Pulling a single unit back out of the area it entered.
#pragma once

namespace ardensk {

/// Sends the unit back the way it came: to the area before the last of its
/// move path, into the box it held there, unless it came aboard a carrier,
/// crossed no proper border or an enemy faces that box; then to a random
/// admissible neighbour, or into its own area's city box when there is
/// none. A fleet in port may be sent out by the computer player's port
/// evacuation instead. A leader commanding it follows. 1 withdrawn, 0 it
/// cannot leave (no movement allowance, nowhere to go, or refused there;
/// it then stays where it stood).
int withdraw_unit_from_area(int unit);

}  // namespace ardensk
