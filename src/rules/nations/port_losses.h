// What a nation loses with a port that falls to an enemy.
#pragma once

namespace ardensk {

/// When the area's port has ships building or finished in its pool, the
/// heavy ships, light ships and transports there are destroyed (the pool
/// entries emptied, the area marked changed) with the headline "All Ships
/// Being Built In %s Destroyed!". Nothing for an area out of range.
void destroy_ships_building(int area);

/// Destroys the ships building in every port of the nation, as a fallen
/// nation loses them. Least form: nothing is destroyed yet.
void destroy_ships_in_nation_ports(int nation);

/// Fleets in ports that their nation may no longer use put to sea, as after
/// a land phase in which ports changed hands. Least form: nothing moves yet.
void evacuate_fleets_from_lost_ports();

}  // namespace ardensk
