// The combat rules that work over the battle window's lists: the outflank
// group merged back into the main group on the layout and in the record,
// the halt of the units a side's main list shows, and the window's log list
// with its bound and hint.
#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.h"
#include "combat/battle_conclusion.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "model/session/screen_layouts.h"

namespace ardensk::battle_test {
namespace {

class BattleWindowLists : public BattleFixture {
protected:
    BattleWindowLists()
    {
        b = &open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
        for (int id = 30; id < 36; ++id) unit(id, id < 33 ? kFrance : kBritain, kCorpsClass, kLorraine, id < 33 ? 2 : 0,
                                              {{FACTOR_INFANTRY, 3}});
    }

    // The land battle layout with `main` controls of the side's main list
    // and two of its outflank list, shown by the battle window.
    SCREEN& land_layout(int side, int main)
    {
        SCREEN& screen = battle_window(5);
        set_text(screen.name, "wqmlcombat");
        const char* main_name = side == 0 ? "Aunits" : "Dunits";
        for (int c = 0; c < main; ++c) set_text(screen.control_name[c], main_name);
        set_text(screen.control_name[main], side == 0 ? "AOunits" : "DOunits");
        set_text(screen.control_name[main + 1], side == 0 ? "AOunits" : "DOunits");
        set_text(screen.control_name[main + 2], side == 0 ? "Aleader" : "Dleader");
        return screen;
    }

    // The unit in the side's outflank group, on the layout and in the record.
    void outflank(int side, int unit)
    {
        b->units[side][unit] = get_unit_size_class(unit);
        b->outflank_units[side][unit] = get_unit_size_class(unit);
        screen_add_unit(unit, "wqmlcombat", side == 0 ? "AOunits" : "DOunits");
    }

    BATTLE* b = nullptr;
};

TEST_F(BattleWindowLists, TheOutflankGroupRejoinsTheMainListOnTheLayoutAndInTheRecord)
{
    SCREEN& screen = land_layout(0, 3);
    list(*b, 0, 30);
    screen_add_unit(30, "wqmlcombat", "Aunits");
    outflank(0, 31);
    outflank(0, 32);
    screen.control_unit[1][4] = screen.control_unit[0][4];  // the second on the list's second page
    screen.control_unit[0][4] = -1;
    b->outflank_units[1][33] = 1;  // the other side's group stays

    EXPECT_EQ(merge_outflank_group(kLorraine, 0, 0), 1);
    screen_select("wqmlcombat");
    EXPECT_EQ(screen_count_units("AOunits"), 0);
    for (int unit : {30, 31, 32}) {
        EXPECT_EQ(screen_find_unit_control(unit), "Aunits") << unit;
        EXPECT_EQ(b->outflank_units[0][unit], -1) << unit;
        EXPECT_EQ(b->units[0][unit], get_unit_size_class(unit)) << unit;
    }
    EXPECT_EQ(b->outflank_units[1][33], 1);
    tally_battle_side_factors(kLorraine, 0);
    EXPECT_EQ(b->tally[0][0][FACTOR_INFANTRY], 9);
    EXPECT_EQ(b->tally[0][1][FACTOR_INFANTRY], 0);
}

TEST_F(BattleWindowLists, AUnitTheFullMainListCannotTakeStaysInTheOutflankGroup)
{
    land_layout(1, 1);
    list(*b, 1, 33);
    screen_add_unit(33, "wqmlcombat", "Dunits");
    for (int layer = 1; layer < kScreenLayers; ++layer) screens[5].control_unit[layer][0] = 35;
    outflank(1, 34);
    EXPECT_EQ(merge_outflank_group(kLorraine, 0, 1), 1);
    screen_select("wqmlcombat");
    EXPECT_EQ(screen_find_unit_control(34), "DOunits") << "nothing vanishes from the battle";
    EXPECT_NE(b->outflank_units[1][34], -1);
}

TEST_F(BattleWindowLists, WithoutTheLandLayoutOnlyTheRecordsGroupIsMerged)
{
    // A group formed in the record alone, as the computer forms it.
    b->outflank_units[0][31] = 2;
    b->outflank_units[0][32] = 1;
    list(*b, 0, 32);
    EXPECT_EQ(merge_outflank_group(kLorraine, 0, 0), 0) << "no layout \"wqmlcombat\"";
    EXPECT_EQ(b->units[0][31], 2);
    EXPECT_EQ(b->units[0][32], get_unit_size_class(32));
    EXPECT_EQ(b->outflank_units[0][31], -1);
    EXPECT_EQ(b->outflank_units[0][32], -1);
}

TEST_F(BattleWindowLists, TheUnitsOfTheSidesMainListStopOnEveryPage)
{
    SCREEN& screen = land_layout(1, 2);
    for (int unit : {33, 34, 35}) list(*b, 1, unit);
    screen.control_unit[0][0] = 33;
    screen.control_unit[2][1] = 34;  // on the list's last page
    screen.control_unit[0][4] = 35;  // the side's leader control
    for (int unit : {33, 34, 35}) unit_info[unit].movement_points = 4;
    halt_side_units(kLorraine, 0, 1);
    EXPECT_EQ(unit_info[33].movement_points, 0);
    EXPECT_EQ(unit_info[33].move_flag, 1);
    EXPECT_EQ(unit_info[34].movement_points, 0);
    EXPECT_EQ(unit_info[34].move_flag, 1);
    EXPECT_EQ(unit_info[35].movement_points, 4) << "only the main list";
    EXPECT_EQ(unit_info[35].move_flag, 0);
}

TEST_F(BattleWindowLists, ALayoutShowingNoneOfTheSidesUnitsStopsItsListedUnits)
{
    SCREEN& screen = land_layout(1, 2);
    screen.control_unit[0][0] = 30;  // a unit of another battle, left on the layout
    list(*b, 1, 33);
    unit_info[30].movement_points = unit_info[33].movement_points = 4;
    halt_side_units(kLorraine, 0, 1);
    EXPECT_EQ(unit_info[30].movement_points, 4);
    EXPECT_EQ(unit_info[33].movement_points, 0);
    EXPECT_EQ(unit_info[33].move_flag, 1);
}

TEST_F(BattleWindowLists, TheLogListShowsTheNewestLineOnTopAsItsHintAndKeepsTheNewestHundred)
{
    EXPECT_TRUE(battle_log_list().empty());
    add_battle_log_line("R1: France Lost: 1 Infantry");
    add_battle_log_line("R1: Great Britain Lost No Forces.");
    ASSERT_EQ(battle_log_list().size(), 2u);
    EXPECT_EQ(battle_log_list()[0], "R1: Great Britain Lost No Forces.");
    EXPECT_EQ(battle_log_hint(), "R1: Great Britain Lost No Forces.");
    EXPECT_EQ(combat_block.battle_log[0][0], '\0') << "the combat block's log is append_battle_log's";

    pick_battle_log_line(1);
    EXPECT_EQ(battle_log_hint(), "R1: France Lost: 1 Infantry") << "a clicked line is the hint";
    pick_battle_log_line(2);
    pick_battle_log_line(-1);
    EXPECT_EQ(battle_log_hint(), "R1: France Lost: 1 Infantry") << "rows outside the list change nothing";

    clear_battle_log_list();
    for (int n = 1; n <= kBattleLogLines + 1; ++n) add_battle_log_line("line " + std::to_string(n));
    ASSERT_EQ(battle_log_list().size(), static_cast<std::size_t>(kBattleLogLines));
    EXPECT_EQ(battle_log_list().front(), "line 101");
    EXPECT_EQ(battle_log_list().back(), "line 2") << "the oldest line leaves at the bottom";
    clear_battle_log_list();
    EXPECT_TRUE(battle_log_list().empty());
    EXPECT_TRUE(battle_log_hint().empty());
}

TEST_F(BattleWindowLists, ARoundsLossesGoToTheLogAndTheTopOfTheList)
{
    b->day = 1;
    b->round = 1;
    list(*b, 0, 30);
    add_battle_log_line("an earlier line");
    report_round_losses(kLorraine, 0, 0, 0);
    ASSERT_EQ(battle_log_list().size(), 2u);
    EXPECT_EQ(battle_log_list()[0], "R1: France Lost No Forces.");
    EXPECT_STREQ(combat_block.battle_log[0], "R1: France Lost No Forces.");
}

}  // namespace
}  // namespace ardensk::battle_test
