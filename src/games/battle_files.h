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

/// Writes the battle [area][slot] for `nation` to act on at `step` into the
/// folder (created when missing): the battle record, the combat block and
/// the dice. 1 written; -1 the battle is not in use; -2 cannot write.
/// Least form: the file carries the records only, without the units.
int write_battle_file(int area, int slot, int nation, int step, const std::string& folder);

/// The nation that acts on the battle after a click moved it from
/// `previous_step` to `step`, when that is the other side; -1 when the same
/// side goes on acting. Least form: attacker steps 0, 2, 5, 7, 9, defender
/// steps 1, 3, 6, 8, 10; every other step has no acting side.
int get_battle_acting_nation(int area, int slot, int previous_step, int step);

}  // namespace ardensk
