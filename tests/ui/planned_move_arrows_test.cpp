// The planned-move arrows on the demo map: the "aarmodes" menu clicked as a
// player clicks it, and a French corps' move out of Paris drawn as an
// arrow, compared with a golden picture of that part of the map. Run with
// ARDENSK_UPDATE_GOLDEN=1 to write the picture instead, then look at it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <string>

#include "demo_land_move.h"
#include "demo_program.h"
#include "windows/golden_picture.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_actions.h"
#include "ui/map_view.h"
#include "ui/planned_moves.h"
#include "ui_support.h"

namespace ardensk {
namespace {

constexpr int kParis = test::kDemoParis;
const char* const kGoldenPicture = "ui/golden/planned_move_paris.png";

int first_french_corps_in_paris()
{
    for (int unit : ainfo[kParis].loc_units[AREALOC_FIELD_FIRST])
        if (unit_info.used(unit) && unit_info[unit].nation == test::kDemoFrance && unit_kind(unit) == UNIT_KIND_CORPS)
            return unit;
    return -1;
}

// The first neighbour of Paris that is a land area.
int land_neighbour_of_paris()
{
    for (int n : ainfo[kParis].neighbours)
        if (ainfo.used(n) && n != kParis && !ainfo[n].is_sea) return n;
    return -1;
}

// A press and release where the menu draws the item of that name.
bool click_menu_item(QMenu& menu, const char* name)
{
    QAction* item = nullptr;
    for (QAction* a : menu.actions())
        if (a->objectName() == name) item = a;
    EXPECT_NE(item, nullptr) << name;
    EXPECT_TRUE(menu.isVisible());
    if (item == nullptr || !menu.isVisible()) return false;
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(item).center());
    QApplication::processEvents();
    return true;
}

class PlannedMoveArrowsOnTheDemoMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = shell_windows().Map;
        ASSERT_EQ(map->load_scenario(0), 1);
        map->show();
        map->center_map_on_area(kParis);
        aar_mode = AAR_MODE_NONE;
    }

    QMenu& open_menu()
    {
        EXPECT_TRUE(run_map_action(map->actions, "aarmodes"));
        QApplication::processEvents();
        return *map->aar_menu;
    }

    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(PlannedMoveArrowsOnTheDemoMap, AClickOnAMenuItemChoosesItsModeAndAClickOnTheMarkedItemOnlyUnmarksIt)
{
    ASSERT_TRUE(click_menu_item(open_menu(), "AARModeAllunits1"));
    EXPECT_EQ(aar_mode, AAR_MODE_ALL_UNITS);
    ASSERT_TRUE(click_menu_item(open_menu(), "AARModeCurrentnationsunits1"));
    EXPECT_EQ(aar_mode, AAR_MODE_CURRENT_NATION);
    int marked = 0;
    for (QAction* item : map->aar_menu->actions()) marked += item->isChecked() ? 1 : 0;
    EXPECT_EQ(marked, 1) << "the items are one radio group";
    ASSERT_TRUE(click_menu_item(open_menu(), "AARModeCurrentnationsunits1"));
    EXPECT_FALSE(map->aar_menu->actions()[AAR_MODE_CURRENT_NATION]->isChecked());
    EXPECT_EQ(aar_mode, AAR_MODE_CURRENT_NATION) << "unmarking keeps the mode";
}

TEST_F(PlannedMoveArrowsOnTheDemoMap, AFrenchCorpsMoveOutOfParisIsDrawnAsTheGoldenArrow)
{
    const int corps = first_french_corps_in_paris();
    const int target = land_neighbour_of_paris();
    ASSERT_NE(corps, -1);
    ASSERT_NE(target, -1);
    COUNTER& unit = unit_info[corps];
    std::fill(std::begin(unit.move_path), std::end(unit.move_path), -1);
    unit.move_path[0] = kParis;
    unit.move_path[1] = target;
    unit.area = target;  // the arrows read only where the unit stands
    unit_selected = corps;
    ASSERT_TRUE(click_menu_item(open_menu(), "AARmodeselectedunit"));
    ASSERT_EQ(aar_mode, AAR_MODE_SELECTED_UNIT);
    const std::vector<PlannedMoveArrow> arrows = planned_move_arrows();
    ASSERT_EQ(arrows.size(), 1u);

    // The counters of both areas go from their boxes, so that the picture
    // holds the arrow on the map and no text whose font may differ.
    for (int area : {kParis, target})
        for (auto& box : ainfo[area].loc_units) std::fill(std::begin(box), std::end(box), -1);
    redraw_map_overlays();
    map->refresh_map();
    const QImage view = map->map_surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int left = arrows[0].corners[0].x, right = left, top = arrows[0].corners[0].y, bottom = top;
    for (const ArrowPoint& p : arrows[0].corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const QRect region = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-4, -4, 4, 4).translated(-map_scroll_x, -map_scroll_y);
    ASSERT_TRUE(view.rect().contains(region)) << "the arrow is in view";
    const QImage got = view.copy(region);
    test::expect_golden_picture(kGoldenPicture, got);
    test::save_screenshot(got, "planned_move_paris.png");
}

}  // namespace
}  // namespace ardensk
