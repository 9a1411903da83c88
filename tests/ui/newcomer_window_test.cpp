// What a newcomer meets in his first game on the demo data, clicked where
// he clicks: the phase buttons laid out on the action panel, the phase help
// button opening the help window at a readable size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "demo_land_move.h"
#include "demo_program.h"
#include "games/forms/players_form.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/forms/help_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_action_mode_codes.h"
#include "ui/phase_buttons.h"
#include "ui_support.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Plays the map window, the help window and the main menu with simulated clicks and key presses
// and checks what they then show. Before each Newcomer test the fixture makes the program's
// windows and starts a game by clicks, and the test works on the map window it gets back. The main
// menu test makes its own program instead, because it needs the menu while no game exists. Where a
// click opens a dialog or modal window, its answer is arranged before the click.
class Newcomer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests use map without
        // checking it for null.
        ASSERT_TRUE(program.windows_made);
        map = test::start_game_by_clicks();
        ASSERT_NE(map, nullptr);
    }
    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(Newcomer, EveryShownPhaseButtonCanBeClickedWhereItIsDrawn)
{
    // Hidden buttons are skipped, so the count keeps the test from passing with no button shown at
    // all.
    int shown = 0;
    for (int i = 1; i <= kPhaseButtons; ++i) {
        auto* button = map->named<gui::SpeedButton>("phasebutton" + std::to_string(i));
        if (!button->isVisible()) continue;
        ++shown;
        // An empty text means the button can be clicked; otherwise the failure prints the reason.
        EXPECT_EQ(test::why_not_clickable(*button), "");
        // A widget's geometry is in its parent's coordinates, so this comparison holds for buttons
        // placed directly on the action panel.
        EXPECT_TRUE(map->action_panel->rect().contains(button->geometry())) << button->objectName().toStdString();
    }
    EXPECT_GE(shown, 2) << "the setup phase offers its commands";
}

// The frame that shows the view on the overview lets a click inside it
// through to the overview, which moves the view there.
TEST_F(Newcomer, AClickOnTheOverviewInsideTheViewsFrameMovesTheView)
{
    QWidget* overview = map->overview_picture;
    const QRect frame = map->view_frame->geometry();
    // The frame must be clearly larger than the 3 pixel offset used below, so that the clicked
    // point lies inside it and away from its centre.
    ASSERT_GT(frame.width(), 8);
    ASSERT_GT(frame.height(), 8);
    // The frame's position is relative to its own parent and has to be converted to the overview's
    // coordinates. Qt's mapFrom requires that parent to be an ancestor of the overview.
    const QPoint inside = overview->mapFrom(map->view_frame->parentWidget(), frame.topLeft() + QPoint(3, 3));
    ASSERT_TRUE(overview->rect().contains(inside)) << "the frame lies on the overview";
    ASSERT_TRUE(test::click(overview, Qt::LeftButton, inside));
    EXPECT_NE(map->view_frame->geometry().topLeft(), frame.topLeft()) << "the view moved to the click";
}

// The area panel's six box buttons (Field, City, Foe Field, Foe City, Port,
// Blockade) show their pictures whole, each caption in its picture, and
// can be clicked where they stand.
TEST_F(Newcomer, TheAreaPanelsSixBoxButtonsShowTheirWholePictures)
{
    ASSERT_TRUE(test::click_on_area(*map, test::kDemoParis));
    ASSERT_TRUE(map->area_panel->isVisible());
    for (int i = 14; i <= 19; ++i) {
        auto* button = map->named<gui::SpeedButton>("SpeedButton" + std::to_string(i));
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_FALSE(button->picture().empty()) << "the button has its picture";
        // The width may fall one pixel short of the picture, the height may not.
        EXPECT_GE(button->width(), button->picture().width() - 1);
        EXPECT_GE(button->height(), button->picture().height());
        // Qt scales an icon down to the icon size, so a smaller icon size would shrink the picture
        // even on a large enough button.
        EXPECT_GE(button->iconSize().width(), button->picture().width()) << "the picture is not shrunk";
        EXPECT_EQ(test::why_not_clickable(*button), "");
    }
}

TEST_F(Newcomer, ThePhaseHelpButtonOpensTheHelpWindowAtTheScreensSize)
{
    ASSERT_TRUE(test::click(map->phase_help_button));
    THelp& help = *shell_windows().Help;
    EXPECT_TRUE(help.isVisible());
    // The window must take at least half the screen each way; on a 1920 by 1080 screen that is 960
    // by 540.
    EXPECT_GE(help.width(), gui::screen_size().width() / 2);
    EXPECT_GE(help.height(), gui::screen_size().height() / 2);
    // The part after '#' names a place within a page, so help opens at a certain passage and not
    // just at the top.
    EXPECT_NE(help.help_browser->address().find('#'), std::string::npos) << help.help_browser->address();
}

// The tool bar button that the game definition binds to the action, or
// nullptr when none is.
gui::SpeedButton* toolbar_button_of(const TMap& map, const std::string& action)
{
    // The same index k serves the definition's action table and the button's name, and the first
    // match wins.
    for (int k = 0; k < kToolbarButtons; ++k)
        if (action == game_context.game_definition.button_defs.tool_actions[k])
            return map.component<gui::SpeedButton>(toolbar_button_name(k));
    return nullptr;
}

TEST_F(Newcomer, SaveGameOnTheToolBarSaysOnTheStatusLineThatTheGameIsSaved)
{
    gui::SpeedButton* save = toolbar_button_of(*map, "savegame");
    if (save == nullptr) GTEST_SKIP() << "the demo's tool bar has no save button";
    test::FileDialogSeen dialog;
    // Arranged before the click, because the dialog opens during it. The name is given without an
    // ending, and the file expected below is "First.sav".
    test::when_file_dialog_opens("First", dialog);
    ASSERT_TRUE(test::click(save));
    EXPECT_TRUE(dialog.shown);
    EXPECT_TRUE(std::filesystem::exists(program.folder.path() / "Save" / "First.sav"));
    EXPECT_EQ(map->status_label->caption(), "Game Saved: First.sav");
    // Success is told on the status line alone; no message box may appear.
    EXPECT_TRUE(program.seam.messages.empty());
}

TEST_F(Newcomer, EveryShownToolBarButtonHasAHintAndAPictureOfItsOwn)
{
    // Each button is compared with those seen before it, so every pair is compared once, and a
    // failure names both.
    std::vector<std::pair<std::string, QImage>> seen;
    for (int k = 0; k < kToolbarButtons; ++k) {
        auto* button = map->component<gui::SpeedButton>(toolbar_button_name(k));
        if (button == nullptr || !button->isVisible()) continue;
        const std::string name = button->objectName().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << name << " has no hint";
        const QImage picture = button->picture().image();
        for (const auto& [other, other_picture] : seen)
            EXPECT_NE(picture, other_picture) << name << " looks like " << other;
        seen.emplace_back(name, picture);
    }
    // Without this lower limit the loop would also pass on a tool bar with few or no buttons
    // shown.
    EXPECT_GE(seen.size(), 16u);
}

TEST_F(Newcomer, EscapeOnTheMapLeavesTheMapModeAndEmptiesTheUnitPanel)
{
    // The mode and the unit are set directly, without clicks, so the test depends only on what
    // Escape does.
    map_action_mode = MAP_MODE_MOVE;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == game_state.current_nation) {
            unit_selected = unit;
            break;
        }
    // The window is made active first, since Qt handles shortcuts for the active window.
    map->activateWindow();
    test::press_key(*map, Qt::Key_Escape);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    // -1 means that no unit is selected.
    EXPECT_EQ(unit_selected, -1);
}

TEST_F(Newcomer, AWindowStillToComeSaysSoAndClosesByItsButtonOrEscape)
{
    // Any window still to come: the first one made at start.
    TPendingWindow* pending = nullptr;
    // Once a window is found the cast is no longer tried, so the first match in the list is kept.
    for (gui::Form* window : shell_windows().all)
        if (pending == nullptr) pending = dynamic_cast<TPendingWindow*>(window);
    if (pending == nullptr) GTEST_SKIP() << "every window has come";
    gui::Form& skips = *pending;
    // The answer is arranged first because show_modal returns only when the window has closed; the
    // callback runs while it is open.
    test::when_modal_opens([&] {
        EXPECT_NE(test::find_control(skips, "This Window Is Not Available Yet."), nullptr);
        EXPECT_TRUE(test::click(skips, "Close"));
    });
    skips.show_modal();
    EXPECT_FALSE(skips.isVisible());
    // The same window is opened a second time, which also shows that closing it by its button
    // leaves it usable.
    test::when_modal_opens([&] { test::press_key(skips, Qt::Key_Escape); });
    skips.show_modal();
    EXPECT_FALSE(skips.isVisible());
}

using test::main_menu_after_intro;

TEST(MainMenuRow, TheShownButtonsStandOneStepApartWithoutTheGapOfTheHiddenOnes)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = main_menu_after_intro();
    // Save and resume stand in the middle of the row, so their being hidden is what makes the
    // spacing below worth checking.
    ASSERT_FALSE(menu.save_button->isVisible()) << "no game yet: save and resume are hidden";
    std::vector<int> lefts;
    for (gui::SpeedButton* button : {menu.new_game_button, menu.load_button, menu.save_button, menu.resume_button,
                                     menu.editor_button, menu.options_button, menu.about_button, menu.help_button,
                                     menu.bidding_button})
        if (button->isVisible()) lefts.push_back(button->x());
    // Four buttons give at least three distances to compare.
    ASSERT_GE(lefts.size(), 4u);
    // With save and resume hidden, the editor button must stand one step right of the load button,
    // not three.
    for (std::size_t i = 1; i < lefts.size(); ++i) EXPECT_EQ(lefts[i] - lefts[i - 1], layout_button_step) << i;
    test::save_screenshot(menu.grab().toImage(), "main_menu_row.png");
}

}  // namespace
}  // namespace ardensk
