// The computer player's evacuation of a nation's fleets from a port.
#pragma once

namespace ardensk {

/// Sends the nation's fleets out of the port area to safety: 1 when they
/// left, else 0. Least form until the computer player's naval planning is
/// built: the fleets are never sent, 0.
int evacuate_fleets_from_port(int nation, int area);

}  // namespace ardensk
