// The battle exchange file reader under the fuzz targets: the demo scenario
// with a small battle in hand, a valid file of it for the seeds, and the
// check that a refused file changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ardensk::fuzz {

// The area whose slot 0 holds the battle in hand.
inline constexpr int kBattleInHandArea = 0;

// Loads the demo scenario (once; later calls restore it) and puts a battle
// in hand: two units of two nations listed against each other, this game's
// name, turn and sequence, nation 0 the local seat.
void set_up_battle_in_hand();

// A valid battle file of that battle, sent by nation 1 for nation 0.
std::vector<std::uint8_t> battle_file_of_the_battle_in_hand();

// Reads the file at the game path and aborts (a finding) when the result is
// none of the reader's codes or a refused file changed the game's state.
void load_battle_file_and_check(const std::string& path);

// Scans the folder of the battle file at `path` as the map does when it is
// shown, and checks that only battle records, the combat block and the
// units' current factors changed.
void scan_battle_files_and_check(const std::string& path);

}  // namespace ardensk::fuzz
