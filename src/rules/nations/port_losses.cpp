#include "rules/nations/port_losses.h"

namespace ardensk {

// Least form until the port rules are built.
void destroy_ships_building(int /*area*/) {}

}  // namespace ardensk
