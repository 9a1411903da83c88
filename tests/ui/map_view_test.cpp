/*
 * Checks the arithmetic of the map view: which tiles a view falls on, where centring puts it and
 * how far scrolling at the screen's edge may go. The results are left in globals, namely
 * map_layout, map_scroll_x, map_scroll_y and edge_scroll_dx. Each test therefore makes a
 * ScenarioBuilder and sets the small map's layout before it calls anything.
 */
#include <gtest/gtest.h>

#include "model/areas/geography.h"
#include "rules/nations/nation_codes.h"
#include "support/scenario_builder.h"
#include "ui/map_view.h"

namespace ardensk {
namespace {

// A 2 x 2 map of 1000 x 800 pixels.
void two_by_two_map()
{
    // Each tile is thus 500 by 400 pixels.
    map_layout.tile_columns = 2;
    map_layout.tile_rows = 2;
    map_layout.map_width = 1000;
    map_layout.map_height = 800;
}

TEST(SplitMapRect, AViewInsideOneTileUsesThatTileAlone)
{
    ScenarioBuilder b;
    two_by_two_map();
    // The view starts at top 450 and left 600, and tile [1][1] at (500, 400). Inside the tile that
    // is left 100 and top 50, and 200 by 100 pixels further right 300 and bottom 150.
    split_map_rect(450, 600, 100, 200);
    EXPECT_EQ(map_layout.tile_in_view[1][1], 1);
    EXPECT_EQ(map_layout.tile_in_view[0][0] + map_layout.tile_in_view[1][0] + map_layout.tile_in_view[0][1], 0);
    const MAP_RECT p = map_layout.view_piece[1][1];
    EXPECT_EQ(p.left, 100);
    EXPECT_EQ(p.top, 50);
    EXPECT_EQ(p.right, 300);
    EXPECT_EQ(p.bottom, 150);
}

TEST(SplitMapRect, AViewAcrossTheMiddleFallsOnFourPiecesWithoutASeam)
{
    ScenarioBuilder b;
    two_by_two_map();
    split_map_rect(300, 400, 200, 300);
    int covered = 0;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
            ASSERT_EQ(map_layout.tile_in_view[c][r], 1);
            const MAP_RECT p = map_layout.view_piece[c][r];
            // The view spans x 400 to 700 and y 300 to 500. The pieces must add up to its 60000
            // pixels, so a gap or an overlap at a seam would change the sum.
            covered += (p.right - p.left) * (p.bottom - p.top);
        }
    EXPECT_EQ(covered, 300 * 200);
    EXPECT_EQ(map_layout.view_piece[0][0].right, 500);
    EXPECT_EQ(map_layout.view_piece[1][1].left, 0);
    EXPECT_EQ(map_layout.view_piece[1][1].right, 200);
}

TEST(Centring, ClampsAtTheMapEdges)
{
    ScenarioBuilder b;
    two_by_two_map();
    struct Case {
        int x, y, want_x, want_y;
    };
    // 990 - 200 = 790 is cut to 1000 - 400 = 600, and 790 - 150 = 640 to 800 - 300 = 500.
    for (const Case& c : {Case{990, 790, 600, 500}, Case{5, 5, 0, 0}, Case{500, 400, 300, 250}}) {
        scroll_map_to(c.x, c.y, 400, 300);
        EXPECT_EQ(map_scroll_x, c.want_x) << c.x;
        EXPECT_EQ(map_scroll_y, c.want_y) << c.y;
    }
}

TEST(Centring, TargetsTheOutlineCentreAndLeavesRoomForTheBattleWindow)
{
    ScenarioBuilder b;
    two_by_two_map();
    b.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    b.province(0, "Ile", 0);
    b.land_area(3, "Paris", 0, 0);
    MapPoint centre;
    area_centroid(3, centre.x, centre.y);
    combat_map_view = 1;
    const MapPoint shifted = centring_target(3);
    // Reset at once, since the flag is global and would shift later targets as well.
    combat_map_view = 0;
    EXPECT_EQ(shifted.x, std::min(centre.x + 475, 1000));
    EXPECT_EQ(shifted.y, std::min(centre.y + 250, 800));
    EXPECT_EQ(centring_target(-1).x, 0);
}

TEST(EdgeScrolling, StepsFiftyPixelsAndStopsAtTheEdges)
{
    ScenarioBuilder b;
    two_by_two_map();
    map_scroll_x = 70;
    map_scroll_y = 30;
    // 70 - 50 leaves 20, while 30 - 50 is cut to 0.
    edge_scroll_step(0, 0, 800, 600, 400, 300, 120);
    EXPECT_EQ(map_scroll_x, 20);
    EXPECT_EQ(map_scroll_y, 0);
    EXPECT_EQ(edge_scroll_dx, -1);
    edge_scroll_step(0, 0, 800, 600, 400, 300, 120);
    EXPECT_EQ(map_scroll_x, 0);
    map_scroll_y = 590;
    edge_scroll_step(400, 599, 800, 600, 400, 300, 120);
    EXPECT_EQ(map_scroll_y, 620);  // 800 + 120 - 300: past the bottom by the panel's height
    EXPECT_EQ(edge_scroll_dx, 0);
    map_scroll_x = 580;
    // 580 + 50 = 630 is cut to 1000 - 400 = 600; the panel's height extends only the bottom limit.
    edge_scroll_step(799, 300, 800, 600, 400, 300, 120);
    EXPECT_EQ(map_scroll_x, 600);
    EXPECT_TRUE(cursor_at_screen_edge(9, 300, 800, 600));
    EXPECT_FALSE(cursor_at_screen_edge(10, 300, 800, 600));
}

}  // namespace
}  // namespace ardensk
