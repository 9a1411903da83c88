/*
 * Drops the running game by clearing its in_progress mark when a password step ended in a
 * violation, and reports that to the caller.
 */
#include "ui/password_violation.h"

#include "model/store/store.h"

namespace ardensk {

bool leave_game_after_password_step(PasswordStepOutcome outcome)
{
    if (outcome != PasswordStepOutcome::Violation) return false;
    game_state.in_progress = 0;
    return true;
}

bool leave_game_after_last_password_step()
{
    return leave_game_after_password_step(password_step_outcome());
}

}  // namespace ardensk
