/*
 * Checks the sorting and column sizing of grids, the making and finding of the shell windows, the
 * jump to a help topic, and the settings file. The grid tests need just the Qt application and a
 * bare table. The other tests share a fixture with a temporary game folder and a scripted seam.
 * Those that use windows lay out the shell files first and then create the windows, and the
 * fixture destroys them after each test.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTableWidget>
#include <filesystem>

#include "model/headlines/headline_log.h"
#include "model/session/config_file.h"
#include "platform/gui/grid_utils.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/forms/help_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"

namespace ardensk {
namespace {

using gui::grid_cell;
using gui::set_grid_cell;

// Sets the number of rows but not of columns, so the caller makes the grid as wide as the rows it
// passes.
void fill(QTableWidget& grid, const std::vector<std::vector<const char*>>& rows)
{
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) set_grid_cell(grid, r, c, rows[r][c]);
}

// Joins the cells of a row with "|", so a row of Austria and 2 reads "Austria|2" and a whole grid
// can be compared in one step.
std::vector<std::string> row_texts(const QTableWidget& grid)
{
    std::vector<std::string> texts;
    for (int r = 0; r < grid.rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid.columnCount(); ++c) row += (c ? "|" : "") + grid_cell(grid, r, c).toStdString();
        texts.push_back(row);
    }
    return texts;
}

TEST(GridSortRows, SortsWithoutRegardToCaseDropsDuplicatesAndKeepsTheHeader)
{
    test::ensure_qt_application();
    QTableWidget grid(0, 2);
    fill(grid, {{"Name", "Seat"}, {"prussia", "3"}, {"Austria", "2"}, {"PRUSSIA", "3"}, {"", "x"}, {"France", "1"}});
    // Sorting starts at row 1, below the header. Of the five rows there, PRUSSIA repeats prussia
    // and one has no name, so three sorted rows fill rows 1 to 3. Rows 4 and 5 keep their old
    // cells, which is why France appears twice.
    gui::grid_sort_rows(grid, 1);
    const std::vector<std::string> expected = {"Name|Seat", "Austria|2", "France|1", "prussia|3",
                                               "|x",         "France|1"};
    EXPECT_EQ(row_texts(grid), expected);  // rows past the sorted texts keep what they had
}

TEST(GridAutosizeColumns, WidensToTheWidestTextSoFarOnlyWhereItPassesTheReference)
{
    test::ensure_qt_application();
    QTableWidget grid(0, 2);
    fill(grid, {{"A", "a much longer text in the second column"}, {"B", "x"}});
    grid.setColumnWidth(0, 60);
    grid.setColumnWidth(1, 30);
    gui::grid_autosize_columns(grid);
    // The expected width is measured with the grid's own font at run time, so it holds whatever
    // font the machine has. The 10 is the margin added to the text.
    const QFontMetrics metrics(grid.font());
    EXPECT_EQ(grid.columnWidth(0), 60);  // no text wider than the first cell and its margin
    EXPECT_EQ(grid.columnWidth(1), metrics.horizontalAdvance("a much longer text in the second column") + 10);
}

class ShellTest : public ContextTest {
protected:
    void SetUp() override { test::ensure_qt_application(); }
    // Runs before the members are destroyed, so the windows go while the temporary folder and the
    // seam still exist.
    void TearDown() override { destroy_shell_windows(); }
    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(ShellTest, EveryWindowIsMadeOnceInItsOrderAndFoundByName)
{
    test::lay_out_shell_files();
    ASSERT_TRUE(create_shell_windows());
    const auto& all = shell_windows().all;
    ASSERT_EQ(static_cast<int>(all.size()), kShellWindowCount);
    EXPECT_EQ(kShellWindowCount, 37);
    // Indexing the list makes a window that does not exist yet, so this loop makes all 37 and
    // checks that each stands at the place of its name.
    for (int i = 0; i < kShellWindowCount; ++i) EXPECT_EQ(all[i]->form_name(), kShellWindowNames[i]);
    EXPECT_EQ(find_shell_window("Map"), static_cast<gui::Form*>(shell_windows().Map));
    ASSERT_NE(find_shell_window("bidding"), nullptr);
    EXPECT_EQ(find_shell_window("bidding")->windowTitle().toStdString(), "bidding");
    EXPECT_EQ(find_shell_window("nowhere"), nullptr);
}

TEST_F(ShellTest, TheStartMakesOnlyTheMainMenuAndEachOtherWindowWhenFirstUsed)
{
    test::lay_out_shell_files();
    EXPECT_EQ(shell_windows().Map.get(), nullptr) << "no window before the windows are opened";
    EXPECT_EQ(find_shell_window("Options"), nullptr);
    ASSERT_TRUE(create_shell_windows());
    const ShellWindowList& all = shell_windows().all;
    ASSERT_EQ(all.made().size(), 1u);
    EXPECT_EQ(all.made()[0], static_cast<gui::Form*>(shell_windows().Mainmenu));
    gui::Form* options = find_shell_window("Options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(find_shell_window("Options"), options) << "made once";
    EXPECT_EQ(all.made().size(), 2u);
    // made_at looks without making, while find_shell_window("Map") would make the map and spoil
    // the check.
    EXPECT_EQ(all.made_at(shell_window_index("Map")), nullptr);
    destroy_shell_windows();
    // The list outlives its windows, so the reference taken above can still be read here.
    EXPECT_TRUE(all.made().empty());
    EXPECT_EQ(find_shell_window("Options"), nullptr);
}

TEST_F(ShellTest, AHeadlineWrittenBeforeTheMapIsUsedMakesItAndStandsInItsList)
{
    test::lay_out_shell_files();
    ASSERT_TRUE(create_shell_windows());
    // Looking through made_at before and after shows that add_headline made the map and not the
    // lookup.
    ASSERT_EQ(shell_windows().all.made_at(shell_window_index("Map")), nullptr);
    add_headline("first");
    auto* map = static_cast<TMap*>(shell_windows().all.made_at(shell_window_index("Map")));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->headline_list->count(), 1);
    EXPECT_NE(map->headline_list->item(0)->text().toStdString().find("first"), std::string::npos);
}

TEST_F(ShellTest, HelpTopicsOpenTheHelpBookAtTheirAnchor)
{
    test::lay_out_shell_files();
    ASSERT_TRUE(create_shell_windows());
    show_help_topic("Land_Combat_Charts");
    const std::string address = shell_windows().Help->help_browser->address();
    EXPECT_NE(address.find("book.htm"), std::string::npos);
    EXPECT_NE(address.find("#Land_Combat_Charts"), std::string::npos);
    // The address alone would not show that the book was loaded, so its text is checked too.
    EXPECT_NE(shell_windows().Help->help_browser->toPlainText().toStdString().find("Land combat"), std::string::npos);
}

TEST_F(ShellTest, TheSettingsFileIsMadeWithItsDefaultsAndReadBack)
{
    // The temporary folder holds no settings file yet, so this first read makes one and still
    // returns 1.
    EXPECT_EQ(read_config_file(), 1);
    EXPECT_EQ(std::filesystem::file_size(resolve_game_path(".\\kvl.cfg")), 393244u);
    EXPECT_STREQ(config_block.font2_name, "MS Sans Serif");
    config_block.load_counts[4] = 3;
    ASSERT_EQ(write_config_file(), 1);
    // Puts the defaults back in memory, so the 3 checked below can come from the file alone.
    default_config_block();
    EXPECT_EQ(read_config_file(), 1);
    EXPECT_EQ(config_block.load_counts[4], 3);
    // A file cut to 100 of its 393244 bytes makes the read return -2.
    std::filesystem::resize_file(resolve_game_path(".\\kvl.cfg"), 100);
    EXPECT_EQ(read_config_file(), -2);
    EXPECT_EQ(config_block.font1_size, 22);
}

}  // namespace
}  // namespace ardensk
