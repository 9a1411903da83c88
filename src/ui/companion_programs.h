// The companion programs beside the game (a mail program, a compression
// program) in ".\companions". The start-up notes which are there; the play
// by e-mail code that runs them asks here.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

// Looks into ".\companions" again and notes what it holds.
void find_companion_programs();
const CompanionPrograms& companion_programs();

}  // namespace ardensk
