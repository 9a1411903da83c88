// Halting units where they stand, and sending a nation's fleets of one
// area into a port.
#pragma once

namespace ardensk {

/// For the nation's units at (area, box): with `set_flag` they are halted
/// this phase (move flag 1), with `zero_moves` they lose their movement
/// points left. Changed units are marked.
void halt_units_at(int nation, int area, int box, int zero_moves, int set_flag);

/// Moves the nation's fleets standing in the area to the port box of the
/// port area: their number, or minus the unit number of the first fleet
/// whose move failed.
int move_nation_fleets_to_port(int nation, int area, int port_area);

}  // namespace ardensk
