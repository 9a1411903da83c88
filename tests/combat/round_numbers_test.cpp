// The numbers of a round: the rounding of losses, the naval die table, the
// limits of the die and of the die modifiers.
#include <gtest/gtest.h>

#include "combat/combat_round.h"
#include "combat/round_rolls.h"
#include "model/context/developer_dice_switches.h"
#include "model/queries/dice.h"
#include "model/util/version.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/forage.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// Only the first decimal decides, and there is no rounding in two steps: 3 factors at 15 % make
// 0.45, which gives 0 and is not first turned into 0.5 and then 1.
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
    // The rows for -1 and 9 show that the table limits the die itself, to 5 % at the low end and
    // 25 % at the high end, so a modified die may be passed in as it is.
    const int expected[][2] = {{-1, 5}, {0, 5}, {1, 5}, {2, 10}, {3, 15}, {4, 15}, {5, 20}, {6, 25}, {7, 25}, {9, 25}};
    for (const auto& [die, percent] : expected) EXPECT_EQ(naval_loss_percent(die), percent) << "die " << die;
}

class RoundDieTest : public CombatTest {};

TEST_F(RoundDieTest, TheNavalDieWithItsModifierStaysWithinZeroAndSeven)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    const struct {
        // The modifier is added first and the sum is then kept within 0 and 7. A 6 with +2 makes 8
        // and is held at 7 for 25 %, and a 1 with -2 makes -1 and is held at 0 for 5 %.
        int d6, modifier, side, die, percent;
    } cases[] = {{6, 2, 0, 7, 25}, {6, 2, 1, 7, 25}, {1, -2, 0, 0, 5}, {2, -1, 1, 1, 5}, {4, 1, 0, 5, 20}};
    for (const auto& c : cases) {
        // Scripted dice start at zero, hence one less than the face wanted.
        script_dice({c.d6 - 1});
        b.die_modifier[c.side] = c.modifier;
        // Start values that no roll can give, so an output left unwritten would fail the check.
        int die = -9, percent = -9;
        EXPECT_EQ(roll_combat_die(kField, 0, c.side, die, percent), c.percent) << c.d6 << " " << c.modifier;
        EXPECT_EQ(die, c.die) << c.d6 << " " << c.modifier;
    }
}

TEST_F(RoundDieTest, AlwaysRollASixServesOnlyTheChosenNation)
{
    battle(BATTLE_TYPE_NAVAL);
    DeveloperDiceSwitches& sw = developer_dice_switches();
    sw.always_roll_six = true;
    sw.nation = kAustria;
    int die = 0, percent = 0;
    // Only a developer build reads the switches: elsewhere the die stays
    // the one rolled, a 3.
    script_dice({2});
    roll_combat_die(kField, 0, 1, die, percent);
    EXPECT_EQ(die, is_dev_build() ? 6 : 3);
    sw.all_rolls_one = true;  // tested later, so it overrides
    // The same face is scripted again, so a build that ignores the switches rolls another 3 and
    // not an unscripted die.
    script_dice({2});
    roll_combat_die(kField, 0, 1, die, percent);
    EXPECT_EQ(die, is_dev_build() ? 1 : 3);
}

// Set switches change nothing outside a developer build: each side rolls
// what the dice give, and forage and the systems test read theirs as off.
TEST_F(RoundDieTest, SetSwitchesChangeNoDieOutsideADeveloperBuild)
{
    if (is_dev_build()) GTEST_SKIP() << "a developer build reads the switches";
    battle(BATTLE_TYPE_NAVAL);
    DeveloperDiceSwitches& sw = developer_dice_switches();
    sw = DeveloperDiceSwitches{kAustria, true, true, true, "77", true, true, true};
    for (int side = 0; side < 2; ++side) {
        int die = 0, percent = 0;
        script_dice({1});
        EXPECT_EQ(roll_combat_die(kField, 0, side, die, percent), naval_loss_percent(2)) << side;
        // The scripted 1 is a face of 2, worth 10 %. It differs from the 6 and the 1 that the
        // switches would force.
        EXPECT_EQ(die, 2) << side;
    }
    set_always_forage(true);
    game_context.end_of_phase.systems_test_switch = 1;
    // Both switches were just turned on, yet they read as off. The build is checked when they are
    // read, not when they are set.
    EXPECT_FALSE(always_forage());
    EXPECT_FALSE(systems_test_switch_on());
}

TEST_F(RoundDieTest, NavalModifiersFromHeavyShipsAreKeptWithinOne)
{
    battle(BATTLE_TYPE_NAVAL);
    fleet(10, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 4}});
    fleet(11, kAustria, 1, {{FACTOR_LIGHT_SHIPS, 2}});
    // France has the only heavy ships and Austria has none, so the two modifiers pull in opposite
    // directions and end at the limits of 1 and -1.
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
    // A side of cavalry with four times the factors, so the zeros below do not come from evenly
    // matched sides.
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
    // The attacker is changed before the fleets are placed, so that the dominant nation's ships
    // are the ones on side 0.
    b.attacker = 3;
    fleet(10, 3, 0, {{FACTOR_HEAVY_SHIPS, 2}});
    fleet(11, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 2}});
    // Modifiers may be worked out many times in one battle. A bonus added on each call would stand
    // at 4 here instead of 1.
    for (int i = 0; i < 4; ++i) compute_battle_modifiers(kField, 0);
    EXPECT_EQ(combat_block.wind_dice[2], 1);
}

TEST_F(RoundDieTest, ATrivialCombatOrAFieldBattleWithoutChosenChitsLooksUpNoChitBonus)
{
    // No rules tables here: a chit lookup would report its missing table.
    for (int type : {BATTLE_TYPE_TRIVIAL, BATTLE_TYPE_FIELD}) {
        // A new seam for each battle type keeps the messages of one pass out of the other.
        ScriptedSeam seam;
        battle(type);
        corps(10, kFrance, 0, {{FACTOR_INFANTRY, 4}});
        corps(11, kAustria, 1, {{FACTOR_INFANTRY, 2}});
        // -1 means that no chit was chosen. Without it the field battle would have a chit to look
        // up.
        combat_block.attack_chit = combat_block.defense_chit = -1;
        compute_battle_modifiers(kField, 0);
        for (const auto& shown : seam.messages)
            EXPECT_EQ(shown.text.find("tb_wqm_get_nation_combat_mod"), std::string::npos) << "type " << type;
    }
}

TEST_F(RoundDieTest, TheCommandPenaltyLowersTheTacticalRatingNotBelowZero)
{
    battle(BATTLE_TYPE_FIELD);
    // Seven corps, against a leader who can command 3. The penalty grows by one for each multiple
    // of 3 that falls short of the count: 3 and 6 do, 9 does not, so it is 2. With six corps only
    // the 3 would fall short.
    for (int id = 10; id < 17; ++id) corps(id, kFrance, 0, {{FACTOR_INFANTRY, 2}});
    const int general = leader(20, kFrance, 0, -1);
    unit_info[general].tactical_rating = 2;
    unit_info[general].tmr = 3;  // 3 x 1 < 7 and 3 x 2 < 7: penalty 2
    int penalty = 0;
    EXPECT_EQ(get_side_ratings(kField, 0, 0, penalty), 0);
    // The penalty is handed back as a negative number, separate from the rating it has already
    // lowered: 2 less 2 gives 0 here, and 4 less 2 gives 2 below.
    EXPECT_EQ(penalty, -2);
    unit_info[general].tactical_rating = 4;
    EXPECT_EQ(get_side_ratings(kField, 0, 0, penalty), 2);
}

}  // namespace
}  // namespace ardensk
