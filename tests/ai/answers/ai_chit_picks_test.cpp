// The computer's chits: the die ranges of every nation, France and Turkey,
// "Withdraw" kept out of capitals and walled-in areas, and the presets its
// units carry.
#include <gtest/gtest.h>

#include <string>

#include "ai/answers/ai_chit_picks.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "rules/nations/nation_codes.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

constexpr int kPrussia = 3;
constexpr int kTurkey = 4;

// The constructor adds the two nations these tests need and opens a field battle, so each test
// starts with a battle in place and has only to script the dice, and where needed move Edit_Area
// or add corps.
class ComputerChitPick : public CombatTest {
protected:
    ComputerChitPick()
    {
        scenario.nation(kPrussia, "Prussia", NATION_KIND_MAJOR);
        scenario.nation(kTurkey, "Turkey", NATION_KIND_MAJOR);
        battle(BATTLE_TYPE_FIELD);
    }
};

// Side 0 picks an attack chit and side 1 a defence chit. The same number can mean different chits
// on the two sides: 3 is Echelon in attack and Cordon in defence, so the name is checked as well.
struct RangeCase {
    int nation;
    int side;
    int roll;  ///< the die, 1..10
    int chit;
    const char* name;
};

class ChitRanges : public ComputerChitPick, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ChitRanges, EachRollOfTheDieGivesTheChitOfItsRange)
{
    const RangeCase& c = GetParam();
    // Scripted draws count from 0 and the die from 1, so a roll of 7 is scripted as 6.
    script_dice({c.roll - 1});
    std::string name;
    const int chit = c.side == 0 ? ai_pick_attack_chit(c.nation, name) : ai_pick_defense_chit(c.nation, Edit_Area, name);
    EXPECT_EQ(chit, c.chit);
    EXPECT_EQ(name, c.name);
}

constexpr int kFrenchNation = 0;

// The rows probe the edges of the ranges. In attack a roll of 2 is already Assault for Prussia but
// still Outflank for France, whose listed ranges end one higher. Turkey's Assault reaches up to 5.
// In defence Prussia withdraws on 7 and defends from 8, while Turkey withdraws on both 6 and 7.
INSTANTIATE_TEST_SUITE_P(
    AttackAndDefence, ChitRanges,
    ::testing::Values(RangeCase{kPrussia, 0, 1, 0, "Outflank"}, RangeCase{kPrussia, 0, 2, 1, "Assault"},
                      RangeCase{kPrussia, 0, 3, 1, "Assault"}, RangeCase{kPrussia, 0, 4, 2, "Esc Assault"},
                      RangeCase{kPrussia, 0, 6, 2, "Esc Assault"}, RangeCase{kPrussia, 0, 7, 3, "Echelon"},
                      RangeCase{kPrussia, 0, 8, 3, "Echelon"}, RangeCase{kPrussia, 0, 9, 4, "Probe"},
                      RangeCase{kPrussia, 0, 10, 4, "Probe"},
                      RangeCase{kFrenchNation, 0, 2, 0, "Outflank"}, RangeCase{kFrenchNation, 0, 3, 1, "Assault"},
                      RangeCase{kFrenchNation, 0, 4, 1, "Assault"}, RangeCase{kFrenchNation, 0, 5, 2, "Esc Assault"},
                      RangeCase{kFrenchNation, 0, 7, 2, "Esc Assault"}, RangeCase{kFrenchNation, 0, 8, 3, "Echelon"},
                      RangeCase{kFrenchNation, 0, 9, 3, "Echelon"}, RangeCase{kFrenchNation, 0, 10, 4, "Probe"},
                      RangeCase{kTurkey, 0, 2, 0, "Outflank"}, RangeCase{kTurkey, 0, 5, 1, "Assault"},
                      RangeCase{kTurkey, 0, 6, 2, "Esc Assault"}, RangeCase{kTurkey, 0, 8, 2, "Esc Assault"},
                      RangeCase{kTurkey, 0, 9, 3, "Echelon"}, RangeCase{kTurkey, 0, 10, 4, "Probe"},
                      RangeCase{kPrussia, 1, 1, 0, "Outflank"}, RangeCase{kPrussia, 1, 3, 1, "Counter Attack"},
                      RangeCase{kPrussia, 1, 4, 2, "Esc Counter Attack"}, RangeCase{kPrussia, 1, 6, 3, "Cordon"},
                      RangeCase{kPrussia, 1, 7, 4, "Withdraw"}, RangeCase{kPrussia, 1, 8, 5, "Defend"},
                      RangeCase{kFrenchNation, 1, 7, 4, "Withdraw"}, RangeCase{kTurkey, 1, 1, 0, "Outflank"},
                      RangeCase{kTurkey, 1, 5, 3, "Cordon"}, RangeCase{kTurkey, 1, 6, 4, "Withdraw"},
                      RangeCase{kTurkey, 1, 7, 4, "Withdraw"}, RangeCase{kTurkey, 1, 10, 5, "Defend"}));

// The first roll must be one that means Withdraw for the nation in question, or the second would
// not be taken: 7 for Prussia, 6 for Turkey.
struct WithdrawCase {
    const char* where;
    int nation;
    int withdraw_roll;  ///< the roll that would give "Withdraw"
    int roll_after;
    int chit_after;
};

class NoWithdrawal : public ComputerChitPick, public ::testing::WithParamInterface<WithdrawCase> {};

TEST_P(NoWithdrawal, AWithdrawRollIsRolledAgainWhereThereIsNoWayOut)
{
    const WithdrawCase& c = GetParam();
    const std::string where = c.where;
    if (where == "capital") {
        Edit_Area = kVienna;
    } else {
        // The pass has just two borders, of types 2 and 5, and neither lets a defender out, so the
        // area is walled in without being a capital.
        constexpr int kPass = 43;
        scenario.land_area(kPass, "Pass", kAustria, 3);
        scenario.connect(kPass, kBohemia, 2);
        scenario.connect(kPass, kField, 5);
        Edit_Area = kPass;
    }
    // Two draws are scripted, the refused one and its replacement. For Turkey in the capital, 6
    // gives Withdraw and is thrown away, then 10 gives Defend.
    script_dice({c.withdraw_roll - 1, c.roll_after - 1});
    std::string name;
    EXPECT_EQ(ai_pick_defense_chit(c.nation, Edit_Area, name), c.chit_after);
    EXPECT_NE(name, "Withdraw");
}

INSTANTIATE_TEST_SUITE_P(CapitalsAndObstacles, NoWithdrawal,
                         ::testing::Values(WithdrawCase{"capital", kPrussia, 7, 1, DEFENSE_CHIT_OUTFLANK},
                                           WithdrawCase{"capital", kTurkey, 6, 10, DEFENSE_CHIT_DEFEND},
                                           WithdrawCase{"obstacles", kPrussia, 7, 5, DEFENSE_CHIT_CORDON}));

// The counterpart to the refused rolls: the draw of 6 is a roll of 7, Prussia's Withdraw, and in
// the fixture's own area it stands without a second roll.
TEST_F(ComputerChitPick, AnAreaWithAnOpenBorderLetsTheDefenderWithdraw)
{
    script_dice({6});
    std::string name;
    EXPECT_EQ(ai_pick_defense_chit(kPrussia, Edit_Area, name), DEFENSE_CHIT_WITHDRAW);
}

// Taking a preset also uses it up, so the test sets presets anew between the calls. The last
// argument of take_preset_chit is the side, 1 for the defending Austrians and 0 for the attacking
// French.
TEST_F(ComputerChitPick, TheLastPresetCountsAndALonePresetOfOutflankCountsAsNone)
{
    corps(10, kAustria, 1, {{FACTOR_INFANTRY, 5}});
    corps(11, kAustria, 1, {{FACTOR_INFANTRY, 5}});
    unit_info[10].defense_chit = DEFENSE_CHIT_CORDON;
    unit_info[11].defense_chit = DEFENSE_CHIT_OUTFLANK;
    // Corps 11 comes after corps 10, so its Outflank wins over the Cordon, and both presets are
    // cleared, not just the one returned.
    EXPECT_EQ(take_preset_chit(kField, 0, 1), DEFENSE_CHIT_OUTFLANK);
    EXPECT_EQ(unit_info[10].defense_chit, kNoPresetChit);
    EXPECT_EQ(unit_info[11].defense_chit, kNoPresetChit);

    // Now corps 11 alone carries a preset. Outflank has the value 0, and on its own it is reported
    // as -1, the answer for no preset.
    unit_info[11].defense_chit = DEFENSE_CHIT_OUTFLANK;
    EXPECT_EQ(take_preset_chit(kField, 0, 1), -1);
    EXPECT_EQ(unit_info[11].defense_chit, kNoPresetChit) << "the lone preset is used up all the same";

    corps(12, kFrance, 0, {{FACTOR_INFANTRY, 5}});
    // Both presets are set to show that the side decides which one is read and cleared.
    unit_info[12].attack_chit = ATTACK_CHIT_ECHELON;
    unit_info[12].defense_chit = DEFENSE_CHIT_CORDON;
    EXPECT_EQ(take_preset_chit(kField, 0, 0), ATTACK_CHIT_ECHELON);
    EXPECT_EQ(unit_info[12].defense_chit, DEFENSE_CHIT_CORDON) << "the attacker's units keep their defence presets";
}

}  // namespace
}  // namespace ardensk
