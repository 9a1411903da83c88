// The computer's outflank group of a battle side.
#pragma once

namespace ardensk {

/// Forms the side's outflank group of the battle [area][slot]: units move
/// from the side's main list to its outflank list; the tallies follow.
void combat_shift_side_units(int area, int slot, int side);

}  // namespace ardensk
