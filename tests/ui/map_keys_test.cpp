// The map window's keys as a player presses them on the demo game in
// France's land movement: Ctrl held forms a move stack of the selected
// corps' box and its release dissolves it; the typed command line shows
// each key, runs a command on Enter and is emptied by the backquote; the
// pass phrases and F1's reload do nothing in a release build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <string>

#include "demo_land_move.h"
#include "demo_program.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/util/version.h"
#include "platform/gui/controls.h"
#include "ui/ctrl_move_stack.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/typed_commands.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Runs the whole demo program for each test and sends keys to its map window. SetUp brings the
// game to France's land movement and gives the map the focus; a fatal failure there keeps the test
// body from running, so map is not used while null.
class MapKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = shell_windows().Map;
        ASSERT_TRUE(test::start_french_land_move(*map));
        map->activateWindow();
        map->setFocus();
        // Activation and focus take effect through events, which have to be handled before the
        // first key is sent.
        QApplication::processEvents();
    }

    void type(const std::string& text)
    {
        QTest::keyClicks(map, QString::fromStdString(text));
        QApplication::processEvents();
    }

    void enter() { test::press_key(*map, Qt::Key_Return); }

    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(MapKeys, CtrlHeldFormsAMoveStackOfTheSelectedCorpsBoxAndItsReleaseDissolvesIt)
{
    const int corps = test::press_french_corps_in_paris(*map);
    ASSERT_NE(corps, -1);
    // Pressed without a release, so that Ctrl counts as held for the checks that follow.
    QTest::keyPress(map, Qt::Key_Control, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(ctrl_stack_mode, 1);
    EXPECT_EQ(move_stack_formed, 1);
    EXPECT_EQ(status_line().text, label_text(122));
    // QTest's own release of a key with Ctrl releases Ctrl as well: the
    // key alone goes up here, as the keyboard sends it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    // sendEvent delivers at once and does not take ownership, which is why the event may live on
    // the stack.
    QApplication::sendEvent(map, &release);
    QApplication::processEvents();
    EXPECT_EQ(ctrl_stack_mode, 1) << "releasing another key while Ctrl is held keeps the stack";
    QTest::keyRelease(map, Qt::Key_Control, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(ctrl_stack_mode, 0);
    EXPECT_EQ(move_stack_formed, 0);
    // Letting go of Ctrl ends more than the stack: the corps is no longer selected and the map's
    // action mode is back at 0.
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(map_action_mode, 0);
}

TEST_F(MapKeys, CtrlWithNoUnitSelectedFormsNothing)
{
    unit_selected = -1;
    QTest::keyPress(map, Qt::Key_Control, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(ctrl_stack_mode, 0);
    QTest::keyRelease(map, Qt::Key_Control, Qt::ControlModifier);
}

TEST_F(MapKeys, TypedKeysShowOnTheStatusLineAndEnterRunsTheCommand)
{
    // The command A# reports the selected area, so its message can be foreseen from this value.
    Edit_Area = test::kDemoParis;
    type("A#");
    EXPECT_EQ(status_line().text, "A#");
    enter();
    EXPECT_EQ(program.seam.count_messages("ANUM = " + std::to_string(test::kDemoParis)), 1);
    EXPECT_EQ(std::string(typed_command), "");
    type("xyz");
    // The backquote throws the text away without running it and is not itself added to the line.
    type("`");
    EXPECT_EQ(std::string(typed_command), "");
    EXPECT_EQ(status_line().text, "");
}

TEST_F(MapKeys, TheMapSeesTheKeysTypedWhileTheHeadlineListHasTheFocus)
{
    Edit_Area = test::kDemoParis;
    map->headline_list->setFocus();
    QApplication::processEvents();
    // Without the focus on the list the test would prove nothing about keys that reach the map by
    // way of another control.
    ASSERT_EQ(QApplication::focusWidget(), map->headline_list);
    QTest::keyClicks(map->headline_list, "A#");
    QTest::keyClick(map->headline_list, Qt::Key_Return);
    QApplication::processEvents();
    // Exactly one message is wanted: none would mean that the map missed the keys, two that they
    // were handled both on the way and at the window.
    EXPECT_EQ(program.seam.count_messages("ANUM = " + std::to_string(test::kDemoParis)), 1) << "handled once";
}

TEST_F(MapKeys, EscapeTypesNothingOnTheCommandLine)
{
    type("A");
    // Escape carries a control character as its text. It must neither be added to the line nor
    // empty it, so the A stays.
    test::press_key(*map, Qt::Key_Escape);
    EXPECT_EQ(std::string(typed_command), "A");
}

TEST_F(MapKeys, APassPhraseTypedOnTheMapOfAReleaseBuildDoesNothing)
{
    if (is_dev_build()) GTEST_SKIP() << "a developer build takes the phrases";
    const int money = nation_info[test::kDemoFrance].money;
    for (const char* phrase : {"owls keep acorns", "lift my torch", "amber lamp glow"}) {
        // Clears whatever the phrase before may have left, so that each phrase starts on an empty
        // line.
        type("`");
        type(phrase);
        enter();
    }
    EXPECT_EQ(nation_info[test::kDemoFrance].money, money);
    EXPECT_EQ(std::string(version_type()), "FULL");
    for (const auto& m : program.seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

TEST_F(MapKeys, F1ReloadsNothingInAReleaseBuild)
{
    if (is_dev_build()) GTEST_SKIP() << "a developer build reloads the last game file";
    // Gives F1 a file name to work with; otherwise doing nothing could be due to having no file to
    // reload.
    map->last_loaded_game = ".\\Save\\none.sav";
    const int turn = game_state.turn;
    test::press_key(*map, Qt::Key_F1);
    EXPECT_EQ(game_state.turn, turn);
    EXPECT_TRUE(program.seam.messages.empty());
}

TEST_F(MapKeys, F1InADeveloperBuildLoadsTheLastChosenGameFileAgain)
{
    if (!is_dev_build()) GTEST_SKIP() << "a release build has no reload";
    test::FileDialogSeen save_dialog;
    // The answer is arranged before the command, because the dialog opens while the command is
    // still running.
    test::when_file_dialog_opens("Reload", save_dialog);
    map->savegameExecute();
    test::FileDialogSeen load_dialog;
    test::when_file_dialog_opens("Reload.sav", load_dialog);
    map->loadgameExecute();
    ASSERT_TRUE(save_dialog.shown && load_dialog.shown);
    EXPECT_EQ(map->last_loaded_game, (program.folder.path() / "Save" / "Reload.sav").string());
    const int money = nation_info[test::kDemoFrance].money;
    // Changed after the save, so the old sum can return only if F1 really reads the file again:
    // the 500 must be gone.
    nation_info[test::kDemoFrance].money = money + 500;
    test::press_key(*map, Qt::Key_F1);
    EXPECT_EQ(nation_info[test::kDemoFrance].money, money) << "the saved game came back";
}

}  // namespace
}  // namespace ardensk
