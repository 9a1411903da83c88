// The computer's removal of the losses a battle side owes.
#pragma once

namespace ardensk {

/// Removes the side's losses owed from its listed units of the battle
/// [area][slot], troop type by troop type, recording them in the combat
/// block's loss table and the day's casualties; the losses owed become 0.
void allocate_combat_losses(int area, int slot, int side);

}  // namespace ardensk
