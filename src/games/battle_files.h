// The battle exchange files of play by e-mail: a battle between two human
// nations goes back and forth as a file until it is concluded.
#pragma once

#include <string>

namespace ardensk {

/// The combat step at which a fight is over.
inline constexpr int kCombatStepOver = 14;

/// Reads a battle file into the battle record, the combat block and the
/// units, and sets combat_step. With area and slot both -1 `folder_or_path`
/// is the whole path; otherwise the name is made from the folder, the game,
/// the area and the slot. 1 read; -1 cannot open, -2 header, -3 battle
/// record, -4 combat block or a unit record, -5 dice.
/// Least form: no battle file can be opened yet (-1).
int load_battle_file(int area, int slot, const std::string& folder_or_path, int warn);

}  // namespace ardensk
