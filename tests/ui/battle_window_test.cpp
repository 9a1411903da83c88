// The battle window on the demo game: a field battle at Paris set up from
// code, shown at its opening step, through a casualty pick and its undo by
// clicks, and at its end; and the same battle fought to its end through the
// window's lists, buttons and field clicks by two players at one machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle_window_player.h"
#include "combat/battle_lists.h"
#include "combat/battle_picks.h"
#include "combat/battle_record_leaders.h"
#include "combat/battle_window_input.h"
#include "combat/combat_step_machine.h"
#include "combat/forms/battle_window.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "demo_land_move.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "model/util/version.h"
#include "paris_battle_fixture.h"
#include "platform/scripted_seam.h"
#include "rules/units/leaders.h"
#include "support/battle_days.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "ui/forms/developer_dialog_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Drives the battle window over one battle at Paris and compares what it shows with the state the
// program shares between window and rules. That state is global: combat_step, combat_block, the
// record in battles, and the screen layout whose named lists, such as Aunits and Dunits, hold the
// units. Some tests write this state by hand and have the window show it, others let clicks move
// the battle on, and the fixtures derived from this one prepare extra units before a window is
// opened. In the arrays side 0 is the attacker and side 1 the defender, and -1 stands for no unit
// or no entry.
class BattleWindow : public test::ParisBattleTest {};

// Jumps through the battle instead of playing it: for steps 2, 5 and 14 the test sets the shared
// state by hand and then has the window show that step. FormCloseQuery is asked at both ends,
// false at the opening step and true once the battle has a winner.
TEST_F(BattleWindow, OpensOnTheAttackersChitAndEndsWithTheResult)
{
    ScriptedSeam seam;
    Tcombatscr window;
    show_battle(window);
    EXPECT_FALSE(window.ComboBox1->isHidden());
    EXPECT_TRUE(window.ComboBox2->isHidden());
    EXPECT_FALSE(window.FormCloseQuery());
    EXPECT_FALSE(window.close()) << "the window stays open before the battle is over";
    EXPECT_TRUE(window.isVisible());

    // The attacker forms its outflanking group: a click picks a unit, a
    // double click sends it to the group and another brings it back.
    combat_step = 2;
    // The step goes into the global combat_step and into the call as well, so that code reading
    // either one sees the same step.
    window.show_combat_step(2);
    {
        const SCREEN& layout = screens[active_screen];
        const int first = screen_control_index("Aunits");
        ASSERT_NE(first, -1);
        // Remembers which unit stands in the first Aunits control before any click, because the
        // double click takes it out of that control and the later checks follow the unit, not the
        // place.
        const int moving = layout.control_unit[0][first];
        // Four pixels in from the control's position, so that the click lands inside the control
        // and not on its edge.
        const int x = layout.control_pos[first].x + 4;
        const int y = layout.control_pos[first].y + 4;
        ASSERT_TRUE(test::press_field(window, x, y));
        ASSERT_EQ(combat_block.picked_unit, moving);
        ASSERT_TRUE(test::double_click_field(window, x, y));
        EXPECT_EQ(screen_find_unit_control(moving), "AOunits");
        EXPECT_NE(battles[test::kDemoParis][0].outflank_units[0][moving], -1);
        // The unit now stands in another list, so its place has to be looked up again; x and y
        // still point at the old Aunits control. The same lookup is needed after each further
        // move.
        int gx = 0, gy = 0;
        ASSERT_TRUE(test::unit_point(moving, gx, gy)) << "the unit shows in its group";
        ASSERT_TRUE(test::double_click_field(window, gx, gy));
        EXPECT_EQ(screen_find_unit_control(moving), "Aunits");
        EXPECT_EQ(battles[test::kDemoParis][0].outflank_units[0][moving], -1);
        ASSERT_TRUE(test::unit_point(moving, gx, gy));
        ASSERT_TRUE(test::double_click_field(window, gx, gy));
        // Back in the group, the group is merged into the main list again
        // (as after a break or at a day's end): the window lists it there.
        ASSERT_EQ(screen_find_unit_control(moving), "AOunits");
        EXPECT_EQ(merge_outflank_group(test::kDemoParis, 0, 0), 1);
        // The merge works on the battle's record, so the step is shown again before the lists are
        // read. The checks then cover both: the unit is back in Aunits, gone from outflank_units
        // and still entered in units.
        window.show_combat_step(2);
        EXPECT_EQ(screen_find_unit_control(moving), "Aunits");
        EXPECT_EQ(screen_count_units("AOunits"), 0);
        EXPECT_EQ(battles[test::kDemoParis][0].outflank_units[0][moving], -1);
        EXPECT_NE(battles[test::kDemoParis][0].units[0][moving], -1);
        // Leaves no unit picked before the loss step. The unit clicked there may be this same one,
        // and a leftover pick would make the check after the first click pass without proof.
        combat_block.picked_unit = -1;
    }

    // The attacker's loss step: a first click picks a unit, a second takes a
    // factor, a right click gives it back.
    combat_step = 5;
    // Supplies what the skipped steps would have left behind: a chit for both sides, two factors
    // owed by the attacker and a land strength for it.
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    combat_block.losses_owed[0] = 2;
    combat_block.land_strength[0] = 20;
    window.show_combat_step(5);
    const SCREEN& s = screens[active_screen];
    const int control = screen_control_index("Aunits");
    ASSERT_NE(control, -1);
    const int unit = s.control_unit[0][control];
    ASSERT_NE(unit, -1);
    const int x = s.control_pos[control].x + 4;
    const int y = s.control_pos[control].y + 4;
    ASSERT_TRUE(test::press_field(window, x, y));
    EXPECT_EQ(combat_block.picked_unit, unit);
    // The troop type is read after the first click rather than assumed, since it depends on the
    // unit picked. The factor counts below are taken for this type.
    const int type = combat_block.loss_troop_type;
    ASSERT_NE(type, -1);
    // With two losses owed, the second click brings the unit to before - 1 and the debt to 1; the
    // right click restores before and 2. Factors and debt must move together, or an undo would
    // change how much the side still has to lose.
    const int before = unit_current_factors(unit, type);
    ASSERT_TRUE(test::press_field(window, x, y));
    EXPECT_EQ(unit_current_factors(unit, type), before - 1);
    EXPECT_EQ(combat_block.losses_owed[0], 1);
    ASSERT_TRUE(test::press_field(window, x, y, Qt::RightButton));
    EXPECT_EQ(unit_current_factors(unit, type), before);
    EXPECT_EQ(combat_block.losses_owed[0], 2);

    // A reference into the shared record, so the two assignments below change the battle the
    // window is showing. They give it a winner before step 14 is shown.
    BATTLE& b = battles[test::kDemoParis][0];
    b.undecided = 0;
    b.winner = test::kDemoBritain;
    combat_step = 14;
    window.show_combat_step(14);
    EXPECT_TRUE(window.FormCloseQuery());
    EXPECT_TRUE(window.combatbutton[4]->isHidden());
    EXPECT_TRUE(window.close());
}

// Fights the whole battle by clicks and stops between the days to check the moves made so far. The
// player object keeps its record across both parts, so the checks at the end cover the picks of
// both days.
TEST_F(BattleWindow, TwoPlayersFightThreeRoundsAndASecondDayWithFreshDiceThroughTheWindow)
{
    ScriptedSeam seam;
    seam.default_answer = ANSWER_YES;  // both sides fight on at the end of the day
    Tcombatscr window;
    window.step_captions = captions;
    // A first day of even dice that decides nothing.
    set_day_dice(3, 3);
    window.open_battle(test::kDemoParis, 0);
    window.show();
    EXPECT_TRUE(battles[test::kDemoParis][0].in_use());

    test::BattleWindowPlayer player;
    // The day is read before each move, so the move that carries the battle into day 2 is the last
    // one made here. The steps recorded by then belong to the first day alone. The loop also ends
    // if play returns false, and the check on the day after it then fails.
    int first_day_moves = 0;
    while (battles[test::kDemoParis][0].day == 1 && player.play(window)) ++first_day_moves;
    ASSERT_EQ(battles[test::kDemoParis][0].day, 2) << "the battle goes on to a second day";
    // Copied now because play_to_end goes on adding to player.steps. The expected list has eight
    // entries: two for the chits, then three rounds with two loss steps each.
    const std::vector<int> first_day(player.steps.begin(), player.steps.end());
    EXPECT_EQ(first_day, (std::vector<int>{STEP_ATTACKER, STEP_DEFENDER, STEP_ATTACKER_DONE, STEP_DEFENDER_DONE,
                                           STEP_ATTACKER_DONE, STEP_DEFENDER_DONE, STEP_ATTACKER_DONE,
                                           STEP_DEFENDER_DONE}))
        << "the chits, then three rounds each followed by both sides' losses";
    EXPECT_EQ(combat_step, STEP_ATTACKER) << "the second day opens with the attacker's chit";
    EXPECT_FALSE(window.ComboBox1->isHidden());
    // The first day was set up with threes, so a single die showing something else proves that the
    // second day did not keep them.
    bool fresh = false;
    for (int die : battle_dice.combat_die) fresh = fresh || die != 3;
    EXPECT_TRUE(fresh) << "the second day has dice of its own";
    ASSERT_GT(window.ListBox1->count(), 0) << "the log holds the day's lines";
    // visualItemRect gives its rectangle in the viewport's coordinates, so the click has to go to
    // the viewport and not to the list widget itself.
    ASSERT_TRUE(test::click(window.ListBox1->viewport(), Qt::LeftButton,
                            window.ListBox1->visualItemRect(window.ListBox1->item(0)).center()));
    EXPECT_EQ(window.ListBox1->toolTip(), window.ListBox1->item(0)->text()) << "a clicked line is the list's hint";

    player.play_to_end(window);
    EXPECT_TRUE(player.closed) << "the continue button closed the window at the end";
    EXPECT_TRUE(window.FormCloseQuery());
    // The end of the battle is checked in two places, the battle's own record and the pending flag
    // of the area, because both must be cleared when it is concluded.
    EXPECT_FALSE(battles[test::kDemoParis][0].in_use()) << "the battle was concluded on the map";
    EXPECT_EQ(ainfo[test::kDemoParis].battle_pending, 0);
    // The days are noted before each move, so the last entry is the day on which the closing move
    // was made.
    EXPECT_GE(player.days.back(), 2);

    ASSERT_FALSE(player.picks.empty()) << "casualties were picked by clicks";
    // The player gives back only its first casualty, so the count stays at one however many
    // factors are lost in the battle.
    EXPECT_EQ(player.undone, 1) << "the first pick was taken back by a right click";
    // The flags in a pick were noted just before the factor was taken, since taking it changes the
    // state they describe. A pick made with cavalry_due set, for instance, fails here if infantry
    // was taken.
    for (const test::TakenPick& pick : player.picks) {
        // Picks made in steps 9 and 10 are exempt, so militia taken there passes whatever the flag
        // says.
        if (pick.troop_type == FACTOR_MILITIA && pick.step != 9 && pick.step != 10) {
            EXPECT_TRUE(pick.militia_allowed) << "militia only once the militia rule allows it";
        }
        if (pick.cavalry_due) {
            EXPECT_EQ(pick.troop_type, FACTOR_CAVALRY) << "the beaten side's cavalry first";
        }
    }
}

// A double click on the panel under the field is the developer's quick end
// of a battle: a developer's build concludes the battle and closes the
// window; a release build leaves the battle at its step.
TEST_F(BattleWindow, ADoubleClickOnThePanelEndsTheBattleAtOnceOnlyInADevelopersBuild)
{
    ScriptedSeam seam;
    Tcombatscr window;
    show_battle(window);
    ASSERT_EQ(combat_step, STEP_ATTACKER);

    ASSERT_TRUE(test::double_click_panel(window));
    // Both kinds of build run the same double click, and the expectations are chosen when the test
    // runs, so the test holds in either one.
    if (is_dev_build()) {
        EXPECT_FALSE(battles[test::kDemoParis][0].in_use()) << "the battle was concluded on the map";
        EXPECT_FALSE(window.isVisible()) << "the window closed";
        EXPECT_TRUE(window.FormCloseQuery());
    } else {
        EXPECT_EQ(combat_step, STEP_ATTACKER) << "the developer's quick end is not in this build";
        EXPECT_TRUE(battles[test::kDemoParis][0].in_use());
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.FormCloseQuery()) << "the battle is not over";
    }
}

// The day label opens the developer dialog, which the program holds here
// as a developer build's program would; any other build opens nothing.
TEST_F(BattleWindow, ADoubleClickOnTheDayLabelOpensTheDeveloperDialogOnlyInADevelopersBuild)
{
    ScriptedSeam seam;
    TCheater dialog;
    // The dialog is entered in the program's window list before the battle window is made, so that
    // it can be found there when the label is double clicked.
    shell_windows().all.push_back(&dialog);
    Tcombatscr window;
    show_battle(window);
    ASSERT_TRUE(window.Label25->isVisible());
    bool opened = false;
    // The handler is set before the double click because it has to act while the dialog is open.
    // It is left out in other builds, where no dialog would come to answer.
    if (is_dev_build()) {
        test::when_modal_opens([&opened] {
            auto* shown = dynamic_cast<TCheater*>(QApplication::activeModalWidget());
            // A failed assertion here leaves only the lambda. The flag then stays false, and the
            // comparison with is_dev_build after the click fails as well.
            ASSERT_NE(shown, nullptr);
            opened = true;
            shown->close_modal(gui::MODAL_CANCEL);
        });
    }
    EXPECT_TRUE(test::double_click(window.Label25));
    // Takes back the entry made above, which relies on it still being the last one in the list.
    shell_windows().all.pop_back();
    EXPECT_EQ(opened, is_dev_build());
    EXPECT_EQ(combat_step, STEP_ATTACKER) << "the battle goes on";
    EXPECT_TRUE(window.isVisible());
}

// Two French leaders of one seniority, the first commanding from the
// defender's leader control and the second listed with the corps.
class LeaderSwap : public BattleWindow {
protected:
    // Looks for the two leaders among the units in use and places each of them twice, in the
    // battle's record and in a list of the screen layout. If two cannot be found, the assertion
    // fails and the test body does not run.
    void SetUp() override
    {
        BattleWindow::SetUp();
        for (int unit : unit_info.used_indices()) {
            // The first French leader found goes to commander and the next to second, because the
            // conditional picks the variable to assign. If units 12 and 17 were the first two,
            // commander would become 12 and second 17, and the loop would stop there.
            if (unit_info[unit].nation != test::kDemoFrance || !unit_is_kind(unit, UNIT_KIND_LEADER)) continue;
            (commander == -1 ? commander : second) = unit;
            if (second != -1) break;
        }
        ASSERT_NE(second, -1);
        BATTLE& b = battles[test::kDemoParis][0];
        // Any entry other than -1 puts the unit in the battle on that side. The record and the
        // screen lists are separate, so each leader needs both.
        b.units[1][commander] = 1;
        b.units[1][second] = 1;
        screen_add_unit(commander, "wqmlcombat", "Dleader");
        screen_add_unit(second, "wqmlcombat", "Dunits");
        unit_info[commander].seniority = 2;
        unit_info[second].seniority = 2;
        combat_step = STEP_DEFENDER;
    }

    // Clicks the second leader on the field and double clicks it.
    void double_click_second(Tcombatscr& window)
    {
        // Finds the control by list name and unit together, since several controls share the name
        // Dunits. The press comes before the double click so that the pick can be checked by
        // itself; a leader that is not found ends in the failure below.
        const SCREEN& s = screens[active_screen];
        for (int c = 0; c < kScreenElements; ++c) {
            if (std::string(s.control_name[c]) != "Dunits" || s.control_unit[0][c] != second) continue;
            const int x = s.control_pos[c].x + 4, y = s.control_pos[c].y + 4;
            ASSERT_TRUE(test::press_field(window, x, y));
            ASSERT_EQ(combat_block.picked_unit, second) << "a click on a leader of the side picks it";
            ASSERT_TRUE(test::double_click_field(window, x, y));
            return;
        }
        ADD_FAILURE() << "the second leader is not on the field";
    }

    // Both start at -1, which SetUp reads as not found yet; the choice between the two variables
    // there depends on it.
    int commander = -1;
    int second = -1;
};

// The second leader's seniority, and whether it takes the command.
struct SwapCase {
    int seniority;  ///< the second leader's seniority (the commander's is 2)
    bool swapped;   ///< the two leaders change places
};

// GoogleTest finds this function through the namespace of SwapCase, so it has to stay in the same
// one. Without it a failing case would be reported as raw bytes.
void PrintTo(const SwapCase& c, std::ostream* os) { print_fields(os, "seniority", c.seniority); }

// The parameter interface is added to a fixture that already derives from the GoogleTest base
// class; TestWithParam would bring in that base a second time.
class LeaderSwapCases : public LeaderSwap, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(LeaderSwapCases, ALeaderOfTheCommandersSeniorityTakesTheCommandByADoubleClick)
{
    ScriptedSeam seam;
    // Replaces the seniority given in SetUp before the window is opened, while the commander keeps
    // 2. With 2 the leaders change lists and one message appears; with 3 both stay where they were
    // and there is no message.
    unit_info[second].seniority = static_cast<std::int8_t>(GetParam().seniority);
    Tcombatscr window;
    window.open_battle(test::kDemoParis, 0);
    window.show();
    double_click_second(window);
    const bool swapped = GetParam().swapped;
    EXPECT_EQ(screen_find_unit_control(second), swapped ? "Dleader" : "Dunits");
    EXPECT_EQ(screen_find_unit_control(commander), swapped ? "Dunits" : "Dleader");
    EXPECT_EQ(seam.count_messages("Leaders Swapped"), swapped ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Seniorities, LeaderSwapCases,
                         ::testing::Values(SwapCase{2, true},    // the same seniority: they swap
                                           SwapCase{3, false}));  // another seniority: nothing changes

// A translation edits the window's text file: the first window made writes
// it with every label's name, and the next one shows what it was given.
TEST_F(BattleWindow, TheWindowWritesItsTextFileAndTakesItsLabelsFromIt)
{
    const std::filesystem::path file = folder.path() / "Data" / "programtext" / "combatscr.ini";
    // Any earlier copy is removed, so the text read below can only have been written after this
    // point.
    std::filesystem::remove(file);
    { Tcombatscr first; }
    // The first window lived only inside its braces and is gone by now, so the file is read after
    // that window has finished with it. If no file was written, the text is empty and both
    // searches fail.
    std::ifstream written(file);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Label1Text="), std::string::npos) << text;
    EXPECT_NE(text.find("Label25Text="), std::string::npos) << text;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next window is made. Opening it this way also empties the file, so just
    // these two labels remain in it.
    std::ofstream(file) << "Label1Text=Garde en avant\nLabel2Text=En carre\n";
    Tcombatscr window;
    EXPECT_EQ(window.Label1->text().toStdString(), "Garde en avant");
    EXPECT_EQ(window.Label2->text().toStdString(), "En carre");
}

TEST_F(BattleWindow, AClickOnTheTitleShowsTheMapInTheFieldAndTheNextClickTheBattle)
{
    Tcombatscr window;
    window.step_captions = captions;
    window.open_battle(test::kDemoParis, 0);
    window.show();
    ASSERT_TRUE(test::click_title(window));
    EXPECT_EQ(combat_map_view, 1);
    EXPECT_TRUE(window.ListBox1->isHidden());
    // While the map is shown, a click on the field only brings the battle back and does not act on
    // what the battle layout has at that place. The step is compared afterwards for this reason.
    ASSERT_TRUE(test::press_field(window, 500, 400));
    EXPECT_EQ(combat_map_view, 0);
    EXPECT_FALSE(window.ListBox1->isHidden());
    EXPECT_EQ(combat_step, STEP_ATTACKER) << "the clicks changed nothing in the battle";
}

TEST_F(BattleWindow, AClickOnAPageButtonTurnsThePageOfItsList)
{
    Tcombatscr window;
    window.open_battle(test::kDemoParis, 0);
    window.show();
    const SCREEN& s = screens[active_screen];
    // Becomes the first of the two page buttons that has a list and more than one page to turn.
    // The name is tested before the list is looked up, so a button without a list is passed over.
    int box = -1;
    for (int b = 0; b < 2 && box == -1; ++b)
        if (s.scroll_list[b][0] != '\0' && s.layer_limit[screen_control_index(s.scroll_list[b])] > 1) box = b;
    if (box == -1) GTEST_SKIP() << "the demo's battle layout has no page button";
    const int first = screen_control_index(s.scroll_list[box]);
    const int x = s.scroll_pos[box].x + 2;
    const int y = s.scroll_pos[box].y + 2;
    ASSERT_TRUE(test::press_field(window, x, y));
    // The layout is held by reference, so control_layer shows the effect of the click. With a
    // limit of 3 this press goes from page 0 to 1, and the loop below presses twice more, to page
    // 2 and round to 0.
    EXPECT_EQ(s.control_layer[first], 1);
    for (int page = 1; page < s.layer_limit[first]; ++page) ASSERT_TRUE(test::press_field(window, x, y));
    EXPECT_EQ(s.control_layer[first], 0) << "past the last page the list shows its first again";
}

// Puts the defender in its loss step with two factors still owed and presses the reinforcement
// button. The press must bring the message and leave the debt and the reinforcement state as they
// were.
TEST_F(BattleWindow, TheReinforcementButtonWaitsUntilTheCasualtiesAreRemoved)
{
    ScriptedSeam seam;
    combat_step = STEP_DEFENDER_DONE;
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    combat_block.losses_owed[1] = 2;
    combat_block.land_strength[1] = 20;
    Tcombatscr window;
    window.open_battle(test::kDemoParis, 0);
    window.show();
    ASSERT_TRUE(test::click(window.combatbutton[4]));
    // The text is matched against the program's message as it is spelled there, so a change to the
    // one needs the same change to the other.
    EXPECT_EQ(seam.count_messages("Please Resolve All Casualties Before Selecting Reinforcments.This Will Eliminate "
                                  "Casualty UNDO!"),
              1);
    EXPECT_EQ(combat_block.reinforcement_state[1], 0) << "no roll while losses are owed";
    EXPECT_EQ(combat_block.losses_owed[1], 2);
}


// A French corps that is not in the battle is offered to the defender as a
// reinforcement in its loss step.
class Reinforcing : public BattleWindow {
protected:
    // Picks a corps that can join and sets the battle at the defender's loss step, in round 1,
    // with both chits chosen. The round matters to the tests, which expect log lines beginning
    // with R1.
    void SetUp() override
    {
        BattleWindow::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the battle it should have prepared is used.
        if (HasFatalFailure()) return;
        for (int unit : unit_info.used_indices()) {
            // The corps must be French, not yet entered for the defender, and standing in a valid
            // area other than Paris. The last condition makes the later move into the battle's
            // area visible.
            const bool free_corps = unit_info[unit].nation == test::kDemoFrance && unit_is_kind(unit, UNIT_KIND_CORPS) &&
                                    battles[test::kDemoParis][0].units[1][unit] == -1 &&
                                    ainfo.used(unit_info[unit].area) && unit_info[unit].area != test::kDemoParis;
            if (free_corps) corps = unit;
            if (corps != -1) break;
        }
        ASSERT_NE(corps, -1);
        combat_step = STEP_DEFENDER_DONE;
        combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
        combat_block.land_strength[1] = 20;
        battles[test::kDemoParis][0].round = 1;
    }

    int corps = -1;
};

TEST_F(Reinforcing, AnOfferedCorpsJoinsTheDefendersListInTheBattleAreaAndTheLogShowsIt)
{
    ScriptedSeam seam;
    // Puts a line in the log before the window opens; without it, an empty list would not show
    // that opening the window clears anything.
    add_battle_log_line("a line of an earlier battle");
    Tcombatscr window;
    window.step_captions = captions;
    window.open_battle(test::kDemoParis, 0);
    EXPECT_EQ(window.ListBox1->count(), 0) << "the log list is emptied each time the window is shown";
    BATTLE& b = battles[test::kDemoParis][0];
    // Strength and list length are noted before the corps joins, so the later checks measure the
    // change and do not depend on the demo's own numbers.
    const int factors = b.tally[1][0][FACTOR_INFANTRY] + b.tally[1][0][FACTOR_CAVALRY];
    const int listed = screen_count_units("Dunits");

    EXPECT_FALSE(join_battle_reinforcement(test::kDemoParis, 0, corps)) << "a unit not offered is refused";
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(b.units[1][corps], -1);

    // The mark is what makes the corps an offered one. The same call was refused with a beep just
    // before, and joining sets the mark back to 0.
    unit_marks[static_cast<std::size_t>(corps)] = 1;
    ASSERT_TRUE(join_battle_reinforcement(test::kDemoParis, 0, corps));
    window.show_combat_step(combat_step);
    EXPECT_EQ(screen_find_unit_control(corps), "Dunits");
    EXPECT_EQ(screen_count_units("Dunits"), listed + 1);
    // The record holds the size class of the unit as its entry, not a plain flag.
    EXPECT_EQ(b.units[1][corps], get_unit_size_class(corps));
    EXPECT_EQ(unit_info[corps].area, test::kDemoParis) << "moved into the battle's area";
    EXPECT_EQ(unit_marks[static_cast<std::size_t>(corps)], 0);
    EXPECT_EQ(unit_selected, -1) << "the window's menu, not the battle's rule, selects the unit on the map";
    EXPECT_GT(b.tally[1][0][FACTOR_INFANTRY] + b.tally[1][0][FACTOR_CAVALRY], factors) << "its factors count";
    // The newest line comes first, so the list, its hint and entry 0 of the stored log must all
    // match this text.
    const std::string line = std::string("R1: France ") + get_unit_display_name(corps) + " Reinforced Battle";
    ASSERT_GT(window.ListBox1->count(), 0);
    EXPECT_EQ(window.ListBox1->item(0)->text().toStdString(), line) << "on top of the window's log";
    EXPECT_EQ(window.ListBox1->toolTip().toStdString(), line) << "and the list's hint";
    EXPECT_STREQ(combat_block.battle_log[0], line.c_str());
    // The headline carries the same line followed by the area's name. It is searched for inside
    // each headline, so other text around it does no harm.
    bool headline = false;
    for (const std::string& h : headline_log().headlines)
        headline = headline || h.find(line + " At " + ainfo[test::kDemoParis].name) != std::string::npos;
    EXPECT_TRUE(headline);

    EXPECT_FALSE(join_battle_reinforcement(test::kDemoParis, 0, corps)) << "a unit joins once";
    combat_step = STEP_DEFENDER_PURSUIT;
    unit_marks[static_cast<std::size_t>(corps)] = 1;
    EXPECT_FALSE(join_battle_reinforcement(test::kDemoParis, 0, corps)) << "only in the loss steps";
}

TEST_F(Reinforcing, ALeaderThatComesWithItsCorpsTakesTheCommandOfASideWithoutOne)
{
    ScriptedSeam seam;
    // The loop has no break, so the last leader that fits is kept: French, not entered for the
    // defender, and in the same area as the corps.
    int general = -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == test::kDemoFrance && unit_is_kind(unit, UNIT_KIND_LEADER) &&
            battles[test::kDemoParis][0].units[1][unit] == -1 && unit_info[unit].area == unit_info[corps].area)
            general = unit;
    if (general == -1) GTEST_SKIP() << "no French leader stands with the corps in the demo";
    // Freed from any corps he may already be with, so that attaching him to the chosen one starts
    // from a known state.
    detach_leader(general);
    ASSERT_EQ(attach_leader(corps, general), 1);
    Tcombatscr window;
    window.open_battle(test::kDemoParis, 0);
    // The defender must have no leader at this point, or the check on Dleader below would not show
    // that the newcomer took the command.
    ASSERT_EQ(get_battle_side_leader(test::kDemoParis, 0, 1), -1);
    unit_marks[static_cast<std::size_t>(corps)] = 1;
    ASSERT_TRUE(join_battle_reinforcement(test::kDemoParis, 0, corps));
    EXPECT_EQ(screen_find_unit_control(general), "Dleader");
    EXPECT_NE(battles[test::kDemoParis][0].units[1][general], -1);
    EXPECT_EQ(unit_info[general].area, test::kDemoParis);
    // Two lines are expected, one for the corps and one for its leader. The leader's stands at
    // index 0, so it was logged after the corps.
    ASSERT_GE(battle_log_list().size(), 2u);
    EXPECT_EQ(battle_log_list()[0],
              std::string("R1: France ") + get_unit_display_name(general) + " Reinforced Battle");
}

}  // namespace
}  // namespace ardensk
