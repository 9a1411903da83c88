// The numbers of a round: the rounding of losses, the naval die table, the
// limits of the die and of the die modifiers.
#include <gtest/gtest.h>

#include "combat/combat_round.h"
#include "combat/round_rolls.h"
#include "model/context/developer_dice_switches.h"
#include "rules/nations/nation_codes.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

TEST(RoundRounding, HalfUpAtTheFirstDecimal)
{
    const struct {
        int factors, percent, expected;
    } cases[] = {
        {7, 15, 1},   // 1.05: first decimal 0
        {10, 15, 2},  // 1.5
        {3, 15, 0},   // 0.45: first decimal 4
        {10, 25, 3},  // 2.5
        {9, 5, 0},    // 0.45
        {14, 10, 1},  // 1.4
        {16, 10, 2},  // 1.6
        {20, 10, 2},  // 2.0
        {0, 25, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(percent_of_factors(c.factors, c.percent), c.expected) << c.factors << " x " << c.percent << " %";
}

TEST(NavalDieTable, PercentByModifiedDieWithinItsLimits)
{
    const int expected[][2] = {{-1, 5}, {0, 5}, {1, 5}, {2, 10}, {3, 15}, {4, 15}, {5, 20}, {6, 25}, {7, 25}, {9, 25}};
    for (const auto& [die, percent] : expected) EXPECT_EQ(naval_loss_percent(die), percent) << "die " << die;
}

class RoundDieTest : public CombatTest {};

TEST_F(RoundDieTest, TheNavalDieWithItsModifierStaysWithinZeroAndSeven)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    DeveloperDiceSwitches& sw = developer_dice_switches();
    sw.use_die = true;
    const struct {
        const char* dice;
        int modifier, side, die, percent;
    } cases[] = {{"70", 1, 0, 7, 25}, {"07", 1, 1, 7, 25}, {"03", -1, 0, 0, 5}, {"52", -1, 1, 1, 5}, {"44", 1, 0, 5, 20}};
    for (const auto& c : cases) {
        sw.die_text[0] = c.dice[0];
        sw.die_text[1] = c.dice[1];
        b.die_modifier[c.side] = c.modifier;
        int die = -9, percent = -9;
        EXPECT_EQ(roll_combat_die(kField, 0, c.side, die, percent), c.percent) << c.dice;
        EXPECT_EQ(die, c.die) << c.dice;
    }
}

TEST_F(RoundDieTest, AlwaysRollASixServesOnlyTheChosenNation)
{
    battle(BATTLE_TYPE_NAVAL);
    DeveloperDiceSwitches& sw = developer_dice_switches();
    sw.always_roll_six = true;
    sw.nation = kAustria;
    int die = 0, percent = 0;
    roll_combat_die(kField, 0, 1, die, percent);
    EXPECT_EQ(die, 6);
    sw.all_rolls_one = true;  // tested later, so it overrides
    roll_combat_die(kField, 0, 1, die, percent);
    EXPECT_EQ(die, 1);
}

TEST_F(RoundDieTest, NavalModifiersFromHeavyShipsAreKeptWithinOne)
{
    battle(BATTLE_TYPE_NAVAL);
    fleet(10, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 4}});
    fleet(11, kAustria, 1, {{FACTOR_LIGHT_SHIPS, 2}});
    compute_battle_modifiers(kField, 0);
    const BATTLE& b = battles[kField][0];
    EXPECT_EQ(b.die_modifier[0], 1);   // superior, and kept at 1
    EXPECT_EQ(b.die_modifier[1], -1);  // no heavy ships
    EXPECT_EQ(b.side_total[0], 4);
    EXPECT_EQ(b.dominant_type[1], FACTOR_LIGHT_SHIPS);
}

TEST_F(RoundDieTest, SiegesKeepNoModifiers)
{
    battle(BATTLE_TYPE_SIEGE);
    corps(10, kFrance, 0, {{FACTOR_CAVALRY, 8}});
    corps(11, kAustria, 1, {{FACTOR_INFANTRY, 2}});
    compute_battle_modifiers(kField, 0);
    EXPECT_EQ(battles[kField][0].die_modifier[0], 0);
    EXPECT_EQ(battles[kField][0].die_modifier[1], 0);
}

TEST_F(RoundDieTest, TheNavalDominanceBonusIsRecordedOnceHoweverOftenRecomputed)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    scenario.nation(3, "Prussia", NATION_KIND_MAJOR).dominance = 2;
    b.attacker = 3;
    fleet(10, 3, 0, {{FACTOR_HEAVY_SHIPS, 2}});
    fleet(11, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 2}});
    for (int i = 0; i < 4; ++i) compute_battle_modifiers(kField, 0);
    EXPECT_EQ(combat_block.wind_dice[2], 1);
}

TEST_F(RoundDieTest, TheCommandPenaltyLowersTheTacticalRatingNotBelowZero)
{
    battle(BATTLE_TYPE_FIELD);
    for (int id = 10; id < 17; ++id) corps(id, kFrance, 0, {{FACTOR_INFANTRY, 2}});
    const int general = leader(20, kFrance, 0, -1);
    unit_info[general].tactical_rating = 2;
    unit_info[general].tmr = 3;  // 3 x 1 < 7 and 3 x 2 < 7: penalty 2
    int penalty = 0;
    EXPECT_EQ(get_side_ratings(kField, 0, 0, penalty), 0);
    EXPECT_EQ(penalty, -2);
    unit_info[general].tactical_rating = 4;
    EXPECT_EQ(get_side_ratings(kField, 0, 0, penalty), 2);
}

}  // namespace
}  // namespace ardensk
