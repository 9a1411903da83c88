// Fleets moved between a port box and the blockade box off it.
#pragma once

namespace ardensk {

/// Moves the fleets of the blockade box into the port box. Least form until
/// the relocation of an area's units is built.
void blockade_fleets_enter_port(int area);

/// Moves the fleets of the port box out to the blockade box. Least form
/// until the relocation of an area's units is built.
void port_fleets_to_blockade_box(int area);

}  // namespace ardensk
