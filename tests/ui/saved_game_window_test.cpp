// Saving and loading through the windows on the demo data: Save Game from
// the map window writes the game into the Save folder, and after a fresh
// start of the program Load Game on the main menu brings the game back at
// the same phase and nation, on the map window.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "demo_hot_seat.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/temp_folder.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/play_clock.h"
#include "ui_support.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

void open_shell_windows()
{
    reset_context();
    ASSERT_TRUE(create_shell_windows());
    QApplication::processEvents();
    shell_windows().Mainmenu->FormActivate();
    shell_windows().Mainmenu->show();
}

TEST(SavedGameWindows, SaveGameOnTheMapAndLoadGameOnTheMainMenuBringTheGameBack)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    test::copy_demo_game_folder(folder.path());
    ScriptedSeam seam;
    open_shell_windows();
    TMap* map = shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([map](int slot) { return map->load_scenario(slot); }));
    test::play_phases(11);
    play_clock_hours = 1;
    play_clock_minutes = 7;
    const int phase = game_state.phase;
    const int nation = game_state.current_nation;
    const int turn = game_state.turn;

    test::FileDialogSeen save_dialog;
    test::when_file_dialog_opens("Hot Seat", save_dialog);
    map->savegameExecute();
    ASSERT_TRUE(save_dialog.shown);
    EXPECT_TRUE(fs::equivalent(save_dialog.folder, resolve_game_path(".\\Save"))) << save_dialog.folder;
    EXPECT_TRUE(fs::exists(folder.path() / "Save" / "Hot Seat.sav"));
    EXPECT_TRUE(fs::exists(folder.path() / "Save" / "Hot Seat.sav.dat"));
    // The map is not shown here: the confirmation comes as a message.
    EXPECT_EQ(seam.count_messages("Game Saved: Hot Seat.sav"), 1);
    seam.messages.clear();
    destroy_shell_windows();

    open_shell_windows();
    TMainmenu& menu = *shell_windows().Mainmenu;
    ASSERT_EQ(game_state.in_progress, 0);
    test::FileDialogSeen load_dialog;
    test::when_file_dialog_opens("Hot Seat.sav", load_dialog);
    ASSERT_TRUE(test::click(menu, "mmb2"));
    EXPECT_TRUE(load_dialog.shown);
    EXPECT_EQ(game_state.in_progress, 1);
    EXPECT_EQ(game_state.phase, phase);
    EXPECT_EQ(game_state.current_nation, nation);
    EXPECT_EQ(game_state.turn, turn);
    EXPECT_EQ(play_clock_text(), "01:07");
    EXPECT_TRUE(shell_windows().Map->isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(shell_windows().Map->nation_label->caption(), nation_info[nation].name);
    test::save_screenshot(shell_windows().Map->grab().toImage(), "loaded_game_map_window.png");
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
    destroy_shell_windows();
}

TEST(SavedGameWindows, ACancelledLoadDialogChangesNothing)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    test::copy_demo_game_folder(folder.path());
    ScriptedSeam seam;
    open_shell_windows();
    test::FileDialogSeen dialog;
    test::when_file_dialog_opens("", dialog);
    ASSERT_TRUE(test::click(*shell_windows().Mainmenu, "mmb2"));
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(game_state.in_progress, 0);
    EXPECT_TRUE(shell_windows().Mainmenu->isVisible());
    EXPECT_TRUE(seam.messages.empty());
    destroy_shell_windows();
}

}  // namespace
}  // namespace ardensk
