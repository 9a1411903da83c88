// Borders, centroids and distances, and the tests whether an area borders a
// nation, on the small query map.
#include <gtest/gtest.h>

#include "model/areas/geography.h"
#include "model/areas/held_centroids.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Builds the query map anew for each test, since the tests write into the global area and nation
// records.
class Geography : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

// One directed question to border_type. The direction matters, because two areas may list each
// other with different types.
struct BorderCase {
    int from;
    int to;
    int expected;
};

TEST_F(Geography, BorderTypeReadsTheFirstAreasList)
{
    // Kent lists Brest across a strait; Brest is made to disagree.
    for (int i = 0; i < kAreaNeighbourSlots; ++i)
        if (ainfo[kBrest].neighbours[i] == kKent) ainfo[kBrest].border_types[i] = BORDER_COASTAL;
    // Kent to Brest must stay a strait while Brest to Kent turns coastal. A lookup in the second
    // area's list would swap the two answers. The rows with -1 and 900 put an index outside the
    // table on either side, and both sides must give no border.
    const BorderCase cases[] = {
        {kParis, kLorraine, BORDER_PLAIN},   {kLorraine, kMunich, BORDER_DIFFICULT},
        {kKent, kBrest, BORDER_STRAIT},      {kBrest, kKent, BORDER_COASTAL},
        {kBrest, kChannel, BORDER_PORT_LINK}, {kBerlin, kNorthSea, BORDER_COASTAL},
        {kParis, kBerlin, BORDER_NONE},      {kParis, kParis, BORDER_NONE},
        {-1, kParis, BORDER_NONE},           {kParis, -1, BORDER_NONE},
        {900, kParis, BORDER_NONE},          {kParis, 900, BORDER_NONE},
    };
    for (const BorderCase& c : cases)
        EXPECT_EQ(border_type(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

// Some pairs of area numbers are decided before the neighbour lists are looked at, and the same
// way in both directions.
TEST_F(Geography, FixedPairsOverrideTheRecords)
{
    s.land_area(699, "North", kFrance, kProvinceFrance);
    s.land_area(666, "South", kFrance, kProvinceFrance);
    s.land_area(663, "East", kFrance, kProvinceFrance);
    s.land_area(665, "West", kFrance, kProvinceFrance);
    // Records a plain border between 699 and 666, so the answer of none below can't come from a
    // missing entry. For 663 and 665 it is the reverse: nothing is connected, yet a plain border
    // is reported.
    s.connect(699, 666, BORDER_PLAIN);
    EXPECT_EQ(border_type(699, 666), BORDER_NONE);
    EXPECT_EQ(border_type(666, 699), BORDER_NONE);
    EXPECT_EQ(border_type(663, 665), BORDER_PLAIN);  // not listed at all
    EXPECT_EQ(border_type(665, 663), BORDER_PLAIN);
}

// Equal arguments get no special answer: an area borders itself just when its own list says so.
// Paris, which does not list itself, gives no border in the table further up.
TEST_F(Geography, AnAreaListingItselfBordersItself)
{
    s.connect(kDresden, kDresden, BORDER_DIFFICULT);
    EXPECT_EQ(border_type(kDresden, kDresden), BORDER_DIFFICULT);
}

// The return value is the number of outline points, and the centre comes back through the two
// reference arguments.
TEST_F(Geography, CentroidIsTheTruncatedMeanOfTheOutline)
{
    AINFO& a = ainfo[kDresden];
    a.outline_count = 3;
    a.outline[0] = MAP_POINT{0, 0};
    a.outline[1] = MAP_POINT{10, 0};
    // The mean is 10/3 = 3.33 in x and 11/3 = 3.67 in y. Both come out as 3, so the y value tells
    // truncation from rounding, which would give 4.
    a.outline[2] = MAP_POINT{0, 11};
    int x = -5, y = -5;
    EXPECT_EQ(area_centroid(kDresden, x, y), 3);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 3);

    // With no points the function returns 0 and leaves x and y unwritten. A caller must set them
    // beforehand or test the result.
    a.outline_count = 0;
    x = y = -5;
    EXPECT_EQ(area_centroid(kDresden, x, y), 0);
    EXPECT_EQ(x, -5);  // left as it was
    EXPECT_EQ(area_centroid(-1, x, y), 0);
}

TEST_F(Geography, DistanceIsBetweenCentroidsAndCountsNoOutlineAsOrigin)
{
    // The root of 9 + 16 is exactly 5, so this row checks the formula and the next one the
    // truncation.
    EXPECT_EQ(point_distance(0, 0, 3, 4), 5);
    EXPECT_EQ(point_distance(0, 0, 1, 1), 1);  // 1.41 truncated
    // The builder centres area n at (60 + 120 (n mod 30), 60 + 120 (n div 30)).
    EXPECT_EQ(area_distance(kParis, kLorraine), 240);
    // An area without an outline is measured as if its centre were (0, 0), and so is the index -1.
    // The distance is then a real number of pixels from the map's corner, not an error value.
    ainfo[kLorraine].outline_count = 0;
    int x = 0, y = 0;
    area_centroid(kParis, x, y);
    EXPECT_EQ(area_distance(kParis, kLorraine), point_distance(x, y, 0, 0));
    EXPECT_EQ(area_distance(kParis, -1), point_distance(x, y, 0, 0));
}

// While an AreaCentroidHold lives, area_distance works from centres fixed when the hold began. The
// test first shows that the answers are the same as without it, then that they go stale on
// purpose.
TEST_F(Geography, HeldCentroidsMeasureAsTheOutlinesAndEndWithTheirHolder)
{
    ainfo[kLorraine].outline_count = 0;
    const int areas[] = {kParis, kLorraine, kBerlin, kChannel, -1, 900};
    int expected[std::size(areas)][std::size(areas)];
    // The expected distances are taken before any hold exists. They include an area with no
    // outline and two indexes outside the table, so the held path has to treat these alike.
    for (std::size_t i = 0; i < std::size(areas); ++i)
        for (std::size_t j = 0; j < std::size(areas); ++j) expected[i][j] = area_distance(areas[i], areas[j]);
    const int paris_to_berlin = area_distance(kParis, kBerlin);
    {
        const AreaCentroidHold held;
        {
            // Ends at the next brace while the outer hold is still alive. The comparisons after it
            // show that the end of a nested hold does not end the outer one.
            const AreaCentroidHold nested;
        }
        for (std::size_t i = 0; i < std::size(areas); ++i)
            for (std::size_t j = 0; j < std::size(areas); ++j)
                EXPECT_EQ(area_distance(areas[i], areas[j]), expected[i][j]) << areas[i] << " -> " << areas[j];
        // Held: an outline moved meanwhile is not seen.
        for (MAP_POINT& p : ainfo[kBerlin].outline) p.x += 100;
        // Berlin's outline has moved 100 to the right, yet the old distance is still given. Code
        // that changes outlines must not expect new distances until the hold is gone.
        EXPECT_EQ(area_distance(kParis, kBerlin), paris_to_berlin);
    }
    int px = 0, py = 0, bx = 0, by = 0;
    area_centroid(kParis, px, py);
    area_centroid(kBerlin, bx, by);
    // The outer hold ended with its block, so the moved outline counts again. The next check
    // compares with the centres computed afresh.
    EXPECT_NE(area_distance(kParis, kBerlin), paris_to_berlin);
    EXPECT_EQ(area_distance(kParis, kBerlin), point_distance(px, py, bx, by));
}

TEST_F(Geography, BordersOfNations)
{
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    // Must come before the table, because the calls in its rows run while the array is being
    // filled.
    ainfo[kMunich].controller = kBavaria;  // a free state of France
    // The functions about an area answer 1 or -1, the one about a province 1 or 0. A plain truth
    // test would therefore take the -1 of the area functions for yes.
    const Case cases[] = {
        {"Lorraine borders France's free state", area_borders_nation(kLorraine, kFrance), 1},
        {"Berlin borders Saxony", area_borders_nation(kBerlin, kSaxony), 1},
        {"sea neighbours do not count", area_borders_nation(kNorthSea, kFrance), -1},
        {"a sea area borders the land around it", area_borders_nation(kChannel, kFrance), 1},
        {"nation -1 borders nothing", area_borders_nation(kLorraine, -1), -1},
        {"a free area borders nothing", area_borders_nation(30, kFrance), -1},
        {"home nation of a neighbour", area_borders_home_nation(kLorraine, kBavaria), 1},
        {"controlled is not home", area_borders_home_nation(kLorraine, kSaxony), -1},
        {"province of Bavaria borders France", province_borders_nation(kProvinceBavaria, kFrance), 1},
        {"province of Saxony does not border France", province_borders_nation(kProvinceSaxony, kFrance), 0},
        {"province -1", province_borders_nation(-1, kFrance), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST_F(Geography, BordersHostileByWarOrAccess)
{
    EXPECT_EQ(area_borders_hostile(kKent, kFrance), 1);     // London is British, at war
    EXPECT_EQ(area_borders_hostile(kBerlin, kFrance), -1);  // Bavaria and Saxony: no war, no access
    // Access alone turns the answer for Berlin from -1 to 1: no war is declared between the two
    // checks.
    nation_info[kFrance].access[kSaxony] = ACCESS_VOLUNTARY;
    EXPECT_EQ(area_borders_hostile(kBerlin, kFrance), 1);
    // Soil of the asker next to an area of a nation it controls.
    EXPECT_EQ(area_borders_hostile(kMunich, kFrance), 1);
    // Asking for nation -1 gives -1 even for the area that has just answered 1 for France.
    EXPECT_EQ(area_borders_hostile(kMunich, -1), -1);
}

}  // namespace
}  // namespace ardensk
