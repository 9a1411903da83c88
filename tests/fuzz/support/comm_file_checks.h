// What the fuzz targets of received communication files check of an
// application: a refused file changes nothing, an accepted one leaves every
// unit within the map's tables; and the real turn file their inputs meet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ardensk::fuzz {

// True when `result` is one of the codes the reading of a communication
// file names (comm_file_codes.h).
bool known_comm_result(int result);

// Applies the file at the game path, with the sequence check, to the demo
// scenario seen from the seat of Great Britain in a game by e-mail, and
// aborts (a finding) when the result is none of the reader's codes, a
// refused file changed the store, or an accepted one misplaced a unit.
void apply_comm_file_and_check(const std::string& path);

// France's turn file on the demo scenario, carrying its units, its areas,
// its nation and its seat: made once, by the first call.
const std::vector<std::uint8_t>& demo_turn_file();

}  // namespace ardensk::fuzz
