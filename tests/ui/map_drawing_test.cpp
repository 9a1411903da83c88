#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_selection.h"
#include "ui/map_view.h"
#include "ui_support.h"

namespace ardensk {
namespace {

const QColor kTileColours[2][2] = {{QColor(10, 80, 10), QColor(10, 10, 80)}, {QColor(80, 10, 10), QColor(80, 80, 10)}};
const QColor kPrussia(30, 30, 30);
const QColor kTopCounter(0, 200, 200);
const QColor kBeneathCounter(200, 0, 200);

// An 800 x 600 map of four tiles; area 33 (365..475 x 125..235) lies across
// the line between the left and right tiles. France owns it, Prussia
// controls its province: it is hatched as conquered. Two corps stand in box
// 0 (anchor 375, 150).
void build_map_scenario(bool fourth_tile_missing)
{
    ScenarioBuilder b;
    b.header("Test", "TST", "");
    set_text(db_header.map_picture, "overview.bmp");
    NATION& france = b.nation(0, "France", 1);
    france.color = 0x00FF0000;  // blue
    france.show_conquered = 1;
    b.nation(3, "Prussia", 1).color = kPrussia.red() | kPrussia.green() << 8 | kPrussia.blue() << 16;
    b.province(0, "Ile", 0).controller = 3;
    b.land_area(33, "Champagne", 0, 0);
    b.option(5, "Political Shading", true);
    set_text(b.unit_class(1, "Corps", 0, 0).bitmap, "top.bmp");
    set_text(b.unit_class(2, "Guard", 0, 0).bitmap, "beneath.bmp");
    b.unit(10, "I Corps", 0, 1, 33, 0);
    b.unit(11, "Guard", 0, 2, 33, 0);
    game_state.current_nation = 0;
    map_layout.tile_columns = 2;
    map_layout.tile_rows = 2;
    map_layout.map_width = 800;
    map_layout.map_height = 600;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
            map_layout.tile_rect[c][r] = MAP_RECT{c * 400, r * 300, c * 400 + 399, r * 300 + 299};
            char name[32];
            std::snprintf(name, sizeof name, "tile%d%d.bmp", c, r);
            set_text(map_layout.tile_file[c][r], name);
            if (!(fourth_tile_missing && c == 1 && r == 1))
                test::write_picture(std::string("Graphics\\maps\\") + name, 400, 300, kTileColours[c][r]);
        }
    test::write_picture("Graphics\\maps\\overview.bmp", 80, 60, Qt::darkGreen);
    test::write_picture("Graphics\\counters\\top.bmp", 20, 16, kTopCounter);
    test::write_picture("Graphics\\counters\\beneath.bmp", 20, 16, kBeneathCounter);
    write_scenario_database("Data\\databases\\test.ged");
    set_text(game_def.database_files[0], "test.ged");
}

class MapDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ensure_qt_application();
        test::lay_out_shell_files();
    }
    void TearDown() override { destroy_shell_windows(); }

    void open(bool fourth_tile_missing = false)
    {
        build_map_scenario(fourth_tile_missing);
        reset_store();
        ASSERT_TRUE(map.FormCreate());
        map.PaintBox1->resize(800, 600);
        ASSERT_EQ(map.load_scenario(0), 1);
        map_scroll_x = map_scroll_y = 0;
    }
    QRgb at(int x, int y) { return map.PaintBox1->surface().pixel(x, y); }

    TempGameFolder folder;
    ScriptedSeam seam;
    TMap map;
};

TEST_F(MapDrawingTest, TheViewIsComposedOfTheFourTiles)
{
    open();
    map.refresh_map();
    EXPECT_EQ(at(100, 100), kTileColours[0][0].rgb());
    EXPECT_EQ(at(500, 100), kTileColours[1][0].rgb());
    EXPECT_EQ(at(100, 400), kTileColours[0][1].rgb());
    EXPECT_EQ(at(799, 599), kTileColours[1][1].rgb());
    map_scroll_x = 450;
    map_scroll_y = 350;
    map.refresh_map();
    EXPECT_EQ(at(0, 0), kTileColours[1][1].rgb());  // a view inside one tile lands at the top left
}

TEST_F(MapDrawingTest, AFullRedrawDrawsOutlinesHatchingAndCountersInOrder)
{
    open();
    Edit_Area = 33;
    redraw_map_overlays();
    map.refresh_map();
    EXPECT_EQ(at(430, 125), QColor(Qt::red).rgb());  // the selected area's outline
    EXPECT_EQ(at(368, 125), QColor(Qt::red).rgb());  // on both tiles under it
    int hatched = 0, bare = 0;
    for (int x = 366; x < 474; ++x) {
        const QRgb p = at(x, 220);
        hatched += p == kPrussia.rgb();
        bare += p == kTileColours[0][0].rgb() || p == kTileColours[1][0].rgb();
    }
    EXPECT_GT(hatched, 5);  // conquered: Prussia's hatch, the map showing between the lines
    EXPECT_GT(bare, 50);
    // The pile: the shown corps on top with its anchor as bottom left of its
    // name strip, the unit beneath 2 pixels right and down.
    int strip_top = -1;
    for (int y = 150; y > 100 && strip_top < 0; --y)
        if (at(376, y) == kTopCounter.rgb()) strip_top = y + 1;
    ASSERT_GT(strip_top, 0);
    EXPECT_EQ(at(376, strip_top - 8), kTopCounter.rgb());
    EXPECT_EQ(at(395, strip_top - 8 + 2), kBeneathCounter.rgb());  // beyond the top counter's right edge
    EXPECT_EQ(at(376, strip_top), QColor(Qt::white).rgb());  // name strip over the hatch
    Edit_Area = -1;
    test::save_screenshot(map.grab().toImage(), "map_window.png");
}

TEST_F(MapDrawingTest, ATileThatFailsToLoadIsDrawnEmpty)
{
    open(true);
    redraw_map_overlays();
    map.refresh_map();
    EXPECT_EQ(at(500, 400), QColor(Qt::black).rgb());
    EXPECT_EQ(at(100, 100), kTileColours[0][0].rgb());
}

TEST_F(MapDrawingTest, CentringMovesTheViewAndTheOverviewFrame)
{
    open();
    map.PaintBox1->resize(400, 300);
    map.center_map_on_area(33);
    EXPECT_EQ(map_scroll_x, 420 - 200);
    EXPECT_EQ(map_scroll_y, 180 - 150);
    EXPECT_EQ(at(0, 0), QColor(kTileColours[0][0]).rgb());
    EXPECT_EQ(map.Shape2->x(), map_scroll_x / (800 / map.Image1->width()) + map.Image1->x());
}

TEST_F(MapDrawingTest, NearestBoxSkipsBoxSixAndPrefersTheLowerBox)
{
    open();
    EXPECT_EQ(nearest_box_at_point(375, 150, 33), 0);
    EXPECT_EQ(nearest_box_at_point(-1000, -1000, 33), 0);
    EXPECT_EQ(nearest_box_at_point(0, 0, -1), -1);
}

}  // namespace
}  // namespace ardensk
