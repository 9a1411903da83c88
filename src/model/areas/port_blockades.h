// The nation blockading a port, whether its blockade holds, and the fleets
// found in and off a port and at sea. A fleet acts for its lender when it
// is lent, else for its nation.
#pragma once

namespace ardensk {

/// The nation of the first fleet in the blockade box of a port area. With
/// none (also for an area without a port) the area's blockade flag is
/// cleared, the area is marked changed, and the result is -1.
int port_blockader(int area);

/// For the blockading nation: -1 when a fleet at war with it lies in the
/// port or a hostile unit faces the blockade box; else 1 when it is not at
/// war with the city's holder (the blockade does not hold), else -1.
int port_blockade_ineffective(int nation, int area);

/// In a port area, the acting nation of the first fleet in the port box
/// that the nation is at war with; -1 when none (also without a port).
int find_enemy_fleet_in_port(int nation, int area);

/// The same for the first fleet in the port box the nation is not at war
/// with (its own fleets aside); -1 when none.
int find_neutral_fleet_in_port(int nation, int area);

/// When a unit hostile to the nation stands in the port area and no unit
/// there is lent by a nation it is not at war with: the acting nation of
/// the first fleet in the blockade box that the nation is at war with; -1
/// otherwise. Asking may hand a lent unit back to its lender.
int find_port_blockader_at_war(int nation, int area);

/// In an area without a port, the acting nation of the first fleet in any
/// box that the nation is at war with; -1 when none.
int find_enemy_fleet_at_sea(int nation, int area);

}  // namespace ardensk
