// The computer's removal of owed losses from a battle side's units in its
// own land rounds and pursuits, and the wiping out of a pursued side.
#pragma once

namespace ardensk {

/// Every factor of the side counts as a pursuit loss and is set to 0.
void eliminate_side_factors(int area, int slot, int side);

/// Removes the side's owed losses of a computer land round; the losses
/// owed become 0.
void allocate_round_losses(int area, int slot, int side);

/// Removes pursuit losses in blocks, the battle window's way; what cannot
/// be placed stays owed. Returns the sides' land strength afterwards.
int allocate_pursuit_losses_by_state(int area, int slot, int side);

/// The same for the computer's battle.
int allocate_pursuit_losses(int area, int slot, int side);

}  // namespace ardensk
