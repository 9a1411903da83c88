// Guard commitment: in a field battle a side may commit its guard, which
// costs guard factors by the "guardcommit" table. Side 0 is the attacker,
// side 1 the defender.
#pragma once

#include <string>

namespace ardensk {

/// The commitments the battle window offers the side: 0 none, 1 the guard
/// in support only, 2 all in.
int guard_commitment_level(int area, int slot, int side);

/// Commits the side's guard: sets the commitment and the guard left, pays
/// the cost from the guard factors of its main group (a factor off the
/// side's fire and land strength each), and returns the text the side's
/// label shows. Nothing and an empty text for a battle or side outside.
std::string commit_guard(int area, int slot, int side, int commitment);

}  // namespace ardensk
