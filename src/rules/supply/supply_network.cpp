#include "rules/supply/supply_network.h"

namespace ardensk {

// Least form until the supply network is built.
int get_area_supply_code(int /*nation*/, int /*area*/) { return -1; }

}  // namespace ardensk
