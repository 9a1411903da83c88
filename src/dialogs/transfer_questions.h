// The transfers of factors into a unit that the map's actions ask for: from
// a nation's force pool, from the ships a port has ready, and from another
// unit at the same place.
#pragma once

namespace ardensk {

/// Least form of the builds and transfers dialog in its pool-to-unit mode:
/// asks the nation's player "Fill <unit> From The Force Pool?" / "Proceed?"
/// and on yes moves factors of every type from the pool into the unit up
/// to its maxima; a unit in a city box takes no more land factors than the
/// city holds (five per city size, less what stands in the box). 1 when
/// any factor moved, else 0 (also for a unit outside the table or a
/// declined question).
int transfer_pool_factors_to_unit(int nation, int unit);

/// Least form of the builds and transfers dialog in its port-to-fleet mode:
/// asks "Take Ships Ready In %s Into %s?" / "Proceed?" and on yes moves the
/// heavy ships, light ships and transports that the port's pool has ready
/// this turn into the fleet, each type up to the fleet's maximum. 1 when
/// any ship moved, else 0 (also for an area or fleet outside its table).
int transfer_port_ships_to_fleet(int nation, int area, int fleet);

/// Least form of the builds and transfers dialog in its unit-to-unit mode:
/// asks "Transfer Factors From %s To %s?" / "Proceed?" and on yes moves the
/// current factors of every type from `from` into `to`, each up to `to`'s
/// maximum and the city's room as above. 1 when any factor moved, else 0 (also for units not in use).
int transfer_unit_factors_to_unit(int nation, int from, int to);

}  // namespace ardensk
