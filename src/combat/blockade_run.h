// Blockade runs: fleets caught in a port whose blockade box holds an enemy
// fleet must run the blockade to the nearest friendly port, fighting an
// interception battle on the way out.
#pragma once

namespace ardensk {

/// Forces the port's fleets of the area to run the blockade (every caller
/// passes `forced` 1). A port holding only transports loses them to the
/// blockader instead.
void force_blockade_run(int area, int forced);

}  // namespace ardensk
