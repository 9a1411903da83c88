// The naval round's decision on the losses owed: fewer losses win, equal
// losses go to the defender, and outside the naval movement phase a narrow
// winner whose own fire was not above its own losses only draws.
#include <gtest/gtest.h>

#include "combat/round_steps.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "theatre_fixture.h"

namespace ardensk {
namespace {

struct DecisionCase {
    int phase_type;
    int owed[2];   ///< losses owed by the attacker and the defender
    int fire[2];   ///< the fire strength each fired with
    int winner;    ///< the nation that wins, kBattleNoWinner for a tie
};

void PrintTo(const DecisionCase& c, std::ostream* os)
{
    print_fields(os, "phase_type", c.phase_type, "owed0", c.owed[0], "owed1", c.owed[1], "fire0", c.fire[0],
                 "fire1", c.fire[1]);
}

class NavalDecision : public TheatreTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(NavalDecision, TheSideOwingFewerLossesWinsUnlessItsFireWasNoMoreThanItsLosses)
{
    const DecisionCase c = GetParam();
    fleet(1, MAJOR_FRANCE, kNorthSea, AREALOC_PORT, 6, 0);
    fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, AREALOC_BLOCKADE, 6, 0);
    BATTLE& b = battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
    set_phase_type(c.phase_type);
    for (int side = 0; side < 2; ++side) {
        combat_block.losses_owed[side] = c.owed[side];
        combat_block.fire_strength[side] = c.fire[side];
    }
    decide_naval_round(kNorthSea, 0);
    EXPECT_EQ(b.winner, c.winner);
    EXPECT_EQ(b.undecided, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavalDecision,
    ::testing::Values(DecisionCase{PHASE_NAVAL_COMBAT, {1, 3}, {1, 6}, kBattleNoWinner},   // fire 1, losses 1: a tie
                      DecisionCase{PHASE_NAVAL_MOVE, {1, 3}, {1, 6}, MAJOR_FRANCE},        // in naval movement it stands
                      DecisionCase{PHASE_NAVAL_COMBAT, {1, 3}, {2, 6}, MAJOR_FRANCE},      // fire above its losses
                      DecisionCase{PHASE_NAVAL_COMBAT, {3, 2}, {6, 2}, kBattleNoWinner},   // the defender alike
                      DecisionCase{PHASE_NAVAL_MOVE, {3, 2}, {6, 2}, MAJOR_GREAT_BRITAIN},
                      DecisionCase{PHASE_NAVAL_COMBAT, {2, 2}, {6, 1}, MAJOR_GREAT_BRITAIN}));  // equal: not narrow

}  // namespace
}  // namespace ardensk
