#include "rules/supply/supply_network.h"

namespace ardensk {

// Least form until the supply network is built.
int get_area_supply_code(int /*nation*/, int /*area*/) { return -1; }

// Least form until the supply network is built.
int find_sea_supply_port(int /*nation*/, int /*area*/) { return -2; }

// Least form until the supply network is built.
int find_supply_port_area(int /*nation*/) { return -1; }

// Least form until the supply network is built.
int find_depot_in_port(int /*area*/) { return -1; }

}  // namespace ardensk

namespace ardensk {

// Least form until the supply network is built.
void clear_supply_network() {}

// Least form until the supply network is built.
void build_supply_network(int /*nation*/) {}

}  // namespace ardensk
