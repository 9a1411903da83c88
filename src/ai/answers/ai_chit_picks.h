// The computer's chits for a battle day: a chit preset on one of its units,
// or one drawn by chance.
#pragma once

#include <string>

namespace ardensk {

/// The chit preset on a listed unit of the side (the attack chit for the
/// attacker, the defence chit for the defender), cleared when taken; -1 none.
int take_preset_chit(int area, int slot, int side);

/// The computer's attack chit for the nation, its name into `name`; -1 none.
int ai_pick_attack_chit(int nation, std::string& name);

/// The computer's defence chit for the nation, its name into `name`; -1 none.
int ai_pick_defense_chit(int nation, std::string& name);

}  // namespace ardensk
