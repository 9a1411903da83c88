// What the fuzz target of received turn files checks of the content stage
// (the records' checks and their trial, past any check of who wrote the
// file): a refused file changes nothing, and an accepted one leaves a game
// the saved-game loader takes, with its values in their ranges.
#pragma once

#include "support/scratch_files.h"

namespace ardensk::fuzz {

// Takes `bytes` as a turn file received on the demo scenario seen from the
// seat of Great Britain, awaiting France's part, and aborts (a finding)
// when the result is none of the reader's codes, a refused file changed
// the store, or an accepted one leaves a unit out of place, a link that is
// no unit, a class not in use, a value outside its range, or a game whose
// save does not load again.
void take_received_turn_file_and_check(Bytes bytes);

}  // namespace ardensk::fuzz
