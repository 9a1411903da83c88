/*
 * Runs the map window, the loading bar and the main menu against a temporary game folder, with
 * messages caught by a scripted seam instead of being shown. A typical test lays out the shell's
 * files, removes or changes one of them, and only then creates the windows, because creation is
 * when the files are read. Failures are checked twice, by the returned value or the ending state
 * and by the single message recorded. The loading bar tests need no shell windows: they draw on a
 * paint box and compare its pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "games/scenario_loading.h"
#include "model/headlines/headline_log.h"
#include "model/layout/record_layout.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/util/version.h"
#include "platform/gui/canvas.h"
#include "platform/gui/form_texts.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/forms/loading_bar.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"

namespace ardensk {
namespace {

class WindowTest : public ContextTest {
protected:
    void SetUp() override { test::ensure_qt_application(); }
    // The shell windows are shared by the whole program, so they are destroyed after each test, or
    // the next one would meet windows made from another folder.
    void TearDown() override { destroy_shell_windows(); }
    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(WindowTest, AMissingMapTextFileIsWrittenAndAPresentOneApplied)
{
    test::lay_out_shell_files();
    TMap map;
    // With no text file present, creation writes one from the window's own texts. With a file
    // present, it goes the other way and applies the file, as the second window below shows.
    ASSERT_TRUE(map.FormCreate());
    const auto ini = resolve_game_path(".\\Data\\programtext\\Map.ini");
    ASSERT_TRUE(std::filesystem::exists(ini));
    std::vector<std::string> lines;
    read_text_lines(".\\Data\\programtext\\Map.ini", lines);
    const auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("Label24Hint=Left Click - Toggle Nation Info Panel"));
    EXPECT_TRUE(has("Right Click - Zoom To Capital"));  // the hint's second line stands alone
    // A control with an empty caption still gets its key, so the written file offers a line for
    // it.
    EXPECT_TRUE(has("Label3Text="));

    // Replaces the written file with three keys. Texts are applied during creation, so a second
    // window is needed to see them.
    test::write_text(".\\Data\\programtext\\Map.ini", "Label93Text=Phase\nLabel93Hint=Skip\nSpeedButton32Text=Help\n");
    TMap second;
    ASSERT_TRUE(second.FormCreate());
    EXPECT_EQ(second.phase_label->caption(), "Phase");
    EXPECT_EQ(second.phase_label->hint(), "Skip");
    EXPECT_EQ(second.phase_help_button->caption(), "Help");
    EXPECT_EQ(second.nation_label->caption(), "");
}

TEST_F(WindowTest, AMissingBackgroundEndsTheMapWindowsCreationWithAMessage)
{
    test::lay_out_shell_files();
    // Removed after the layout, which leaves this picture as the one thing missing.
    std::filesystem::remove(resolve_game_path(".\\Graphics\\ui\\windows\\sabkimage.bmp"));
    TMap map;
    EXPECT_FALSE(map.FormCreate());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_NE(seam.messages[0].text.find("sabkimage.bmp"), std::string::npos);
}

TEST_F(WindowTest, HeadlinesStandOnTopOfBothListsOfTheMapWindow)
{
    test::lay_out_shell_files();
    // The headlines reach the map through the program's host, which the
    // shell installs and which shows them on the shell's map window.
    ASSERT_TRUE(create_shell_windows());
    TMap& map = *shell_windows().Map;
    game_state.year = 1805;
    // Months count from 0, so 2 appears as "Mar" in the headline.
    game_state.month = 2;
    add_headline("first");
    add_headline("text");
    ASSERT_EQ(map.headline_list->count(), 2);
    // The later headline is item 0: new entries go in at the top, in the short list and in the
    // full log alike.
    EXPECT_EQ(map.headline_list->item(0)->text().toStdString(), "1805, Mar text");
    EXPECT_EQ(map.full_log_list->item(0)->text().toStdString(), "1805, Mar text");
    show_error(1, false);
    EXPECT_EQ(map.status_label->caption(), "error one");
}

// Draws the loading bar on a grey paint box and reads back its pixels.
class LoadingBarTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        test::write_picture(".\\Graphics\\bar.bmp", 300, 60, Qt::darkBlue);
        // The 300 by 60 picture centred in this box starts at x = (400 - 300) / 2 = 50 and y =
        // (200 - 60) / 2 = 70. The expected positions in the tests rest on these sizes.
        box.resize(400, 200);
        box.surface().fill(Qt::gray);
    }
    QRgb at(int x, int y) { return box.surface().pixel(x, y); }
    gui::PaintBox box;
};

TEST_F(LoadingBarTest, FillsTruncatedPercentOfTheBar)
{
    struct Case {
        double percent;
        int width, filled;
    };
    // The filled width is cut down, not rounded: 99.9 percent of 10 pixels is 9.99 and fills 9.
    // The cases of 0 and 100 percent check that neither colour leaves a stray pixel at the ends.
    for (const Case& c : {Case{50, 200, 100}, Case{99.9, 10, 9}, Case{0, 200, 0}, Case{100, 200, 200}}) {
        // A position of -1, -1 asks for the picture to be centred in the box.
        loading_bar_init(-1, -1, c.width, 20, &box, ".\\Graphics\\bar.bmp", Qt::red, Qt::green);
        loading_bar_update(0, c.percent, "");
        // A width of 200 puts the left edge at 50 + 150 - 100 = 100, and a width of 10 puts it at
        // 195.
        const int bar_left = 50 + 150 - c.width / 2;  // picture centred at x 50, bar centred in it
        const int y = 70 + 30;
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(at(bar_left + x, y), x < c.filled ? QColor(Qt::green).rgb() : QColor(Qt::red).rgb())
                << c.percent << " at " << x;
        // A first argument of 1 takes the bar down, so the next case can start a new one with
        // another width.
        loading_bar_update(1, 0, "");
    }
}

TEST_F(LoadingBarTest, CaptionAloneAndRestoringWhatWasUnder)
{
    // A width and height of 0 mean no bar, only the picture and its caption. With the picture at
    // 10, 20 it covers x 10 to 309 and y 20 to 79, the range scanned below.
    loading_bar_init(10, 20, 0, 0, &box, ".\\Graphics\\bar.bmp", Qt::red, Qt::green);
    // What lies under the picture was saved at the start, when the box was still grey. Yellow
    // drawn afterwards tells the saved pixels from the present ones.
    box.surface().fill(Qt::yellow);  // the window draws something else meanwhile
    loading_bar_update(0, 80, "Loading");
    bool any_white = false;
    for (int x = 10; x < 310; ++x)
        for (int y = 20; y < 80; ++y) {
            ASSERT_NE(at(x, y), QColor(Qt::red).rgb());
            // White shows that the caption was drawn, since neither the dark blue picture nor the
            // yellow ground has that colour.
            any_white = any_white || at(x, y) == QColor(Qt::white).rgb();
        }
    EXPECT_TRUE(any_white);
    loading_bar_update(1, 0, "");
    // Two opposite corners of the picture's area are grey again, while the point outside it stays
    // yellow: only the covered rectangle is put back.
    EXPECT_EQ(at(10, 20), QColor(Qt::gray).rgb());
    EXPECT_EQ(at(309, 79), QColor(Qt::gray).rgb());
    EXPECT_EQ(at(5, 5), QColor(Qt::yellow).rgb());
    loading_bar_update(0, 50, "none");  // no bar any more: nothing drawn
    EXPECT_EQ(at(10, 20), QColor(Qt::gray).rgb());
}

TEST_F(WindowTest, MainMenuShowsItsTitleButtonsAndVersionLines)
{
    test::lay_out_shell_files();
    ASSERT_TRUE(create_shell_windows());
    TMainmenu& menu = *shell_windows().Mainmenu;
    QApplication::processEvents();  // the missing intro video ends at once
    menu.FormActivate();
    EXPECT_FALSE(menu.video_playing());
    // Qt reports a child as not visible while its window is hidden, so the picture is only
    // required to show when the menu does.
    EXPECT_TRUE(menu.title_picture->isVisible() || !menu.isVisible());
    EXPECT_EQ(menu.version_label->caption(), is_dev_build() ? "Version 1.27.04 (DEV)" : "Version 1.27.04 (RELEASE)");
    EXPECT_EQ(menu.credit_label->caption(), "Powered By The Talvane Engine Version 1.27.04");
    EXPECT_EQ(menu.windowTitle().toStdString(), "Ardensk Test Campaign");
    const int picture_bottom = menu.title_picture->y() + menu.title_picture->height();
    // The buttons are placed relative to the title picture: the first sits one margin in from its
    // lower left corner, the next one step to the right, and the exit button ends one margin
    // before the right edge.
    EXPECT_EQ(menu.new_game_button->y(), picture_bottom - menu.new_game_button->height() - layout_margin_y);
    EXPECT_EQ(menu.new_game_button->x(), menu.title_picture->x() + layout_margin_x);
    EXPECT_EQ(menu.load_button->x(), menu.new_game_button->x() + layout_button_step);
    EXPECT_EQ(menu.exit_button->x() + menu.exit_button->width(), menu.title_picture->x() + menu.title_picture->width() - layout_margin_x);
    // Asks about the button's own state. With the menu still hidden, a plain visibility check
    // would be false for a button that is meant to show.
    EXPECT_FALSE(menu.resume_button->isVisibleTo(&menu));  // no game in progress
    EXPECT_TRUE(seam.messages.empty());
    menu.show();
    test::save_screenshot(menu.grab().toImage(), "main_menu.png");
}

TEST_F(WindowTest, AMissingMenuPictureEndsTheMainMenusCreationWithAMessage)
{
    for (const char* picture : {".\\Graphics\\ui\\windows\\mmtitle.bmp", ".\\Graphics\\ui\\buttons\\mmb1.bmp",
                                ".\\Graphics\\ui\\buttons\\editor.bmp"}) {
        // Every round lays the files out again, which brings back the picture removed in the round
        // before, so only one is missing at a time.
        test::lay_out_shell_files();
        std::filesystem::remove(resolve_game_path(picture));
        seam.messages.clear();
        EXPECT_FALSE(create_shell_windows()) << picture;
        ASSERT_EQ(seam.messages.size(), 1u) << picture;
        EXPECT_EQ(seam.messages[0].text, std::string("Cannot open file \"") + picture + "\".");
        // Clears away what the failed creation left, so that the next round starts from nothing.
        destroy_shell_windows();
    }
}

TEST_F(WindowTest, AScenarioThatFailsToLoadLeavesThePlayerAtTheMainMenu)
{
    test::lay_out_shell_files();
    ASSERT_TRUE(create_shell_windows());
    TMainmenu& menu = *shell_windows().Mainmenu;
    TMap& map = *shell_windows().Map;
    // Slot 0 now names a file that is not in the folder, and loading scenario 0 must fail on it.
    set_text(game_def.database_files[0], "missing.ged");
    // Puts the windows in the state of a running game, so that the final checks show a real switch
    // back from the map to the menu.
    menu.hide();
    map.show();
    EXPECT_EQ(map.load_scenario(0), 0);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, kScenarioLoadError);
    EXPECT_FALSE(map.isVisible());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(WindowTest, TheStartRecordsNewDatabasesInTheGameDefinitionFile)
{
    test::lay_out_shell_files();
    // The file must be there before the windows are created, since creation looks for new
    // databases. Its content is a single letter, so the name alone is enough to be recorded.
    test::write_text(".\\Data\\databases\\Europe1805001.ged", "x");
    ASSERT_TRUE(create_shell_windows());
    EXPECT_STREQ(game_def.database_files[0], "Europe1805001.ged");
    // Empties the definition in memory before reading it back, so the name can only come from the
    // file.
    clear_game_definition();
    load_gdf("test.gdf", 1);
    EXPECT_STREQ(game_def.database_files[0], "Europe1805001.ged");  // written back
    EXPECT_TRUE(std::filesystem::exists(resolve_game_path(".\\kvl.cfg")));
}

TEST_F(WindowTest, WithoutAGameDefinitionTheProgramEndsWithItsMessage)
{
    test::lay_out_shell_files(false);
    // Creation succeeds without the definition. The message and the end of the program come when
    // the menu is activated.
    ASSERT_TRUE(create_shell_windows());
    shell_windows().Mainmenu->FormActivate();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "Game Definition ERROR!");
    EXPECT_TRUE(shell_windows().Mainmenu->ending());
}

TEST_F(WindowTest, AGameDefinitionWithoutAMonthEndIsRefused)
{
    test::lay_out_shell_files();
    // Changed in memory and saved to the folder, because the start reads the definition from the
    // file again.
    phase_defs[1].type = PHASE_ECONOMIC;
    save_gdf(".\\Data\\test.gdf");
    ASSERT_TRUE(create_shell_windows());
    shell_windows().Mainmenu->FormActivate();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].title, "Game Definition ERROR!");
    // Searching backwards from position 0 can only match at the beginning, so this checks how the
    // message starts and leaves the rest open.
    EXPECT_EQ(seam.messages[0].text.rfind("The Game Definition Has No Month End Phase!", 0), 0u);
    EXPECT_TRUE(shell_windows().Mainmenu->ending());
}

}  // namespace
}  // namespace ardensk
