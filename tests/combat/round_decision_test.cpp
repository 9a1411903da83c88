// What a round decides: naval fire by the wind gauge, the breaks of a land
// round, the siege's third round, artillery left alone and the guard rule.
#include <gtest/gtest.h>

#include "combat/combat_round.h"
#include "combat/round_steps.h"
#include "model/queries/dice.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// Sea rounds are resolved whole by resolve_combat_round, so the dice are scripted in the order in
// which the sides fire.
class NavalRoundTest : public CombatTest {};

TEST_F(NavalRoundTest, TheAttackerWithTheGaugeFiresFirstAndEqualLossesGoToTheDefender)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    // The gauge holds the index of the side that has it, and -1 when neither does.
    b.wind_gauge = 0;
    fleet(10, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 10}});
    fleet(11, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 10}});
    // Scripted values start at zero, so a 4 is read as a 5 on the die.
    script_dice({4, 4});  // a 5 for each side: 20 %
    resolve_combat_round(kField, 0, "", "");
    EXPECT_EQ(combat_block.losses_owed[1], 2);    // 20 % of 10
    EXPECT_EQ(combat_block.fire_strength[1], 8);  // the defender fires with what is left
    // The 1.6 rounds up to 2, which makes the losses equal. That tie is what hands the battle to
    // the defender.
    EXPECT_EQ(combat_block.losses_owed[0], 2);    // 20 % of 8 = 1.6
    EXPECT_EQ(b.winner, kAustria);
    EXPECT_EQ(b.undecided, 0);
    EXPECT_EQ(combat_block.day_loss_percent[0][0], 20);
    // Entry 0 is the attacker's first round of the day and entry 3 the defender's.
    EXPECT_EQ(combat_block.day_loss_percent[0][3], 20);
}

TEST_F(NavalRoundTest, FewerLossesWinAndTheLightShipShareFollowsTheMix)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    b.wind_gauge = -1;
    fleet(10, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 10}, {FACTOR_LIGHT_SHIPS, 10}});
    fleet(11, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 6}, {FACTOR_LIGHT_SHIPS, 4}});
    // Without the gauge the defender fires first: a 2 for it (10 % of 10 = 1),
    // then a 6 for the attacker (25 % of 20 = 5).
    script_dice({1, 5});
    resolve_combat_round(kField, 0, "", "");
    EXPECT_EQ(combat_block.losses_owed[0], 1);
    EXPECT_EQ(combat_block.losses_owed[1], 5);
    EXPECT_EQ(b.winner, kFrance);
    EXPECT_EQ(combat_block.light_ship_losses_allowed[1], 2);  // 4 / 10 of 5
    EXPECT_EQ(combat_block.light_ship_losses_allowed[0], 0);  // 10 / 20 of 1, truncated
}

// These tests skip the dice. They set strengths, losses owed and morale by hand and call only the
// decision at the end of a land round, so each outcome depends on the values written here.
class LandDecisionTest : public CombatTest {
protected:
    // Morale and its loss are kept in hundredths. 300 less 50 leaves 250, well above the breaking
    // point, so neither side breaks unless a test changes something.
    int kept_morale[2] = {300, 300};
    int kept_loss[2] = {50, 50};

    // A field battle of infantry that neither side breaks.
    BATTLE& steady_battle(int type = BATTLE_TYPE_FIELD)
    {
        // Each side has 8 factors and owes 1. A test breaks a side by raising what it owes to 8 or
        // by taking its morale to 0.
        BATTLE& b = battle(type);
        corps(10, kFrance, 0, {{FACTOR_INFANTRY, 8}});
        corps(11, kAustria, 1, {{FACTOR_INFANTRY, 8}});
        combat_block.land_strength[0] = combat_block.land_strength[1] = 8;
        combat_block.losses_owed[0] = combat_block.losses_owed[1] = 1;
        return b;
    }

    void decide() { decide_land_round(kField, 0, kept_morale, kept_loss); }
};

TEST_F(LandDecisionTest, ARoundWithoutABreakLeavesTheBattleUndecided)
{
    BATTLE& b = steady_battle();
    decide();
    EXPECT_EQ(b.undecided, 1);
    EXPECT_EQ(b.winner, kBattleNoWinner);
}

// A side breaks when its morale is gone or when it owes all it has. If both break, the one that
// still has factors wins: in the third row the attacker owes 2 of 8 and the defender 8 of 8, so
// France wins. If neither is wiped out, the battle ends without a winner.
TEST_F(LandDecisionTest, BreaksDecideTheBattle)
{
    const struct {
        const char* what;
        int attacker_owed, defender_owed;
        float attacker_morale, defender_morale;
        int winner;
    } cases[] = {
        {"defender's morale gone", 1, 1, 3.0f, 0.0f, kFrance},
        {"attacker owes all it has", 8, 1, 3.0f, 3.0f, kAustria},
        {"both break, the defender wiped out", 2, 8, 0.0f, 0.0f, kFrance},
        {"both break, the attacker wiped out", 8, 2, 0.0f, 0.0f, kAustria},
        {"both break, neither wiped out", 2, 2, 0.0f, 0.0f, kBattleNoWinner},
    };
    for (const auto& c : cases) {
        // The battle is set up afresh for each case, because a decision writes the winner and the
        // morale that the next case would otherwise start from.
        BATTLE& b = steady_battle();
        combat_block.losses_owed[0] = c.attacker_owed;
        combat_block.losses_owed[1] = c.defender_owed;
        b.morale[0] = c.attacker_morale;
        b.morale[1] = c.defender_morale;
        decide();
        EXPECT_EQ(b.undecided, 0) << c.what;
        EXPECT_EQ(b.winner, c.winner) << c.what;
    }
}

TEST_F(LandDecisionTest, AMoraleLossThatLeavesLessThanOneHundredthBreaks)
{
    BATTLE& b = steady_battle();
    kept_morale[1] = 150;
    // 150 less 150 leaves 0 hundredths, so the defender breaks although it owes only 1 of its 8
    // factors.
    kept_loss[1] = 150;
    decide();
    EXPECT_EQ(b.winner, kFrance);
}

TEST_F(LandDecisionTest, ASiegeEndsAfterItsThirdRoundWithTheDefenderWinning)
{
    BATTLE& b = steady_battle(BATTLE_TYPE_SIEGE);
    combat_block.rounds_resolved = 2;
    decide();
    EXPECT_EQ(b.undecided, 1);
    // Neither side is broken at this point. The count of rounds alone ends the siege, and it goes
    // to the defender.
    combat_block.rounds_resolved = 3;
    decide();
    EXPECT_EQ(b.undecided, 0);
    EXPECT_EQ(b.winner, kAustria);
}

TEST_F(LandDecisionTest, ArtilleryAloneLosesAndTwoSidesOfArtilleryTie)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_ARTILLERY, 3}});
    corps(11, kAustria, 1, {{FACTOR_ARTILLERY, 3}});
    combat_block.land_strength[0] = combat_block.land_strength[1] = 3;
    decide();
    // Artillery cannot hold the field by itself. When both sides have nothing else, both lose
    // their morale and nobody wins.
    EXPECT_EQ(b.winner, kBattleNoWinner);
    EXPECT_EQ(b.undecided, 0);
    EXPECT_EQ(b.morale[0], 0.0f);
    EXPECT_EQ(b.morale[1], 0.0f);

    BATTLE& c = steady_battle();
    unit_info[10].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    unit_info[10].factors[FACTOR_ARTILLERY][COUNTER::factor_current] = 4;
    // The infantry was swapped for artillery directly on the counter, so the side's factor sums
    // have to be tallied again before the decision can see a side of artillery alone.
    retally();
    combat_block.land_strength[0] = 4;
    decide();
    EXPECT_EQ(c.winner, kAustria);
    EXPECT_EQ(c.morale[0], 0.0f);
}

// Neither side breaks by its losses here, so a guard sent in alone has failed to win the round.
// Its side loses the battle and its morale drops to 0. If both guards are committed, both sides
// fail in this way and there is no winner.
TEST_F(LandDecisionTest, AGuardCommittedAloneMustWinTheRound)
{
    const struct {
        int attacker_guard, defender_guard, winner;
    } cases[] = {{1, 0, kAustria}, {0, 1, kFrance}, {1, 1, kBattleNoWinner}};
    for (const auto& c : cases) {
        BATTLE& b = steady_battle();
        combat_block.guard_commitment[0] = c.attacker_guard;
        combat_block.guard_commitment[1] = c.defender_guard;
        decide();
        EXPECT_EQ(b.undecided, 0);
        EXPECT_EQ(b.winner, c.winner);
        if (c.attacker_guard != 0) {
            EXPECT_EQ(b.morale[0], 0.0f);
        }
        if (c.defender_guard != 0) {
            EXPECT_EQ(b.morale[1], 0.0f);
        }
    }
}

TEST_F(LandDecisionTest, ABrokenSideWithFactorsBeyondItsLossesOwesACavalryFactorEitherWay)
{
    // The side that breaks on its morale has only artillery, so the round
    // ends on artillery alone and keeps what the break set.
    for (int side = 0; side < 2; ++side) {
        BATTLE& b = battle(BATTLE_TYPE_FIELD);
        // Clears the cavalry factor left owing by the first pass, so the second starts with none
        // due on either side.
        combat_block = COMBAT_BLOCK{};
        corps(10, kFrance, 0, {{side == 0 ? FACTOR_ARTILLERY : FACTOR_INFANTRY, 4}});
        corps(11, kAustria, 1, {{side == 1 ? FACTOR_ARTILLERY : FACTOR_INFANTRY, 4}});
        combat_block.land_strength[0] = combat_block.land_strength[1] = 4;
        combat_block.losses_owed[0] = combat_block.losses_owed[1] = 1;
        b.morale[side] = 0.0f;
        decide();
        EXPECT_EQ(b.winner, side == 0 ? kAustria : kFrance) << "side " << side;
        // The broken side owes 1 of its 4 factors, so it has some beyond its losses. That is when
        // the extra factor falls due, even though this side has no cavalry.
        EXPECT_EQ(combat_block.cavalry_loss_due[side], 1) << "side " << side;
    }
}

TEST_F(LandDecisionTest, TheBeatenSideWithCavalryAndNoMoraleOwesACavalryFactor)
{
    BATTLE& b = steady_battle();
    // Added beside the 8 infantry, so the beaten side has cavalry to give. The winner owes nothing
    // extra.
    unit_info[11].factors[FACTOR_CAVALRY][COUNTER::factor_current] = 2;
    retally();
    b.morale[1] = 0.0f;
    decide();
    EXPECT_EQ(b.winner, kFrance);
    EXPECT_EQ(combat_block.cavalry_loss_due[1], 1);
    EXPECT_EQ(combat_block.cavalry_loss_due[0], 0);
}

}  // namespace
}  // namespace ardensk
