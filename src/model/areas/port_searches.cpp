#include "model/areas/port_searches.h"

namespace ardensk {

// Least form until the port searches are built: no port is found.
int find_nearest_controlled_port(int /*nation*/, int /*area*/) { return -1; }

}  // namespace ardensk
