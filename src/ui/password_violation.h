// What the windows do once a seat's password step has run. Six wrong
// entries have had the game autosaved; the player then goes back to the
// main menu, and the game in memory is left behind so that the menu offers
// neither Resume nor Save: the game comes back only by loading it, which
// asks for the password again.
#pragma once

#include "games/seat_password.h"

namespace ardensk {

/// True after a violation: the game is marked no longer in progress and
/// the caller hides the map window and shows the main menu. False for any
/// other outcome, which leaves everything as it is.
bool leave_game_after_password_step(PasswordStepOutcome outcome);

/// The same decision for the step the sequencing ran last.
bool leave_game_after_last_password_step();

}  // namespace ardensk
