// The nation blockading a port.
#pragma once

namespace ardensk {

/// The nation of the first fleet in the blockade box of a port area. With
/// none (also for an area without a port) the area's blockade flag is
/// cleared, the area is marked changed, and the result is -1.
int port_blockader(int area);

/// In a port area, the nation of the first fleet in the port box that the
/// nation is at war with; 0 when none (also without a port).
int find_enemy_fleet_in_port(int nation, int area);

/// The same for the first fleet in the port box the nation is not at war
/// with (its own fleets aside); 0 when none.
int find_neutral_fleet_in_port(int nation, int area);

/// The nation of the first fleet in the blockade box of a port area that
/// the nation is at war with; -1 when none. Least form until the blockade
/// rules are built: loans are not looked through.
int find_port_blockader_at_war(int nation, int area);

}  // namespace ardensk
