// Depots that reach the sea: whether a nation's depot supply depends on a
// port, and taking those depots off the map when their port is lost.
#pragma once

namespace ardensk {

/// The area when the nation's depot supply there hangs on this port (a
/// depot aboard its fleets or placed in a port); -1 otherwise.
int check_depot_sea_access(int nation, int area);

/// Sends the depots aboard the nation's fleets and its placed port depots
/// to the force pool: the number removed.
int unload_or_remove_depots(int nation);

}  // namespace ardensk
