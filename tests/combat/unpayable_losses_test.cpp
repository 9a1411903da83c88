// A side that owes losses but has no factor left to pay them with does not
// hold the battle window's step machine up: what it owes is forgiven. A side
// with factors still removes its losses.
#include <gtest/gtest.h>

#include "combat/combat_step_machine.h"
#include "platform/scripted_seam.h"
#include "support/combat_fixture.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

struct OwedCase {
    int defender_infantry;  ///< the beaten defender's factors left
    int step_after;         ///< the step after a click of the continue button
    int owed_after;         ///< what the defender still owes then
};

void PrintTo(const OwedCase& c, std::ostream* os) { print_fields(os, "defender_infantry", c.defender_infantry); }

class UnpayableLosses : public CombatTest, public ::testing::WithParamInterface<OwedCase> {
protected:
    ScriptedSeam seam;
};

TEST_P(UnpayableLosses, ThePursuitLossStepWaitsOnlyForASideThatCanPay)
{
    const OwedCase c = GetParam();
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    corps(1, kFrance, 0, {{FACTOR_INFANTRY, 6}});
    corps(2, kAustria, 1, {{FACTOR_INFANTRY, c.defender_infantry}});
    b.undecided = 0;
    b.winner = kFrance;
    combat_step = STEP_DEFENDER_PURSUED;
    combat_block.losses_owed[1] = 1;
    EXPECT_EQ(advance_combat_step(kField, 0), c.step_after);
    EXPECT_EQ(combat_block.losses_owed[1], c.owed_after);
}

INSTANTIATE_TEST_SUITE_P(Sides, UnpayableLosses,
                         ::testing::Values(OwedCase{0, STEP_OVER, 0},                 // nothing left: forgiven
                                           OwedCase{4, STEP_DEFENDER_PURSUED, 1}));  // factors left: it picks

}  // namespace
}  // namespace ardensk
