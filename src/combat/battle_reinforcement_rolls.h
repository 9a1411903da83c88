// A computer side's rolls that draw corps from the neighbouring areas into
// its land battle: a leader there rolls for its area, or each unit rolls
// for itself, and the computer's level adds to every roll.
#pragma once

namespace ardensk {

/// Side 0 rolls for the attacker of the battle [area][slot], 1 for the
/// defender; one corps of each successful neighbour joins with its leader
/// (into the side's list of the battle window's layout, and box 2 for the
/// attacker or box 0 for the defender of the battle's area). The rolls go
/// to the developer log, each corps that comes to the battle's log and
/// the headlines. The units that succeeded stay marked in unit_marks. The
/// side's corps count, the tallies and the modifiers are recounted in any
/// case; nothing for a battle or side outside.
void roll_battle_reinforcements(int area, int slot, int side);

}  // namespace ardensk
