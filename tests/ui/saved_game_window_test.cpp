// Saving and loading through the windows on the demo data: Save Game on the
// main menu of a game in progress writes the game into the Save folder (the
// map's save action), and after a fresh
// start of the program Load Game on the main menu brings the game back at
// the same phase and nation, on the map window. While a game loads, the
// menu paints "Loading..." over the loading picture in a box of the
// picture's size, gone once the load ends, loaded or refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo_hot_seat.h"
#include "model/store/store.h"
#include "platform/gui/bitmap.h"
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

// What a paint box showed each time it was painted.
class PaintsSeen : public QObject {
public:
    explicit PaintsSeen(gui::PaintBox& box) : box_(box) { box.installEventFilter(this); }
    std::vector<QImage> pictures;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::Paint) pictures.push_back(box_.surface().copy());
        return false;
    }

private:
    gui::PaintBox& box_;
};

void open_shell_windows()
{
    reset_context();
    ASSERT_TRUE(create_shell_windows());
    QApplication::processEvents();
    shell_windows().Mainmenu->FormActivate();
    shell_windows().Mainmenu->show();
}

// The program opened on a copy of the demo game folder, a hot-seat game
// started on its map window; false when the game did not start.
bool start_demo_game(const TempGameFolder& folder)
{
    test::copy_demo_game_folder(folder.path());
    open_shell_windows();
    return test::start_hot_seat([](int slot) { return shell_windows().Map->load_scenario(slot); });
}

// Save Game pressed on the main menu of the game in progress, the player
// typing the name in the dialog.
test::FileDialogSeen save_from_menu(const std::string& name)
{
    TMainmenu& menu = *shell_windows().Mainmenu;
    menu.update_menu_buttons();
    test::FileDialogSeen seen;
    test::when_file_dialog_opens(name, seen);
    EXPECT_TRUE(test::click(menu, "mmb3"));
    return seen;
}

TEST(SavedGameWindows, SaveGameAndLoadGameOnTheMainMenuBringTheGameBackAfterARestart)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    ScriptedSeam seam;
    ASSERT_TRUE(start_demo_game(folder));
    test::play_phases(11);
    play_clock_hours = 1;
    play_clock_minutes = 7;
    const int phase = game_state.phase;
    const int nation = game_state.current_nation;
    const int turn = game_state.turn;

    const test::FileDialogSeen save_dialog = save_from_menu("Hot Seat");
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

struct LoadCase {
    const char* file;  ///< the name typed in the load dialog
    bool loads;        ///< the game is loaded (else refused with a message)
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.file; }

class GameLoadingBar : public ::testing::TestWithParam<LoadCase> {};

TEST_P(GameLoadingBar, TheMenuPaintsLoadingOverThePictureWhileTheGameLoadsAndClosesItAfter)
{
    const LoadCase& c = GetParam();
    test::ensure_qt_application();
    TempGameFolder folder;
    ScriptedSeam seam;
    ASSERT_TRUE(start_demo_game(folder));
    save_from_menu("Hot Seat");
    ASSERT_TRUE(fs::exists(folder.path() / "Save" / "Hot Seat.sav"));
    std::ofstream(folder.path() / "Save" / "Broken.sav", std::ios::binary) << "not a saved game";
    destroy_shell_windows();
    seam.messages.clear();

    open_shell_windows();
    TMainmenu& menu = *shell_windows().Mainmenu;
    PaintsSeen paints(*menu.loading_box);
    test::FileDialogSeen load_dialog;
    test::when_file_dialog_opens(c.file, load_dialog);
    ASSERT_TRUE(test::click(menu, "mmb2"));
    ASSERT_TRUE(load_dialog.shown);
    EXPECT_EQ(game_state.in_progress, c.loads ? 1 : 0);
    EXPECT_EQ(seam.messages.empty(), c.loads);

    gui::Bitmap picture;
    ASSERT_TRUE(picture.load(".\\Graphics\\ui\\windows\\loading.bmp"));
    ASSERT_FALSE(paints.pictures.empty()) << "the bar was painted while the game loaded";
    const QImage& shown = paints.pictures.front();
    ASSERT_EQ(shown.size(), picture.image().size()) << "the box is the picture's size";
    EXPECT_EQ(shown.pixelColor(1, 1), picture.image().pixelColor(1, 1)) << "the picture around the caption";
    bool caption = false;
    for (int x = 0; x < shown.width() && !caption; ++x)
        caption = shown.pixelColor(x, shown.height() / 2) == QColor(Qt::white);
    EXPECT_TRUE(caption) << "the white caption across the middle";
    EXPECT_FALSE(menu.loading_box->isVisible()) << "the bar is gone once the load ended";
    destroy_shell_windows();
}

INSTANTIATE_TEST_SUITE_P(LoadGame, GameLoadingBar,
                         ::testing::Values(LoadCase{"Hot Seat.sav", true}, LoadCase{"Broken.sav", false}));

}  // namespace
}  // namespace ardensk
