// The geography queries over the demo scenario's map.
#include <gtest/gtest.h>

#include "built_scenario.h"
#include "model/areas/geography.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"

namespace ardensk {
namespace {

// Checks on the demo map that a border has the same type seen from both sides, and that the
// distance of two areas is the distance of their centroids in either direction. The scenario is
// loaded once for the whole suite, so tests must leave the map as they found it.
constexpr int kParis = test::kDemoParis;
constexpr int kMoscow = test::kDemoMoscow;

class DemoGeography : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

// The order of the two areas does not matter: (666, 699) matches as well as (699, 666). These
// three pairs are excused from the symmetry check only and still count as neighbours.
bool fixed_pair(int a, int b)
{
    auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return is(699, 666) || is(663, 665) || is(463, 730);
}

TEST_F(DemoGeography, EveryLandAreaHasANeighbourAndBordersAreSymmetric)
{
    for (int a : ainfo.used_indices()) {
        bool has_neighbour = false;
        for (int i = 0; i < kAreaNeighbourSlots; ++i) {
            const int b = ainfo[a].neighbours[i];
            if (b < 0) continue;
            has_neighbour = true;
            if (fixed_pair(a, b)) continue;
            EXPECT_EQ(border_type(a, b), border_type(b, a)) << "areas " << a << " and " << b;
        }
        // Sea areas may stand without a neighbour here; land areas may not.
        if (!ainfo[a].is_sea) {
            EXPECT_TRUE(has_neighbour) << "land area " << a << " has no neighbour";
        }
    }
}

TEST_F(DemoGeography, ParisToMoscowIsTheDistanceOfTheirCentroids)
{
    int px = 0, py = 0, mx = 0, my = 0;
    ASSERT_GT(area_centroid(kParis, px, py), 0);
    ASSERT_GT(area_centroid(kMoscow, mx, my), 0);
    const int d = area_distance(kParis, kMoscow);
    EXPECT_EQ(d, point_distance(px, py, mx, my));
    EXPECT_EQ(d, area_distance(kMoscow, kParis));
    EXPECT_GT(d, 1000);  // across the continent on the map
}

}  // namespace
}  // namespace ardensk
