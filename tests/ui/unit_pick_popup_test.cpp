// The unit pick popup's window side: thirty items under their component
// names, only the filled ones shown, and a click on one handed back as a pick.
#include "ui/forms/unit_pick_popup.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "model/session/map_selection.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/null_map_window.h"
#include "support/query_scenario.h"
#include "ui_support.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class UnitPickPopupTest : public ContextTest {
protected:
    // Qt needs its application object before the widgets that the test bodies make.
    UnitPickPopupTest() { test::ensure_qt_application(); }
    ScenarioBuilder s;
    ScriptedSeam seam;
};

TEST_F(UnitPickPopupTest, ItemsCarryTheirComponentNames)
{
    // The names do not follow from the index by one formula: 5 gives "test51" and 15 gives
    // "test151", but 10 gives "test201" and 20 "test202". The samples keep such irregular places
    // covered.
    EXPECT_EQ(UnitPickPopup::item_name(0), "test01");
    EXPECT_EQ(UnitPickPopup::item_name(1), "test1");
    EXPECT_EQ(UnitPickPopup::item_name(5), "test51");
    EXPECT_EQ(UnitPickPopup::item_name(10), "test201");
    EXPECT_EQ(UnitPickPopup::item_name(15), "test151");
    EXPECT_EQ(UnitPickPopup::item_name(20), "test202");
    EXPECT_EQ(UnitPickPopup::item_name(29), "test291");
}

TEST_F(UnitPickPopupTest, OnlyFilledItemsAreShownAndAClickPicks)
{
    build(s);
    game_state.current_nation = kBritain;
    crowd_kent(s);
    QWidget owner;
    UnitPickPopup popup(&owner, std::make_unique<NullMapWindow>());
    EXPECT_EQ(popup.menu->objectName().toStdString(), "PopupMenu1");
    reset_unit_pick_list();
    ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
    popup.popup(QPoint(10, 10));
    int shown = 0;
    // Actions that are hidden stay in the menu's action list, so the test counts the visible ones
    // instead of the length of the list.
    for (QAction* item : popup.menu->actions()) shown += item->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_GE(UnitPickPopup::row_height(0), 67) << "at least 65 pixels and 2 between rows";

    QImage row(240, 70, QImage::Format_RGB32);
    row.fill(Qt::white);
    {
        // The inner scope ends the canvas before the pixels of the image are read.
        gui::Canvas canvas(row);
        UnitPickPopup::draw_unit_list_row(0, canvas, true);
    }
    bool red = false;
    // Both loop conditions test the flag, so the search ends at the first pixel of pure red. The
    // row was filled with white, so red can only come from the drawing.
    for (int y = 0; y < row.height() && !red; ++y)
        for (int x = 0; x < row.width() && !red; ++x) red = row.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red) << "the selected item's name is written in red";

    Edit_Area = kKent;
    UnitPickOutcome picked;
    popup.on_pick = [&picked](const UnitPickOutcome& outcome) { picked = outcome; };
    // Rows count from 0, so this is the second one. The pick must reach both the global selection
    // and the callback, with unit 21 in each, and close the menu.
    popup.pick(1);
    EXPECT_EQ(unit_selected, 21);
    EXPECT_EQ(picked.unit_panel, 21);
    EXPECT_FALSE(popup.menu->isVisible());
}

}  // namespace
}  // namespace ardensk
