// The blockade flags of all ports recomputed after the fleets have moved.
#pragma once

namespace ardensk {

/// For every area: without a blockader the flag is cleared; with one the
/// port's own fleets go out to meet it and the flag is set, unless the
/// blockade does not hold, when the blockaders enter the port and the flag
/// is cleared again.
void refresh_port_blockades();

}  // namespace ardensk
