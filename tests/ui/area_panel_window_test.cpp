// The selected-area panel of the map window on the demo game, clicked where
// a player clicks: a box button shows that box in the stack grid, a right
// press on the grid zooms into the area and back, and a left press on a
// cell selects its unit.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_land_move.h"
#include "demo_map_start.h"
#include "demo_program.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "ui/area_panel_view.h"
#include "ui/forms/map_form.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

TEST(AreaPanelWindow, BoxButtonsZoomAndACellPickWorkWhereThePanelDrawsThem)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_map_with_humans({test::kDemoFrance});
    ASSERT_NE(map, nullptr);
    map->select_map_area(0, test::kDemoParis);
    QApplication::processEvents();
    gui::PaintBox* grid = map->named<gui::PaintBox>("DrawGrid1");
    ASSERT_TRUE(grid->isVisible());

    ASSERT_TRUE(test::click(*map, "SpeedButton15"));
    EXPECT_EQ(stack_grid_box, AREALOC_CITY_FIRST);
    ASSERT_TRUE(test::click(*map, "SpeedButton14"));
    EXPECT_EQ(stack_grid_box, AREALOC_FIELD_FIRST);

    ASSERT_TRUE(test::click(grid, Qt::RightButton));
    EXPECT_EQ(area_zoom, 1);
    ASSERT_TRUE(test::click(grid, Qt::RightButton));
    EXPECT_EQ(area_zoom, 0);

    // The second cell of the first row, where the grid draws it: two rows
    // of cells fill the grid's height.
    const int unit = stack_grid_unit(1, 0);
    ASSERT_NE(unit, -1) << "Paris's field box holds two units";
    const int cell_width = grid->property("cell_width").toInt();
    const int cell_height = grid->property("cell_height").toInt();
    ASSERT_GT(cell_height, 0);
    const double scale = static_cast<double>(grid->height()) / (2 * cell_height);
    const QPoint centre(static_cast<int>(cell_width * scale * 1.5), static_cast<int>(cell_height * scale / 2));
    ASSERT_TRUE(test::click(grid, Qt::LeftButton, centre));
    EXPECT_EQ(unit_selected, unit);
}

}  // namespace
}  // namespace ardensk
