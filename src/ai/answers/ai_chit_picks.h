// The computer's chits for a battle day: a chit preset on one of its units,
// or one drawn by a ten-sided die against fixed ranges, one range per chit,
// with ranges of their own for France (attack) and Turkey (both).
#pragma once

#include <string>

namespace ardensk {

/// The chit preset on the units of the side's main list (the attack chit
/// for side 0, the defence chit for side 1), -1 none. Every preset found is
/// cleared; the preset of the last such unit in unit order is the result,
/// except that a lone preset of chit 0 ("Outflank") counts as none.
int take_preset_chit(int area, int slot, int side);

/// The computer's attack chit 0..4 for the nation, drawn by one roll of a
/// ten-sided die; its name ("Outflank" .. "Probe") into `name`.
int ai_pick_attack_chit(int nation, std::string& name);

/// The computer's defence chit 0..5 for the nation defending in `area`, its
/// name ("Outflank" .. "Defend") into `name`. "Withdraw" is never drawn
/// when the area is a capital or every border of it is an obstacle; such a
/// roll is rolled again (an area that is none excludes nothing).
int ai_pick_defense_chit(int nation, int area, std::string& name);

}  // namespace ardensk
