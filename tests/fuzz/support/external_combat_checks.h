// The external combat results reader under the fuzz targets: a results
// file of the battle in hand for the seeds, and the check that a refused
// file changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ardensk::fuzz {

// A results file of the battle in hand (set_up_battle_in_hand): its
// battle file as the game writes it, with the attacker as winner.
std::vector<std::uint8_t> results_file_of_the_battle_in_hand();

// Reads the results file at the game path for the battle in hand and
// aborts (a finding) when the result is none of the reader's codes or a
// refused file changed the game's state.
void read_external_results_and_check(const std::string& path);

}  // namespace ardensk::fuzz
