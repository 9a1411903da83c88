// The route search over the demo scenario's map.
#include <gtest/gtest.h>

#include "built_scenario.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

constexpr int kParis = test::kDemoParis;
constexpr int kMoscow = test::kDemoMoscow;

class DemoPathSearch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

// The computer's land move passes the lands France has no standing in; the
// route stays on land and crosses only land borders.
TEST_F(DemoPathSearch, ParisToMoscowStepsOverLandBorders)
{
    path_clear();
    path_append(kParis);
    int length = 0;
    const int result = find_path(kParis, kMoscow, PATH_AI_LAND, MAJOR_FRANCE, -1, length);
    ASSERT_GT(result, 2);
    EXPECT_EQ(length, result);
    EXPECT_EQ(path_length(), result);
    EXPECT_EQ(path_buffer[0], kParis);
    EXPECT_EQ(path_last(), kMoscow);
    for (int i = 0; i + 1 < result; ++i) {
        const int from = path_buffer[i];
        const int to = path_buffer[i + 1];
        EXPECT_EQ(ainfo[to].is_sea, 0) << "area " << to;
        const int border = border_type(from, to);
        EXPECT_NE(border, BORDER_NONE) << from << " to " << to;
        EXPECT_NE(border, BORDER_PORT_LINK) << from << " to " << to;
    }
}

// A French corps in Paris with its full movement reaches Paris's land
// neighbours and nothing beyond its points.
TEST_F(DemoPathSearch, AFrenchCorpsInParisReachesItsNeighbours)
{
    int corps = -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == kParis && unit_info[unit].nation == MAJOR_FRANCE && unit_info[unit].land_flag &&
            unit_info[unit].movement > 0) {
            corps = unit;
            break;
        }
    ASSERT_NE(corps, -1) << "the demo puts a French corps in Paris";
    unit_info[corps].movement_points = unit_info[corps].movement;
    EXPECT_EQ(compute_reachable_areas(corps), -1);
    EXPECT_EQ(reach_table[kParis], unit_info[corps].movement);
    EXPECT_EQ(unit_info[corps].area, kParis);
    int reached = 0;
    for (int area = 0; area < kAreaCount; ++area) {
        if (reach_table[area] < 0) continue;
        ++reached;
        EXPECT_LE(reach_table[area], unit_info[corps].movement);
    }
    EXPECT_GT(reached, 1);
}

}  // namespace
}  // namespace ardensk
