// The shared steps of the computer's landings from the sea: corps embarked
// on a fleet that takes the landing as its order, the fleet's move stack,
// and the sailing of the transports to the sea off the beach.
#pragma once

namespace ardensk {

/// Embarks the corps beside the fleet (ai_load_transport). When nothing is
/// loaded, logs `failure_line` and then `cancel_line`; otherwise logs the
/// factors loaded and gives the fleet `order_area` as its order area. The
/// factors loaded, 0 or less when none.
int ai_load_for_landing(int fleet, int order_area, const char* failure_line, const char* cancel_line);

/// Whether a second transport is sought: while the factors loaded fall
/// short of one and a half times the factors needed.
bool ai_wants_second_transport(int needed, int loaded);

/// Forms the move stack of the fleet's box around the fleet: the fleets
/// with it when it carries transports, only warship fleets when it has none.
void ai_form_fleet_stack(int nation, int fleet);

/// Sails the first transport toward the sea area (two tries), placing it
/// there directly when it does not arrive, and the second transport (or -1)
/// straight there; logs the move toward the landing area and takes the
/// movement of each transport that stands in the sea area.
void ai_sail_transports(int nation, int fleet, int second_fleet, int sea, int landing_area);

}  // namespace ardensk
