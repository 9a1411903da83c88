// A small campaign drawn in the map window for anyone to look at: a board
// of land areas in the sea, nations' colours, a conquered and a free-state
// area, a winter sea, and corps piles.
#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "model/session/map_selection.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"
#include "ui_support.h"

namespace ardensk {
namespace {

// Both sizes are halved for the tiles and divided by ten for the small picture, so they should
// stay multiples of ten.
constexpr int kMapWidth = 1200;
constexpr int kMapHeight = 720;
const QColor kSea(40, 70, 120);
const QColor kLand(170, 160, 110);

// Red goes into the lowest byte and blue into the third, the order of a Windows COLORREF.
// QColor(40, 60, 200) gives 40 + 60 * 256 + 200 * 65536 = 13122600.
int bgr(QColor c) { return c.red() | c.green() << 8 | c.blue() << 16; }

// The map picture: land squares of the areas on the sea, cut into tiles.
void write_map_pictures()
{
    QImage map(kMapWidth, kMapHeight, QImage::Format_RGB32);
    map.fill(kSea);
    QPainter painter(&map);
    painter.setPen(QPen(QColor(90, 80, 50), 2));
    painter.setBrush(kLand);
    // Reads the areas and, further down, the tile names from the shared tables, so both must be
    // set up before this function is called.
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].is_sea) continue;
        // Points 0 and 2 serve as opposite corners, which is enough because the areas are drawn as
        // upright rectangles.
        const MAP_POINT a = ainfo[area].outline[0];
        const MAP_POINT b = ainfo[area].outline[2];
        painter.drawRect(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)));
        painter.setPen(QColor(60, 50, 30));
        painter.drawText(QRect(a.x, b.y - 18, b.x - a.x, 16), Qt::AlignCenter, ainfo[area].name);
        // Brings back the outline pen; the next square would otherwise be drawn with the pen of
        // the name.
        painter.setPen(QPen(QColor(90, 80, 50), 2));
    }
    painter.end();
    // c counts columns and r rows, and tile_file is indexed in that order. Each tile is 600 by
    // 360, so tile [1][0] starts at (600, 0).
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            test::write_image(std::string("Graphics\\maps\\") + map_layout.tile_file[c][r],
                              map.copy(c * kMapWidth / 2, r * kMapHeight / 2, kMapWidth / 2, kMapHeight / 2));
    test::write_image("Graphics\\maps\\board.bmp", map.scaled(kMapWidth / 10, kMapHeight / 10));
}

// A corps counter: a plate in the nation's colour with a crossed bar.
void write_counter(const char* file, QColor colour)
{
    QImage counter(26, 22, QImage::Format_RGB32);
    counter.fill(colour);
    QPainter painter(&counter);
    // Keeps the bar visible on any plate: Austria's light grey has lightness 230 and gets black
    // lines, while France's blue, at (200 + 40) / 2 = 120, gets white ones.
    painter.setPen(QPen(colour.lightness() > 128 ? Qt::black : Qt::white, 1));
    painter.drawRect(6, 5, 13, 9);
    painter.drawLine(6, 5, 19, 14);
    painter.drawLine(6, 14, 19, 5);
    painter.end();
    test::write_image(std::string("Graphics\\counters\\") + file, counter);
}

// Fills the shared tables first, then draws the pictures from them, and last writes the database
// and enters it as scenario 0. It returns void because ASSERT_EQ leaves the function with a plain
// return on failure.
void build_campaign()
{
    ScenarioBuilder b;
    b.header("Campaign", "CMP", "");
    set_text(db_header.map_picture, "board.bmp");
    struct Power {
        int id;
        const char* name;
        QColor colour;
    };
    const Power powers[] = {{0, "France", QColor(40, 60, 200)}, {2, "Austria", QColor(230, 230, 230)},
                            {3, "Prussia", QColor(40, 40, 40)}};
    for (const Power& p : powers) {
        NATION& n = b.nation(p.id, p.name, NATION_KIND_MAJOR);
        n.color = bgr(p.colour);
        // lighter(150) is half as bright again, which sets a free state apart from the power it
        // belongs to.
        n.free_state_color = bgr(p.colour.lighter(150));
        n.show_conquered = n.show_free_states = 1;
    }
    b.nation(20, "Bavaria", NATION_KIND_MINOR).relation[0] = RELATION_FREE_STATE;  // a free state of France
    const struct {
        int id;
        const char* name;
        int owner;
    } lands[] = {{31, "Normandy", 0}, {32, "Paris", 0},   {33, "Champagne", 0}, {34, "Saxony", 3},
                 {35, "Berlin", 3},    {62, "Burgundy", 0}, {63, "Bavaria", 20}, {64, "Bohemia", 2},
                 {65, "Vienna", 2},    {94, "Tyrol", 2},    {95, "Hungary", 2}};
    // Province numbers follow the order of the table, so Saxony, the fourth entry, is province 3;
    // the conquest below relies on that.
    for (int i = 0; i < static_cast<int>(std::size(lands)); ++i) {
        b.province(i, lands[i].name, lands[i].owner);
        b.land_area(lands[i].id, lands[i].name, lands[i].owner, i);
    }
    province_info[3].controller = 0;  // Saxony conquered by France
    // Only the controllers change, in the province and in its area. Prussia remains the owner, and
    // that difference makes the area a conquered one.
    ainfo[34].controller = 0;
    b.sea_area(4, "Baltic").weather_zone = WEATHER_ZONE_1;
    b.option(5, "Political Shading", true);
    set_text(b.unit_class(1, "French Corps", UNIT_KIND_CORPS, 0).bitmap, "fracorps.bmp");
    set_text(b.unit_class(2, "Austrian Corps", UNIT_KIND_CORPS, 2).bitmap, "auscorps.bmp");
    set_text(b.unit_class(3, "Prussian Corps", UNIT_KIND_CORPS, 3).bitmap, "prucorps.bmp");
    // Corps given the same area and the same last number form one pile: two in Paris, three in
    // Bohemia.
    b.unit(10, "FRA I Corps", 0, 1, 32, 0);
    b.unit(11, "FRA II Corps", 0, 1, 32, 0);
    b.unit(12, "FRA III Corps", 0, 1, 34, 1);
    b.unit(13, "AUS I Corps", 2, 2, 64, 0);
    b.unit(14, "AUS II Corps", 2, 2, 64, 0);
    b.unit(15, "AUS III Corps", 2, 2, 64, 0);
    b.unit(16, "PRU I Corps", 3, 3, 35, 2);
    game_state.current_nation = 0;
    // Together with the Baltic's weather zone this gives the winter sea.
    game_state.month = 0;
    test::lay_out_quartered_map(kMapWidth, kMapHeight, "board");
    write_map_pictures();
    write_counter("fracorps.bmp", powers[0].colour);
    write_counter("auscorps.bmp", powers[1].colour);
    write_counter("prucorps.bmp", powers[2].colour);
    ASSERT_EQ(write_scenario_database("Data\\databases\\campaign001.ged"), 1);
    set_text(game_def.database_files[0], "campaign001.ged");
}

TEST(MapScreenshot, ACampaignInTheMapWindow)
{
    // Qt needs its application object before text is drawn on the map picture and before a widget
    // is made.
    test::ensure_qt_application();
    TempGameFolder folder;
    ScriptedSeam seam;
    test::lay_out_shell_files();
    build_campaign();
    // Empties the tables that build_campaign filled, so that what the window shows has come
    // through the saved database.
    reset_store();
    {
        // The inner block destroys this window before the shell windows are taken down.
        TMap map;
        ASSERT_TRUE(map.FormCreate());
        ASSERT_EQ(map.load_scenario(0), 1);
        map.center_map_on_area(33);
        // Paris is selected only while the overlays are drawn. The global outlives the test, so it
        // goes back to -1 afterwards.
        Edit_Area = 32;
        redraw_map_overlays();
        map.refresh_map();
        Edit_Area = -1;
        test::save_screenshot(map.grab().toImage(), "map_window.png");
        // A problem reported in a message box would be recorded here instead of stopping the run.
        EXPECT_TRUE(seam.messages.empty());
    }
    destroy_shell_windows();
}

}  // namespace
}  // namespace ardensk
