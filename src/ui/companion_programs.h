// The companion programs beside the game (a mail program, a compression
// program) in ".\companions". The start-up notes which are there; the play
// by e-mail code that runs them asks here.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

// Looks into ".\companions" again and notes what it holds, and which of
// the two companions (kMailCompanionName, kZipCompanionName) are there.
void find_companion_programs();
const CompanionPrograms& companion_programs();

// Called each time the options dialog is shown: adds the switches
// "Integrated Email" and "Integrated Compression" (off) while their
// companion is there and the options table lacks them, and removes each
// whose companion is missing.
void update_companion_options();

}  // namespace ardensk
