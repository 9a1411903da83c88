#include "rules/supply/depot_sea_access.h"

namespace ardensk {

// Least form until the depot supply network is built: no depot hangs on a port.
int check_depot_sea_access(int /*nation*/, int /*area*/) { return -1; }

// Least form until the depot supply network is built: nothing is removed.
int unload_or_remove_depots(int /*nation*/) { return 0; }

}  // namespace ardensk
