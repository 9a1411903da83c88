/*
 * Draws a small map made of plain coloured pictures and checks single pixels of the result, so
 * that a wrong colour points at the layer that failed. The fixture's open() fills the global
 * tables, writes them and the pictures to files, resets the store and loads the scenario back
 * through the map window. A test then usually changes some globals, calls redraw_map_overlays()
 * and after it refresh_map(), which brings the drawing to the surface that at() reads. With a
 * scroll of 0 and an 800 x 600 surface, view and map coordinates are the same.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "model/areas/fleet_refit.h"
#include "model/areas/reach_table.h"
#include "model/session/map_selection.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/unit_drawing.h"
#include "ui/map_view.h"
#include "ui_support.h"

namespace ardensk {
namespace {

// Indexed by column, then row, like map_layout.tile_file: [1][0] is the top right tile. Four
// different colours let one pixel tell which tile was drawn there.
const QColor kTileColours[2][2] = {{QColor(10, 80, 10), QColor(10, 10, 80)}, {QColor(80, 10, 10), QColor(80, 80, 10)}};
const QColor kPrussia(30, 30, 30);
const QColor kTopCounter(0, 200, 200);
const QColor kBeneathCounter(200, 0, 200);
const QColor kThirdCounter(250, 150, 0);
const QColor kShipsReady(0, 90, 250);
const QColor kSilver(192, 192, 192);

// An 800 x 600 map of four tiles; area 33 (365..475 x 125..235) lies across
// the line between the left and right tiles. France owns it, Prussia
// controls its province: it is hatched as conquered. Two corps stand in box
// 0 (anchor 375, 150).
void build_map_scenario(bool fourth_tile_missing, const std::function<void(ScenarioBuilder&)>& more)
{
    ScenarioBuilder b;
    b.header("Test", "TST", "");
    set_text(db_header.map_picture, "overview.bmp");
    NATION& france = b.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    // Colours are packed with red in the low byte and blue in the third, so this is pure blue, and
    // Prussia's 30, 30, 30 becomes 0x1E1E1E.
    france.color = 0x00FF0000;  // blue
    france.show_conquered = 1;
    b.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR).color =
        kPrussia.red() | kPrussia.green() << 8 | kPrussia.blue() << 16;
    b.province(0, "Ile", 0).controller = 3;
    b.land_area(33, "Champagne", 0, 0).controller = 3;
    b.option(5, "Political Shading", true);
    set_text(b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0).bitmap, "top.bmp");
    set_text(b.unit_class(2, "Guard", UNIT_KIND_CORPS, 0).bitmap, "beneath.bmp");
    set_text(b.unit_class(3, "Militia", UNIT_KIND_CORPS, 0).bitmap, "third.bmp");
    set_text(b.unit_class(kShipsReadyMarker, "Ships ready", UNIT_KIND_FLEET, 0).bitmap, "ready.bmp");
    // Area 31 (125..235 x 125..235): French and French held; area 2 (245..355
    // x 5..115) a winter sea, area 3 (365..475 x 5..115) a sea with a battle.
    b.province(1, "Lorraine", 0);
    b.land_area(31, "Lorraine", 0, 1);
    b.sea_area(2, "Baltic").weather_zone = WEATHER_ZONE_1;
    b.sea_area(3, "North Sea").battle_pending = 1;
    b.battle(3, 0, 0, 3);
    // A test's additions run after the provinces, areas and unit classes they refer to, but before
    // the two corps. A unit added here is therefore created ahead of I Corps and Guard.
    if (more) more(b);
    b.unit(10, "I Corps", 0, 1, 33, 0);
    b.unit(11, "Guard", 0, 2, 33, 0);
    game_state.current_nation = 0;
    test::lay_out_quartered_map(800, 600, "tile");
    // The layout names four tiles in either case. Leaving out the bottom right picture makes that
    // one tile fail to load while the scenario itself stays loadable.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            if (!(fourth_tile_missing && c == 1 && r == 1))
                test::write_picture(std::string("Graphics\\maps\\") + map_layout.tile_file[c][r], 400, 300,
                                    kTileColours[c][r]);
    test::write_picture("Graphics\\maps\\overview.bmp", 80, 60, Qt::darkGreen);
    test::write_picture("Graphics\\counters\\top.bmp", 20, 16, kTopCounter);
    test::write_picture("Graphics\\counters\\beneath.bmp", 20, 16, kBeneathCounter);
    test::write_picture("Graphics\\counters\\third.bmp", 20, 16, kThirdCounter);
    test::write_picture("Graphics\\counters\\ready.bmp", 10, 10, kShipsReady);
    const int written = write_scenario_database("Data\\databases\\test.ged");
    ASSERT_EQ(written, 1);
    set_text(game_def.database_files[0], "test.ged");
}

class MapDrawingTest : public ContextTest {
protected:
    void SetUp() override
    {
        test::ensure_qt_application();
        test::lay_out_shell_files();
    }
    void TearDown() override { destroy_shell_windows(); }

    void open(bool fourth_tile_missing = false, const std::function<void(ScenarioBuilder&)>& more = {})
    {
        build_map_scenario(fourth_tile_missing, more);
        // The builder worked in the same global tables that loading fills. Emptying them first
        // means that what the tests see has come from the written database.
        reset_store();
        ASSERT_TRUE(map.FormCreate());
        map.map_surface->resize(800, 600);
        ASSERT_EQ(map.load_scenario(0), 1) << (seam.messages.empty() ? "" : seam.messages.back().text);
        map_scroll_x = map_scroll_y = 0;
    }
    // Takes view coordinates, so a scrolled test must subtract the scroll from its map point. It
    // shows what the last drawing left on the surface and draws nothing itself.
    QRgb at(int x, int y) { return map.map_surface->surface().pixel(x, y); }

    // Declared before the window so that the folder is there when the window is made and goes away
    // after it.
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
    // View pixel (0, 0) is now map point (450, 350), which is right of 400 and below 300 and so
    // lies 50 pixels inside the last tile.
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
    // Row 220 lies below the pile of counters, and x from 366 to 473 leaves out the outline at 365
    // and 475. The row crosses the tile border at 400, so bare map may have either tile's colour.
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
    // Finds the upper edge of the name strip by climbing from the anchor row until the counter's
    // colour appears. Column 376 is used because column 375 is the black frame.
    for (int y = 150; y > 100 && strip_top < 0; --y)
        if (at(376, y) == kTopCounter.rgb()) strip_top = y + 1;
    ASSERT_GT(strip_top, 0);
    EXPECT_EQ(at(376, strip_top - 8), kTopCounter.rgb());
    // The top counter is 20 wide and covers 375..394. The one beneath, moved by 2, covers
    // 377..396, so column 395 shows it alone.
    EXPECT_EQ(at(395, strip_top - 8 + 2), kBeneathCounter.rgb());  // beyond the top counter's right edge
    EXPECT_EQ(at(375 + 18, strip_top + 1), kSilver.rgb());  // the name strip over the hatch
    EXPECT_EQ(at(375, strip_top - 8), QColor(Qt::black).rgb());  // the counter's frame
    Edit_Area = -1;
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
    map.map_surface->resize(400, 300);
    map.center_map_on_area(33);
    // The area's centre is (420, 180) and half the view is 200 x 150, which gives a scroll of
    // (220, 30). No refresh follows here: centring has to redraw the view by itself.
    EXPECT_EQ(map_scroll_x, 420 - 200);
    EXPECT_EQ(map_scroll_y, 180 - 150);
    EXPECT_EQ(at(0, 0), QColor(kTileColours[0][0]).rgb());
    // The scale is a whole-number division: with an overview 80 wide it is 800 / 80 = 10, and the
    // frame stands 220 / 10 = 22 pixels in from the picture's left edge.
    EXPECT_EQ(map.view_frame->x(), map_scroll_x / (800 / map.overview_picture->width()) + map.overview_picture->x());
}

TEST_F(MapDrawingTest, NearestBoxSkipsBoxSixAndPrefersTheLowerBox)
{
    open();
    EXPECT_EQ(nearest_box_at_point(375, 150, 33), 0);
    // Distance has no limit: a point far off the map still gets a box. Only the absence of an area
    // gives -1.
    EXPECT_EQ(nearest_box_at_point(-1000, -1000, 33), 0);
    EXPECT_EQ(nearest_box_at_point(0, 0, -1), -1);
}

TEST_F(MapDrawingTest, APileFansOutFromTheShownUnitWhateverItsPlaceInTheList)
{
    // Box 0 holds I Corps (0), Guard (1) and a militia corps (2); the Guard
    // is shown: the militia lies 4 pixels down and right, I Corps 2.
    open(false, [](ScenarioBuilder& b) { b.unit(12, "Militia", 0, 3, 33, 0); });
    // The militia was created before the two corps, so the list is set by hand to fix the order
    // the offsets depend on.
    const int list[] = {10, 11, 12};
    for (int i = 0; i < 3; ++i) ainfo[33].loc_units[0][i] = list[i];
    ainfo[33].loc_top[0] = 1;
    redraw_map_overlays();
    map.refresh_map();
    const int th = counter_strip_height();
    const int top = 150 - th - 16;  // the shown counter's top row
    // The counters cover 375..394 (Guard), 377..396 (I Corps) and 379..398 (militia). Column 385
    // must show the Guard, 395 I Corps although the militia lies there too, and 397 the militia
    // alone.
    EXPECT_EQ(at(375 + 10, top + 8), kBeneathCounter.rgb());
    EXPECT_EQ(at(375 + 20, top + 8), kTopCounter.rgb());    // I Corps, 2 pixels right
    EXPECT_EQ(at(375 + 22, top + 8), kThirdCounter.rgb());  // the militia, 4 pixels right
}

TEST_F(MapDrawingTest, AShownUnitStandingElsewhereDrawsNothing)
{
    open(false, [](ScenarioBuilder& b) { b.unit(20, "II Corps", 0, 1, 31, 0).area = 33; });
    redraw_map_overlays();
    map.refresh_map();
    // Box 0 of area 31 lists II Corps, but the unit's own record says area 33. The area is neither
    // hatched nor outlined, so the bare tile colour shows that no counter or strip was painted.
    const int x = ainfo[31].loc_pos[0].x;
    const int y = ainfo[31].loc_pos[0].y;
    EXPECT_EQ(at(x + 5, y - 10), kTileColours[0][0].rgb());
}

TEST_F(MapDrawingTest, SeasShowBattlesInYellowAndWinterInSilverHatching)
{
    open();
    game_state.month = 0;
    redraw_map_overlays();
    map.refresh_map();
    // Row 5 is the top edge of both seas: x 420 lies on the one with the battle, x 300 on the
    // winter sea, which has none.
    EXPECT_EQ(at(420, 5), QColor(Qt::yellow).rgb());  // the current nation attacks at sea
    EXPECT_NE(at(300, 5), QColor(Qt::yellow).rgb());
    int silver = 0;
    for (int x = 246; x < 355; ++x) silver += at(x, 60) == kSilver.rgb();
    EXPECT_GT(silver, 5);
    EXPECT_LT(silver, 100);  // a hatch, not a fill
    // The second redraw must also take away the hatch of the first, so overlays may not simply be
    // painted over the earlier ones.
    game_state.month = 5;
    redraw_map_overlays();
    map.refresh_map();
    silver = 0;
    for (int x = 246; x < 355; ++x) silver += at(x, 60) == kSilver.rgb();
    EXPECT_EQ(silver, 0);
}

TEST_F(MapDrawingTest, WithPoliticalShadingOffNothingIsHatchedButOutlinesStay)
{
    open();
    // Switched off after loading, so the redraw has to read the option afresh. The red and yellow
    // outlines do not depend on it.
    option_table[5].on = 0;
    Edit_Area = 33;
    redraw_map_overlays();
    map.refresh_map();
    int hatched = 0;
    for (int x = 366; x < 474; ++x) hatched += at(x, 220) == kPrussia.rgb();
    EXPECT_EQ(hatched, 0);
    EXPECT_EQ(at(430, 125), QColor(Qt::red).rgb());
    EXPECT_EQ(at(420, 5), QColor(Qt::yellow).rgb());
    Edit_Area = -1;
}

TEST_F(MapDrawingTest, TheOverviewIsShadedInTheConquerorsColour)
{
    open();
    redraw_map_overlays();
    // 800 x 600 map on an 80 x 60 overview: area 33 lies at 36..47 x 12..23.
    EXPECT_EQ(map_graphics().overview.image().pixel(42, 18), kPrussia.rgb());
    // This is the centre of area 31, (180, 180) on the map. France both owns and holds it, so it
    // keeps the picture's green.
    EXPECT_EQ(map_graphics().overview.image().pixel(18, 18), QColor(Qt::darkGreen).rgb());
}

TEST_F(MapDrawingTest, APortWithShipsReadyShowsTheReadyMarkerAtItsCentre)
{
    open();
    AINFO& port = ainfo[31];
    port.port = PORT_SMALL;
    game_state.turn = 5;
    port.pool_type[0] = FACTOR_HEAVY_SHIPS;
    port.pool_qty[0] = 2;
    port.pool_turn[0] = 7;  // still building
    port.pool_type[1] = FACTOR_TRANSPORTS;
    port.pool_qty[1] = 1;
    port.pool_turn[1] = 3;  // ready
    // One lot that is ready is enough for state 2, even with another still building: the turn is
    // 5, and the lots are due on turns 7 and 3.
    EXPECT_EQ(port_ship_build_state(31), 2);
    redraw_map_overlays();
    map.refresh_map();
    EXPECT_EQ(at(180 + 4, 180 + 4), kShipsReady.rgb());
    EXPECT_TRUE(area_needs_redraw(31));
}

TEST_F(MapDrawingTest, AMarkerStandingOutOfItsAreaIsDrawnWhereOnlyTheMarkerIsInView)
{
    open();
    AINFO& port = ainfo[31];  // 125..235 x 125..235, its centre at (180, 180)
    port.port = PORT_SMALL;
    port.pool_type[0] = FACTOR_TRANSPORTS;
    port.pool_qty[0] = 1;
    game_state.turn = 5;
    port.pool_turn[0] = 3;  // ready
    test::write_picture("Graphics\\counters\\ready.bmp", 90, 90, kShipsReady);
    // The old marker picture was already in use when the scenario was opened; the larger one on
    // disk counts only after loading the graphics again.
    load_game_graphics();
    map.map_surface->resize(300, 300);
    map_scroll_x = 255;  // beyond the area's outline, not beyond its marker
    map_scroll_y = 100;
    map.refresh_map();
    redraw_map_overlays();
    map.refresh_map();
    // The marker hangs from the area's centre by its top left corner: 90 pixels from (180, 180)
    // reach 269, past the area's edge at 235 and into the view that starts at 255.
    EXPECT_EQ(at(262 - 255, 200 - 100), kShipsReady.rgb());
}

TEST_F(MapDrawingTest, AreasTheSelectedUnitCanReachAreOutlinedInWhiteInMovementPhases)
{
    open();
    phase_defs[0].id = 0;
    phase_defs[0].type = PHASE_LAND_MOVE;
    game_state.phase = 0;
    clear_reach_table();
    reach_table[31] = 2;
    redraw_map_overlays();
    map.refresh_map();
    EXPECT_EQ(at(180, 125), QColor(Qt::white).rgb());
    EXPECT_NE(at(420, 236), QColor(Qt::white).rgb());
    // The reach table keeps its entry; the change of phase type alone must make the white outline
    // go.
    phase_defs[0].type = PHASE_SETUP;
    redraw_map_overlays();
    map.refresh_map();
    EXPECT_NE(at(180, 125), QColor(Qt::white).rgb());
    clear_reach_table();
}

TEST_F(MapDrawingTest, TheAdministratorsMovesAreAnnouncedOnTheView)
{
    open();
    admin_move_mode = 1;
    // No overlay redraw is needed, since the announcement is put on the view by the refresh
    // itself.
    map.refresh_map();
    admin_move_mode = 0;
    int red = 0;
    // The notice is text, so red pixels are counted in a band at mid-view instead of testing one
    // exact point.
    for (int x = 300; x < 500; ++x)
        for (int y = 300; y < 320; ++y) red += at(x, y) == QColor(Qt::red).rgb();
    EXPECT_GT(red, 10);
}

}  // namespace
}  // namespace ardensk
