// The nation blockading a port.
#pragma once

namespace ardensk {

/// The nation of the first fleet in the blockade box of a port area. With
/// none (also for an area without a port) the area's blockade flag is
/// cleared, the area is marked changed, and the result is -1.
int port_blockader(int area);

}  // namespace ardensk
