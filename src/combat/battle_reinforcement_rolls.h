// A computer side's rolls that draw corps from the neighbouring areas into
// its land battle.
#pragma once

namespace ardensk {

/// Side 0 rolls for the attacker of the battle [area][slot], 1 for the
/// defender; one corps of each successful neighbour joins with its leader.
void roll_battle_reinforcements(int area, int slot, int side);

}  // namespace ardensk
