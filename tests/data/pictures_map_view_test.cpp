// The map as a player sees it: the tiles put together, written scaled down
// whole and zoomed around Paris and the Rhine into the build folder for
// anyone to look at; land and sea where Europe has them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "built_scenario.h"
#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/picture_painter.h"
#include "platform/paths.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

std::string text_of(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// Reads the tile layout from the store and the tiles from the game folder, so both must be set up
// before the call.
gui::Bitmap whole_map()
{
    gui::Bitmap map;
    // A tile that does not load is passed over and leaves this black ground showing. Black does
    // not count as sea in looks_like_sea.
    map.create(map_layout.map_width, map_layout.map_height, Qt::black);
    gui::PicturePainter painter(map, false);
    for (int c = 0; c < map_layout.tile_columns; ++c)
        for (int r = 0; r < map_layout.tile_rows; ++r) {
            gui::Bitmap tile;
            if (!tile.load("Graphics\\maps\\" + text_of(map_layout.tile_file[c][r], sizeof map_layout.tile_file[c][r])))
                continue;
            const MAP_RECT rect = map_layout.tile_rect[c][r];
            // The tile is drawn at its own size from the rectangle's top left corner, not
            // stretched to fill the rectangle.
            painter.picture(QRectF(rect.left, rect.top, tile.width(), tile.height()), tile);
        }
    return map;
}

// The mean of the outline's points, not the centre of its surface: the corners (0,0), (10,0),
// (10,10) and (0,10) give (5,5), but a stretch with many points pulls the result towards itself.
// An area without an outline gives (0,0).
QPoint centre_of(int area)
{
    const AINFO& a = ainfo[area];
    long x = 0, y = 0;
    const int n = a.outline_count;
    for (int p = 0; p < n; ++p) {
        x += a.outline[p].x;
        y += a.outline[p].y;
    }
    return n > 0 ? QPoint(static_cast<int>(x / n), static_cast<int>(y / n)) : QPoint(0, 0);
}

// Blue has to lead red by more than 25 and be above 120 itself; green plays no part. Red 60 with
// blue 160 is sea, red 120 with blue 140 is not.
bool looks_like_sea(QRgb c) { return qBlue(c) > qRed(c) + 25 && qBlue(c) > 120; }

class MapView : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(test::load_built_scenario(), 1);
        set_game_folder(test::built_game_folder());
        // This comes last, since it needs both the scenario's layout and the game folder. The map
        // is put together anew for each test.
        map_ = whole_map();
    }
    gui::Bitmap map_;
};

TEST_F(MapView, WritesTheWholeMapAndZoomsAroundParisAndTheRhineAndTheStraits)
{
    // The views go to the build folder, apart from the game folder; a folder left by an earlier
    // run is no error.
    const std::filesystem::path folder = std::filesystem::path(ARDENSK_BUILD_FOLDER) / "map-views";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(gui::save_picture(gui::scaled_copy(map_, map_.width() / 3, map_.height() / 3), folder / "map-whole.png"));
    struct Zoom {
        const char* file;
        int area;  // the zoom's centre, shifted by dx, dy
        int dx, dy;
    };
    // Paris is the only centre that is moved: 250 pixels right and 30 up, since y grows downwards,
    // which brings the Rhine into view.
    const Zoom zooms[] = {{"map-paris-rhine.png", 107, 250, -30},
                          {"map-denmark.png", 416, 0, 0},
                          {"map-constantinople.png", 572, 0, 0},
                          {"map-gibraltar.png", 80, 0, 0},
                          {"map-italy.png", 608, 0, 0}};
    for (const Zoom& z : zooms) {
        const QPoint at = centre_of(z.area);
        gui::Bitmap zoom;
        // The window is 1000 by 700, so taking off 500 and 350 puts the shifted centre in its
        // middle.
        zoom.image() = map_.image().copy(at.x() + z.dx - 500, at.y() + z.dy - 350, 1000, 700);
        EXPECT_TRUE(gui::save_picture(zoom, folder / z.file)) << z.file;
    }
}

// A sheet of the counters of every class and of sample buttons, leaders and
// chits, enlarged, beside the map views.
TEST_F(MapView, WritesASheetOfCountersAndButtons)
{
    gui::Bitmap sheet;
    sheet.create(1280, 560, QColor(60, 50, 40));
    {
        // The braces end the painter's life before the sheet is saved below.
        gui::PicturePainter painter(sheet, false);
        int x = 8, y = 8;
        for (int k : unit_classes.used_indices()) {
            gui::Bitmap counter;
            if (!counter.load("Graphics\\counters\\" + text_of(unit_classes[k].bitmap, sizeof unit_classes[k].bitmap))) continue;
            painter.picture(QRectF(x, y, counter.width() * 3, counter.height() * 3), counter);
            x += counter.width() * 3 + 6;
            // The row is broken after drawing, once the next counter might not fit. Counters 20
            // wide take 66 pixels each, so the nineteenth starts at 1196, moves x to 1262 and ends
            // the row.
            if (x > 1280 - 70) {
                x = 8;
                y += 68;
            }
        }
        x = 8;
        // Steps below the last row of counters, which may be only partly filled, before the
        // samples begin.
        y += 80;
        for (const char* path : {"Graphics\\counters\\Fraldrpic_gen.bmp", "Graphics\\counters\\Greldrpic_gen.bmp",
                                 "Graphics\\counters\\Turldrpic_gen.bmp", "Graphics\\counters\\FrancePlayFlag.bmp",
                                 "Graphics\\counters\\Great BritainPlayFlag.bmp", "Graphics\\counters\\Frainfluenced.bmp",
                                 "Graphics\\counters\\Fraally.bmp", "Graphics\\counters\\Fraconquered.bmp",
                                 "Graphics\\ui\\buttons\\mmb1.bmp", "Graphics\\ui\\buttons\\tb7.bmp",
                                 "Graphics\\phasebuttons\\pbendphase.bmp", "Graphics\\miscpics\\LAWQM3.bmp",
                                 "Graphics\\miscpics\\guardmod.bmp", "Graphics\\miscpics\\unitpiccav.bmp"}) {
            gui::Bitmap picture;
            if (!picture.load(path)) continue;
            const int w = picture.width() * 2, h = picture.height() * 2;
            // These pictures differ in width, so the break is decided before drawing: at x 1100 a
            // picture 200 wide when doubled would end at 1300, and goes to the next row instead.
            if (x + w > 1272) {
                x = 8;
                y += 170;
            }
            painter.picture(QRectF(x, y, w, h), picture);
            x += w + 8;
        }
    }
    const std::filesystem::path folder = std::filesystem::path(ARDENSK_BUILD_FOLDER) / "map-views";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(gui::save_picture(sheet, folder / "picture-sheet.png"));
}

// The title picture, panels and battle fields, scaled down on one sheet.
TEST_F(MapView, WritesASheetOfWindowPictures)
{
    gui::Bitmap sheet;
    sheet.create(1280, 900, QColor(30, 30, 30));
    {
        gui::PicturePainter painter(sheet);
        // Positions are in pixels of the sheet, and the scale applies to both sides of the
        // picture. Entries are drawn in list order, so a later one covers an earlier one where
        // they overlap. The three battle fields at scale 0.3 stand 320 apart, which leaves room
        // for pictures up to 1066 wide.
        struct Placed {
            const char* path;
            double x, y, scale;
        };
        const Placed placed[] = {
            {"Graphics\\ui\\windows\\mmtitle.bmp", 0, 0, 0.5},
            {"Graphics\\ui\\windows\\govbkgnd.bmp", 520, 0, 0.7},
            {"Graphics\\ui\\windows\\actbkimage.bmp", 520, 230, 1},
            {"Graphics\\ui\\windows\\smbkimage.bmp", 950, 230, 1},
            {"Graphics\\ui\\windows\\tbbkimage.bmp", 0, 400, 1},
            {"Graphics\\ui\\windows\\seacombatfield.bmp", 0, 460, 0.3},
            {"Graphics\\ui\\windows\\ruralcombatfieldwqm.bmp", 320, 460, 0.3},
            {"Graphics\\ui\\windows\\siegecombatfieldwqm.bmp", 640, 460, 0.3},
            {"Graphics\\ui\\windows\\aboutbkgnd.bmp", 960, 460, 0.5},
            {"Graphics\\ui\\windows\\loading.bmp", 0, 680, 1},
            {"Graphics\\logos\\logo1.bmp", 500, 680, 1},
            {"Graphics\\maps\\europe1805.bmp", 720, 660, 1},
        };
        for (const Placed& p : placed) {
            gui::Bitmap picture;
            // A picture that does not load leaves its place in the ground colour without failing
            // the test.
            if (!picture.load(p.path)) continue;
            painter.picture(QRectF(p.x, p.y, picture.width() * p.scale, picture.height() * p.scale), picture);
        }
    }
    const std::filesystem::path folder = std::filesystem::path(ARDENSK_BUILD_FOLDER) / "map-views";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(gui::save_picture(sheet, folder / "window-sheet.png"));
}

TEST_F(MapView, LandAndSeaLieWhereEuropeHasThem)
{
    struct Case {
        int area;
        bool sea;
        const char* what;
    };
    // The numbers are area indices of the demo map and have to follow it if its areas are
    // renumbered.
    const Case cases[] = {{107, false, "Paris"}, {122, false, "London"}, {70, false, "Madrid"}, {169, false, "Vienna"},
                          {311, false, "Moscow"}, {12, true, "the Channel"}, {3, true, "the North Sea"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ainfo.used(c.area)) << c.what;
        // The store's flag and the colours of the drawn map are checked separately, so a map
        // painted differently from its data fails on the pixels below.
        EXPECT_EQ(ainfo[c.area].is_sea != 0, c.sea) << c.what;
        // A few pixels around the centre, so that a city dot or a name does not decide.
        int sea = 0;
        const QPoint at = centre_of(c.area);
        // Offsets from -12 to 12 in steps of 6 give 5 by 5, or 25 samples. Sea needs at least 20
        // of them blue and land allows at most 5, so a centre on a coast with 6 to 19 fails either
        // way.
        for (int dy = -12; dy <= 12; dy += 6)
            for (int dx = -12; dx <= 12; dx += 6) sea += looks_like_sea(map_.image().pixel(at.x() + dx, at.y() + dy)) ? 1 : 0;
        if (c.sea) EXPECT_GE(sea, 20) << c.what;
        else EXPECT_LE(sea, 5) << c.what;
    }
}

}  // namespace
}  // namespace ardensk
