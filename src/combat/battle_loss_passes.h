// The passes of the loss allocation over a side's units: the owed losses
// are taken troop type by troop type, the type moving on after each pass,
// until nothing is owed or the passes run out.
#pragma once

namespace ardensk {

/// Which of the two allocations runs: they differ in when a loss is a
/// pursuit loss, in the casualty entry and in how the type moves on.
enum class LossAllocation {
    battle_window,   ///< allocate_combat_losses
    computer_round,  ///< allocate_round_losses
};

/// Takes the side's owed losses from its units; the losses owed become 0.
void allocate_side_losses(int area, int slot, int side, LossAllocation kind);

}  // namespace ardensk
