// Fleets that blockaded a port sailing into it once its city is theirs.
#pragma once

namespace ardensk {

/// Moves the blockading fleets of the area into its port. Least form until
/// the evacuation rules are built: they stay in the blockade box.
void blockade_fleets_enter_port(int area);

}  // namespace ardensk
