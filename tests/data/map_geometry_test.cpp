// The map of the built scenario: outlines, centres, neighbours, border types
// and unit boxes agree with each other and with the sizes the computer
// player's distances assume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "built_scenario.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"

namespace ardensk {
namespace {

using test::named;

// Checks the built map against itself: outlines against centres and unit boxes, neighbour lists
// against each other, border types against land, sea and ports, and placed units against the box
// lists of their areas. The scenario is loaded once for the suite and the tests only read it. Most
// of them walk mapped_areas, and the two geometric ones rest on the point test in
// outline_contains.
class BuiltMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

// The centre the rules take: the mean of the outline points, by integer division.
void centre_of(const AINFO& a, int& x, int& y)
{
    // The sums are wide so that adding up the points cannot overflow. The division drops the
    // fraction: x values 0, 10 and 12 give 22 / 3 = 7. The outline must have points, which the
    // caller asserts first.
    long long sx = 0, sy = 0;
    for (int p = 0; p < a.outline_count; ++p) {
        sx += a.outline[p].x;
        sy += a.outline[p].y;
    }
    x = static_cast<int>(sx / a.outline_count);
    y = static_cast<int>(sy / a.outline_count);
}

// Non-zero winding, as the map's polygon regions test points.
bool outline_contains(const AINFO& a, double x, double y)
{
    // Counts how often the outline runs around the point. In the square (0,0), (10,0), (10,10),
    // (0,10) with the point (5,5), the edge at x = 10 gives cross = 50 and adds one; the edge at x
    // = 0 also gives 50 but runs the other way, so it adds nothing. The result is 1, inside.
    int winding = 0;
    for (int p = 0; p < a.outline_count; ++p) {
        const MAP_POINT& u = a.outline[p];
        // The remainder joins the last point to the first, so the outline need not repeat its
        // starting point.
        const MAP_POINT& v = a.outline[(p + 1) % a.outline_count];
        const double cross = static_cast<double>(v.x - u.x) * (y - u.y) - (x - u.x) * static_cast<double>(v.y - u.y);
        // One end of an edge counts and the other does not, so a corner level with the point is
        // not counted twice and a horizontal edge not at all.
        if (u.y <= y) {
            if (v.y > y && cross > 0) ++winding;
        } else if (v.y <= y && cross < 0) {
            --winding;
        }
    }
    // Either sign means inside, so outlines may run in either direction.
    return winding != 0;
}

// Index 0 is left out even when it is in use.
std::vector<int> mapped_areas()
{
    std::vector<int> areas;
    for (int a : ainfo.used_indices())
        if (a != 0) areas.push_back(a);
    return areas;
}

TEST_F(BuiltMap, OutlinesHoldAtMostFortyPointsAndTheirCentre)
{
    for (int a : mapped_areas()) {
        const AINFO& area = ainfo[a];
        const std::string what = named("area", a, area.name);
        ASSERT_GE(area.outline_count, 3) << what;
        ASSERT_LE(area.outline_count, 40) << what;
        int x = 0, y = 0;
        centre_of(area, x, y);
        // Half a pixel is added to test the middle of the pixel, not its corner, which could fall
        // right on an outline point.
        EXPECT_TRUE(outline_contains(area, x + 0.5, y + 0.5)) << what << ": centre " << x << "," << y << " outside its outline";
        for (int p = 0; p < area.outline_count; ++p) {
            EXPECT_GE(area.outline[p].x, 0) << what;
            // The width and height themselves are allowed, so an outline may run along the far
            // edge of the map.
            EXPECT_LE(area.outline[p].x, map_layout.map_width) << what;
            EXPECT_GE(area.outline[p].y, 0) << what;
            EXPECT_LE(area.outline[p].y, map_layout.map_height) << what;
        }
    }
}

TEST_F(BuiltMap, AreasAreAHundredToAHundredAndFiftyPixelsAcrossOnAverage)
{
    double across = 0;
    int count = 0;
    for (int a : mapped_areas()) {
        const AINFO& area = ainfo[a];
        int x0 = area.outline[0].x, x1 = x0, y0 = area.outline[0].y, y1 = y0;
        for (int p = 1; p < area.outline_count; ++p) {
            x0 = std::min(x0, area.outline[p].x);
            x1 = std::max(x1, area.outline[p].x);
            y0 = std::min(y0, area.outline[p].y);
            y1 = std::max(y1, area.outline[p].y);
        }
        // The size of an area is the mean of its width and height: 120 by 100 pixels counts as
        // 110.
        across += 0.5 * ((x1 - x0) + (y1 - y0));
        ++count;
    }
    // Asserted before the division, so an empty map stops here and does not divide by zero.
    ASSERT_GT(count, 300);
    EXPECT_GE(across / count, 100.0);
    EXPECT_LE(across / count, 150.0);
}

TEST_F(BuiltMap, NeighboursAreSymmetricWithOneBorderType)
{
    for (int a : mapped_areas()) {
        std::vector<int> seen;
        for (int n = 0; n < 20; ++n) {
            const int b = ainfo[a].neighbours[n];
            if (b < 0) continue;
            const std::string what = named("area", a, ainfo[a].name) + " and " + std::to_string(b);
            ASSERT_TRUE(ainfo.used(b)) << what;
            EXPECT_NE(a, b) << what;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), b), 0) << what << " listed twice";
            seen.push_back(b);
            // Stays -1 when b does not list a, so a one-sided neighbour fails the same comparison
            // as two differing types.
            int back = -1;
            for (int m = 0; m < 20; ++m)
                if (ainfo[b].neighbours[m] == a) back = ainfo[b].border_types[m];
            EXPECT_EQ(back, ainfo[a].border_types[n]) << what << ": the two sides disagree";
        }
    }
}

TEST_F(BuiltMap, BorderTypesFitLandAndSea)
{
    for (int a : mapped_areas()) {
        for (int n = 0; n < 20; ++n) {
            const int b = ainfo[a].neighbours[n];
            if (b < 0) continue;
            const int type = ainfo[a].border_types[n];
            const std::string what = named("area", a, ainfo[a].name) + " and " + std::to_string(b);
            const bool a_sea = ainfo[a].is_sea != 0, b_sea = ainfo[b].is_sea != 0;
            if (a_sea != b_sea) {
                const AINFO& land = a_sea ? ainfo[b] : ainfo[a];
                // Where land meets sea the type depends on the land side alone: 6 if it has a
                // port, 5 if not. Giving an area a port means changing its coastal borders as
                // well.
                EXPECT_EQ(type, land.port > 0 ? 6 : 5) << what << ": a coast is a harbour exactly where there is a port";
            } else {
                // Between two lands or two seas the type is 0, 1 or 2. Type 6 is accepted there
                // only when area 463 is one of the two.
                EXPECT_TRUE(type == 0 || type == 1 || type == 2 || (type == 6 && (a == 463 || b == 463))) << what << ": type " << type;
            }
        }
    }
}

TEST_F(BuiltMap, EveryAreaBordersSomeArea)
{
    // Looks at the first slot alone, so a neighbour list has to be filled from the front.
    for (int a : mapped_areas()) EXPECT_GE(ainfo[a].neighbours[0], 0) << named("area", a, ainfo[a].name) << " is cut off";
}

TEST_F(BuiltMap, UnitBoxesLieInsideTheirArea)
{
    const int size = map_settings.loc_box_size[0].width;
    ASSERT_GT(size, 0);
    int outside = 0, boxes = 0;
    for (int a : mapped_areas()) {
        const AINFO& area = ainfo[a];
        // Sea and land areas use different sets of seven boxes, with 4 and 5 in common. A negative
        // position marks a box that is lacking.
        const std::vector<int> wanted = area.is_sea ? std::vector<int>{4, 5, 7, 8, 9, 10, 11} : std::vector<int>{0, 1, 2, 3, 4, 5, 6};
        for (int b : wanted) {
            ASSERT_GE(area.loc_pos[b].x, 0) << named("area", a, area.name) << " lacks box " << b;
            ++boxes;
            // The centre lies half a box to the right of the stored position and half a box
            // towards smaller y: a 40 pixel box at (100, 200) has its centre at (120, 180).
            const double cx = area.loc_pos[b].x + size / 2.0, cy = area.loc_pos[b].y - size / 2.0;
            outside += outline_contains(area, cx, cy) ? 0 : 1;
        }
    }
    // The outline is a simplified picture of the area, so a box at a ragged coast may cross it.
    EXPECT_LT(outside * 50, boxes) << outside << " of " << boxes << " boxes lie outside their area's outline";
}

TEST_F(BuiltMap, PlacedUnitsStandInTheirBoxLists)
{
    for (int u : unit_info.used_indices()) {
        const COUNTER& c = unit_info[u];
        // Units with a negative area are not on the map and have no box to stand in.
        if (c.area < 0) continue;
        const std::string what = named("unit", u, c.name);
        ASSERT_TRUE(ainfo.used(c.area)) << what;
        ASSERT_TRUE(c.slot >= 0 && c.slot < AREALOC_BOX_COUNT) << what;
        bool listed = false;
        // The unit's own area and slot must agree with the box list that names it. Code that moves
        // a unit has to change both.
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) listed = listed || ainfo[c.area].loc_units[c.slot][i] == u;
        EXPECT_TRUE(listed) << what;
        const int kind = unit_classes[c.class_index].kind;
        // On land both sides are false and the check passes for any kind. At sea it passes only
        // for kind 1.
        EXPECT_EQ(ainfo[c.area].is_sea != 0, kind == 1 && ainfo[c.area].is_sea != 0) << what << ": only fleets at sea";
        if (kind == 1 && !ainfo[c.area].is_sea) { EXPECT_GT(ainfo[c.area].port, 0) << what << ": a fleet on land lies in a port"; }
        if (kind == 2) { EXPECT_EQ(c.slot, AREALOC_CITY_FIRST) << what << ": a garrison stands in its city"; }
        if (kind == 2) { EXPECT_STREQ(c.name, ainfo[c.area].city_name) << what << ": a garrison bears its city's name"; }
    }
}

TEST_F(BuiltMap, TheMapPictureIsCutIntoTwoByTwoTiles)
{
    EXPECT_EQ(map_layout.tile_columns, 2);
    EXPECT_EQ(map_layout.tile_rows, 2);
    EXPECT_GT(map_layout.map_width, 0);
    EXPECT_GT(map_layout.map_height, 0);
    // The last tile must end exactly at the map's size, so the tiles reach its right and bottom
    // edges.
    EXPECT_EQ(map_layout.tile_rect[1][1].right, map_layout.map_width);
    EXPECT_EQ(map_layout.tile_rect[1][1].bottom, map_layout.map_height);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_NE(map_layout.tile_file[c][r][0], '\0') << "tile " << c << "," << r;
}

}  // namespace
}  // namespace ardensk
