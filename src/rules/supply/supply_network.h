// The depot supply network of the nations.
#pragma once

namespace ardensk {

/// The box a depot of the nation takes in the area by the supply network:
/// 0 or more, or -1 when the network decides nothing. Least form until the
/// supply network is built: always -1.
int get_area_supply_code(int nation, int area);

/// A port area other than the area through which the nation supplies the
/// area by sea; -1 when the area rules sea supply out, -2 when no port
/// qualifies. Least form until the supply network is built: always -2.
int find_sea_supply_port(int nation, int area);

/// The first port area where a depot supplies the nation's fleets. Least
/// form until the supply network is built: always -1.
int find_supply_port_area(int nation);

/// The first depot in city box 3 or 1 of a besieged, unblockaded port.
/// Least form until the supply network is built: always -1.
int find_depot_in_port(int area);

}  // namespace ardensk

namespace ardensk {

/// Empties the supply network tables. Least form until the supply network
/// is built: there are no tables yet, nothing to do.
void clear_supply_network();

/// Fills the supply network of the nation. Least form until the supply
/// network is built: nothing is filled.
void build_supply_network(int nation);

}  // namespace ardensk
