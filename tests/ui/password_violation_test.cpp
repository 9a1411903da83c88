/*
 * Runs the listed password outcomes through leave_game_after_password_step with a game in
 * progress, and checks both the answer it returns and whether the game still counts as in
 * progress.
 */
#include <gtest/gtest.h>

#include "games/seat_password.h"
#include "model/store/store.h"
#include "support/context_test.h"
#include "ui/password_violation.h"

namespace ardensk {
namespace {

class AfterPasswordStep : public ContextTest {};

TEST_F(AfterPasswordStep, OnlyAViolationLeavesTheGameForTheMainMenu)
{
    const struct {
        PasswordStepOutcome outcome;
        bool leaves;
    } cases[] = {
        {PasswordStepOutcome::NotAsked, false}, {PasswordStepOutcome::Created, false},
        {PasswordStepOutcome::Declined, false}, {PasswordStepOutcome::Accepted, false},
        {PasswordStepOutcome::Cancelled, false}, {PasswordStepOutcome::Violation, true},
    };
    for (const auto& c : cases) {
        // Set afresh for each case, because a violation clears it and would spoil any case listed
        // after it.
        game_state.in_progress = 1;
        EXPECT_EQ(leave_game_after_password_step(c.outcome), c.leaves) << static_cast<int>(c.outcome);
        // A game left behind is no longer offered for Resume or Save.
        EXPECT_EQ(game_state.in_progress, c.leaves ? 0 : 1) << static_cast<int>(c.outcome);
    }
}

}  // namespace
}  // namespace ardensk
