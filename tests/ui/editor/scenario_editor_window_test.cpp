// The scenario editor played by real clicks and keys on the demo game: a
// new scenario made, France's money changed, a corps created and placed on
// the map, saved, then loaded from the players screen and started with the
// changes in the running game; pictures of its pages go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "games/forms/players_form.h"
#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/nations/provinces.h"
#include "ui/demo_land_move.h"
#include "ui/demo_program.h"
#include "ui/editor/editor_slots.h"
#include "ui/editor/forms/scenario_editor_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/ui_support.h"
#include "windows/layout_check.h"
#include "windows/player_clicks.h"

namespace ardensk::test {
namespace {

constexpr int kNewMoney = 999;

Tseditor& scenario_editor() { return *dynamic_cast<Tseditor*>(find_shell_window("seditor")); }

// Clicks the line of a list where it is drawn.
bool click_line(QListWidget& list, int row)
{
    QListWidgetItem* line = list.item(row);
    if (line == nullptr) return false;
    list.scrollToItem(line);
    return click(list.viewport(), Qt::LeftButton, list.visualItemRect(line).center());
}

// The line of the first free user slot, where a new scenario goes: a
// developer's build lists the reserved slots above it.
int first_empty_line(const QListWidget& list)
{
    const QList<QListWidgetItem*> free = list.findItems(kEmptySlotLine, Qt::MatchExactly);
    return free.isEmpty() ? -1 : list.row(free.front());
}

// Picks the item of the shown pop-up menu with that caption by a click on it.
bool click_menu_item(const char* caption)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return ADD_FAILURE() << "no menu popped up", false;
    for (QAction* action : menu->actions())
        if (action->text() == caption) return click(menu, Qt::LeftButton, menu->actionGeometry(action).center());
    return ADD_FAILURE() << "the menu has no item " << caption, false;
}

// Types a value into a cell of the grid as a player does: a double click
// opens the cell, the digits, then Enter.
void type_into_cell(QTableWidget& grid, int row, const char* text)
{
    ASSERT_TRUE(double_click_cell(grid, row, 1));
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, text);
    QTest::keyClick(cell, Qt::Key_Return);
    QApplication::processEvents();
}

void expect_page_fits(QWidget& window, const std::string& page)
{
    QApplication::processEvents();
    const std::vector<std::string> faults = layout_faults(window);
    EXPECT_TRUE(faults.empty()) << fault_report("the scenario editor's " + page, faults);
    save_screenshot(window.grab().toImage(), "scenario_editor_" + page + ".png");
}

class ScenarioEditorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        TMainmenu& menu = *shell_windows().Mainmenu;
        menu.show();
        menu.FormActivate();
        QApplication::processEvents();
        // The editor button shows once the intro has played.
        menu.editor_button->show();
        ASSERT_TRUE(click(menu, "editor"));
        ASSERT_TRUE(scenario_editor().isVisible());
        ASSERT_EQ(editor_mode, 1);
    }

    DemoProgram program;
};

TEST_F(ScenarioEditorWindow, AScenarioMadeInTheEditorIsSavedLoadedAndPlayedWithItsChanges)
{
    Tseditor& editor = scenario_editor();
    expect_page_fits(editor, "slots");

    // A new scenario in the first free slot, from the classic template.
    const int line = first_empty_line(*editor.ListBox2);
    ASSERT_TRUE(click_line(*editor.ListBox2, line));
    ASSERT_TRUE(choose_in_list(*editor.ComboBox6, "Europe 1805"));
    program.seam.answer(ANSWER_YES);
    ASSERT_TRUE(click(editor, "newscenario"));
    ASSERT_TRUE(editor.Panel1->isVisible());
    EXPECT_EQ(editor.ListBox2->item(line)->text().toStdString(), "New Scenario");
    const std::string file = game_def.database_files[editor_slot_of_line(editor.state(), line)];
    ASSERT_FALSE(file.empty());

    // France's money.
    ASSERT_TRUE(choose_in_list(*editor.ComboBox1, "France"));
    // Each keystroke writes the grid: typing 1, 2 writes 1, then 12.
    ASSERT_TRUE(double_click_cell(*editor.StringGrid1, 5, 1));
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_1);
    EXPECT_EQ(nation_info[kDemoFrance].money, 1);
    QTest::keyClick(cell, Qt::Key_2);
    EXPECT_EQ(nation_info[kDemoFrance].money, 12);
    QTest::keyClick(cell, Qt::Key_Return);
    type_into_cell(*editor.StringGrid1, 5, "999");
    EXPECT_EQ(nation_info[kDemoFrance].money, kNewMoney);

    // A new infantry corps from the unit list's menu, put into the reserve,
    // then placed on the map in Paris.
    ASSERT_TRUE(click(editor.ComboBox2, Qt::RightButton));
    ASSERT_TRUE(click_menu_item("Create Infantry Unit"));
    const int corps = editor.state().unit_lines[static_cast<std::size_t>(editor.state().unit_line)];
    ASSERT_TRUE(unit_info.used(corps));
    ASSERT_EQ(unit_kind(corps), UNIT_KIND_CORPS);
    ASSERT_TRUE(choose_in_list(*editor.ComboBox2, get_unit_display_name(corps)));
    expect_page_fits(editor, "nation_and_unit");
    ASSERT_TRUE(click(editor, "placeinreserve"));
    EXPECT_EQ(editor.Edit1->text().toStdString(), "Ready To Be Bought");

    ASSERT_TRUE(click(editor, "placeonmap"));
    EXPECT_FALSE(editor.isVisible());
    TMap& map = *shell_windows().Map;
    map.center_map_on_area(kDemoParis);
    QApplication::processEvents();
    int x = 0;
    int y = 0;
    ASSERT_TRUE(point_in_view(map, kDemoParis, x, y));
    ASSERT_TRUE(click(map.map_surface, Qt::LeftButton, QPoint(x, y)));
    EXPECT_EQ(unit_info[corps].area, kDemoParis);

    // Back in the editor, saved.
    ASSERT_TRUE(double_click(map.map_surface, QPoint(x, y)));
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Edit1->text().toStdString(), ainfo[kDemoParis].name);
    editor.Edit2->clear();
    QTest::keyClicks(editor.Edit2, "Designed Here");
    ASSERT_TRUE(click(editor, "save"));
    EXPECT_EQ(editor.windowTitle().toStdString(), "Designed Here");
    ASSERT_TRUE(click(editor, "close"));

    // From the main menu's players screen, the new scenario started.
    TMainmenu& menu = *shell_windows().Mainmenu;
    map.hide();
    menu.show();
    menu.FormActivate();
    QApplication::processEvents();
    ASSERT_TRUE(click(menu, "mmb1"));
    TPlayers& players = *shell_windows().Players;
    ASSERT_TRUE(players.isVisible());
    ASSERT_TRUE(choose_in_list(*players.scenario_list, "Designed Here"));
    ASSERT_TRUE(click(players, "pb1"));
    ASSERT_TRUE(map.isVisible());
    EXPECT_STREQ(db_header.scenario_name, "Designed Here");
    EXPECT_EQ(nation_info[kDemoFrance].money, kNewMoney);
    ASSERT_TRUE(unit_info.used(corps));
    EXPECT_EQ(unit_info[corps].area, kDemoParis);
}

// The nation page by clicks: a major's line picked in the relation list,
// its alliance restriction stepped up, a province of another power ticked
// and a leader created from the unit list's menu.
TEST_F(ScenarioEditorWindow, TheRelationPanelAndTheProvinceListWriteWhatThePlayerClicks)
{
    Tseditor& editor = scenario_editor();
    ASSERT_TRUE(click_line(*editor.ListBox2, first_empty_line(*editor.ListBox2)));
    ASSERT_TRUE(choose_in_list(*editor.ComboBox6, "Europe 1805"));
    program.seam.answer(ANSWER_YES);
    ASSERT_TRUE(click(editor, "newscenario"));
    ASSERT_TRUE(choose_in_list(*editor.ComboBox1, "France"));

    const int britain = find_nation("Great Britain");
    ASSERT_NE(britain, -1);
    const QList<QListWidgetItem*> lines = editor.ListBox1->findItems("Great Britain.", Qt::MatchStartsWith);
    ASSERT_EQ(lines.size(), 1);
    ASSERT_TRUE(click_line(*editor.ListBox1, editor.ListBox1->row(lines[0])));
    ASSERT_TRUE(editor.CSpinEdit1->isVisible());
    const int ban = nation_info[kDemoFrance].alliance_ban[britain];
    ASSERT_TRUE(click(editor.CSpinEdit1));
    QTest::keyClick(editor.CSpinEdit1, Qt::Key_Up);
    EXPECT_EQ(nation_info[kDemoFrance].alliance_ban[britain], ban + 1);
    EXPECT_EQ(nation_info[britain].alliance_ban[kDemoFrance], ban + 1);

    gui::CheckListBox& provinces = *editor.CheckListBox1;
    int row = -1;
    for (int i = 0; i < provinces.count() && row == -1; ++i) {
        const int p = find_province(provinces.item(i)->text().toStdString().c_str());
        if (p != -1 && province_info[p].owner == britain && provinces.item(i)->checkState() == Qt::Unchecked) row = i;
    }
    ASSERT_NE(row, -1);
    const int province = find_province(provinces.item(row)->text().toStdString().c_str());
    provinces.scrollToItem(provinces.item(row));
    const QRect line = provinces.visualItemRect(provinces.item(row));
    // The tick box stands at the start of the line.
    ASSERT_TRUE(click(provinces.viewport(), Qt::LeftButton, QPoint(line.left() + line.height() / 2, line.center().y())));
    EXPECT_EQ(province_info[province].controller, kDemoFrance);

    ASSERT_TRUE(click(editor.ComboBox2, Qt::RightButton));
    ASSERT_TRUE(click_menu_item("Create Leader"));
    const int leader = editor.state().unit_lines[static_cast<std::size_t>(editor.state().unit_line)];
    ASSERT_EQ(unit_kind(leader), UNIT_KIND_LEADER);
    EXPECT_TRUE(editor.ratings[0]->isVisible());
    EXPECT_FALSE(editor.current[1]->isVisible());
    EXPECT_FALSE(editor.ComboBox7->isVisible());
    expect_page_fits(editor, "relations_and_leader");
}

}  // namespace
}  // namespace ardensk::test
