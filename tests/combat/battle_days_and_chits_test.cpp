// The six days a battle may last, and the computer's chit for a day, whose
// redraws are bounded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai/answers/ai_chit_picks.h"
#include "combat/combat_round.h"
#include "combat/round_chit_pick.h"
#include "model/queries/dice.h"
#include "rules/units/unit_resets.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// Checks the limits that keep a battle finite: which row of the combat block a day uses, when the
// last day has been fought, and how often the computer may draw a chit. Rows count from 0 and days
// from 1, and a day outside 1 to 6 gives -1, which resolve_combat_round must take as a reason to
// do nothing. The chit tests pass their own draw function to computer_pick_chit, so the outcome
// does not hang on the dice. A preset chit on a unit goes before any draw.
TEST(BattleDays, EveryDayTableRowIsTheDayLessOneWithinSixDays)
{
    const int expected[][2] = {{0, -1}, {1, 0}, {2, 1}, {6, 5}, {7, -1}, {-3, -1}};
    for (const auto& [day, row] : expected) EXPECT_EQ(combat_day_row(day), row) << "day " << day;
}

class BattleDaysTest : public CombatTest {};

TEST_F(BattleDaysTest, ABattleEndsAfterItsSixthDay)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    b.day = 5;
    EXPECT_TRUE(battle_may_fight_another_day(b));
    b.day = 6;
    EXPECT_FALSE(battle_may_fight_another_day(b));
}

TEST_F(BattleDaysTest, ARoundOnADayTheBlockDoesNotKeepChangesNothing)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    fleet(10, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 10}});
    fleet(11, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 10}});
    b.day = 7;
    // Day 7 has no row, so writing a result would land outside the table. The whole block is
    // compared because a stray write could hit any field of it.
    const COMBAT_BLOCK before = combat_block;
    resolve_combat_round(kField, 0, "", "");
    EXPECT_EQ(std::memcmp(&before, &combat_block, sizeof before), 0);
    EXPECT_EQ(b.undecided, 1);
    // The same battle on day 6 does use the last row, index 5, and is over afterwards because no
    // seventh day may follow.
    b.day = 6;
    script_dice({5, 5});  // a 6 for each side
    resolve_combat_round(kField, 0, "", "");
    EXPECT_EQ(combat_block.day_loss_percent[5][0], 25);
    EXPECT_EQ(b.undecided, 0);
}

class ComputerChitTest : public CombatTest {
protected:
    BATTLE& two_corps_battle()
    {
        BATTLE& b = battle(BATTLE_TYPE_FIELD);
        corps(10, kFrance, 0, {{FACTOR_INFANTRY, 8}});
        corps(11, kAustria, 1, {{FACTOR_INFANTRY, 8}});
        b.start_counts[4] = 8;
        b.start_counts[5] = 8;
        return b;
    }
};

TEST_F(ComputerChitTest, DrawsThatNeverSuitFallBackToTheDefaultChitAfterABoundedNumber)
{
    BATTLE& b = two_corps_battle();
    b.day = 2;
    int draws = 0;
    // A draw that is refused each time, since each side has one corps. It counts its calls, which
    // shows that the redraws stop at the limit instead of going on without end.
    const ChitDraw always_outflank = [&draws](int, std::string& name) {
        ++draws;
        name = "Outflank";  // refused with fewer than three units
        return 0;
    };
    EXPECT_EQ(computer_pick_chit(kField, 0, 1, always_outflank), DEFENSE_CHIT_DEFEND);
    EXPECT_EQ(draws, kMostChitDraws);
    EXPECT_EQ(combat_block.defense_chit, DEFENSE_CHIT_DEFEND);
    // Day 2 is row 1 and the defender is side 1. The fallback chit has to be entered here as well
    // as in the block's defense_chit.
    EXPECT_EQ(combat_block.day_chit[1][1], DEFENSE_CHIT_DEFEND);
    EXPECT_EQ(computer_pick_chit(kField, 0, 0, always_outflank), ATTACK_CHIT_ASSAULT);
    EXPECT_EQ(combat_block.attack_chit, ATTACK_CHIT_ASSAULT);
}

TEST_F(ComputerChitTest, ASuitableDrawIsTakenAndAPresetChitComesFirst)
{
    two_corps_battle();
    const ChitDraw cordon = [](int, std::string& name) {
        name = "Cordon";
        return static_cast<int>(DEFENSE_CHIT_CORDON);
    };
    EXPECT_EQ(computer_pick_chit(kField, 0, 1, cordon), DEFENSE_CHIT_CORDON);
    unit_info[11].defense_chit = DEFENSE_CHIT_WITHDRAW;
    EXPECT_EQ(computer_pick_chit(kField, 0, 1, cordon), DEFENSE_CHIT_WITHDRAW);
    // Taking the preset clears it to 255, so the same order is not carried out again on the next
    // day.
    EXPECT_EQ(unit_info[11].defense_chit, 255);
}

TEST_F(ComputerChitTest, APresetOfMinusOneAndAResetUnitBothMeanNoPreset)
{
    two_corps_battle();
    // The field is an unsigned byte, so -1 is stored as 255. Reading it back has to yield -1 and
    // not chit number 255.
    unit_info[11].defense_chit = static_cast<std::uint8_t>(-1);
    EXPECT_EQ(take_preset_chit(kField, 0, 1), -1);
    unit_info[10].attack_chit = ATTACK_CHIT_ASSAULT;
    reset_unit_links(10);
    EXPECT_EQ(unit_info[10].attack_chit, kNoPresetChit);
    EXPECT_EQ(take_preset_chit(kField, 0, 0), -1);
}

// The cases come in pairs around a limit. A defender may outflank with 3 units at ratio 2 but not
// with 2 units or at ratio 3, and an attacker with 3 units may do so at ratio 2 but not at 1.
// Assault passes even with one unit at ratio 0, which suits it as the attacker's fallback.
TEST(ComputerChitRules, RefusedChitsByUnitsAndRatio)
{
    const struct {
        int side;
        const char* name;
        int count, ratio;
        bool refused;
    } cases[] = {
        {1, "Outflank", 2, 2, true},  {1, "Outflank", 3, 2, false}, {1, "Outflank", 3, 3, true},
        {1, "Esc Counter Attack", 5, 3, true}, {1, "Withdraw", 5, 1, true}, {1, "Withdraw", 5, 2, false},
        {0, "Outflank", 3, 1, true},  {0, "Outflank", 3, 2, false}, {0, "Esc Assault", 5, 1, true},
        {0, "Probe", 5, 3, true},     {0, "Probe", 5, 2, false},    {0, "Assault", 1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(computer_chit_refused(c.side, c.name, c.count, c.ratio), c.refused)
            << c.name << " side " << c.side << " count " << c.count << " ratio " << c.ratio;
}

}  // namespace
}  // namespace ardensk
