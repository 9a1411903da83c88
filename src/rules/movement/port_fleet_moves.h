// Re-sorting the units of one area into the boxes they now belong in:
// after a change of control, and fleets between a port and the blockade
// box off it.
#pragma once

namespace ardensk {

/// Every unit of the area whose box the placement rules now choose
/// differently moves into that box; each such unit is marked changed.
void relocate_units_in_area(int area);

/// Moves the fleets of the blockade box into the port box; a fleet the port
/// refuses goes into the port box of the area's first sea neighbour. Each
/// is marked changed.
void blockade_fleets_enter_port(int area);

/// Moves the fleets of the port box out to the blockade box; a fleet
/// refused there goes into the port box of the area's first sea neighbour.
/// Each is marked changed.
void port_fleets_to_blockade_box(int area);

}  // namespace ardensk
