// Supply by sea: the port through which a nation supplies an area, and the
// first port where a depot supplies its fleets.
#pragma once

namespace ardensk {

/// A port area other than `area` through which the nation supplies the
/// area by sea: one of its own (or held) unblockaded, unbesieged ports not
/// closed by winter, with a fleet of the nation and a depot not bought this
/// turn. -1 when the area itself rules sea supply out (a frozen port, a port
/// closed to the nation, a blockade by another side, or an area or nation
/// out of range); -2 when no port qualifies.
int find_sea_supply_port(int nation, int area);

/// The first area with a port, neither blockaded nor besieged nor closed by
/// winter, where a depot of the nation (or an ally) not bought this turn
/// stands; -1 none.
int find_supply_port_area(int nation);

/// The port qualifies as a depot port of the nation (as find_supply_port_area
/// takes it): open, unbesieged, not frozen, with a depot not bought this turn.
bool is_open_depot_port(int nation, int area);

}  // namespace ardensk
