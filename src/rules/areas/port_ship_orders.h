// Ships ordered in a port: entering them into the port's pool of ships
// being built, recording the order for the other players' machines, and
// scuttling what a port is building.
#pragma once

namespace ardensk {

/// Adds `quantity` ships of the type to the first entry of the port's pool
/// that is free or holds the type at exactly `turn` (a negative quantity
/// there counts as 0 first), records the order as a command and marks the
/// area changed: the entry's index; -1 when no entry is free or the area is
/// not an area number; 0 (nothing done) when the quantity is below 1.
int area_pool_add(int area, int turn, int factor_type, int quantity);

/// Decides who holds the area's city (a change of hands told in a
/// headline) and marks the area changed, as a look at its port list does.
/// An area outside the table changes nothing.
void settle_port_city(int area);

/// 1 when the nation may scuttle the ships building in the area's port:
/// ships are building there and the city's holder is the nation or a
/// nation it controls; else 0.
int may_scuttle_port_ships(int nation, int area);

/// Destroys every ship building in the port and marks the area changed.
void scuttle_port_ships(int area);

}  // namespace ardensk
