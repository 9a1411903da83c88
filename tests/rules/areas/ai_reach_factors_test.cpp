// The computer's reach counts on a small map built in code: a row of areas
// 0..3 of the attacker and 4, 5 of Prussia, 120 pixels apart (area n's
// centre at x = 60 + 120 n), joined by plain borders.
#include <gtest/gtest.h>

#include "model/areas/geography.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_routes.h"
#include "rules/nations/nation_codes.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kTargetArea = 4;

class AiReach : public ContextTest {
protected:
    // The attacker owns areas 0..3; Prussia 4 and 5.
    void build(int attacker)
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        // Each class takes its major's own number, so corps() below can pass the nation as the
        // class too.
        for (int major : {MAJOR_FRANCE, MAJOR_AUSTRIA}) s.unit_class(major, "Corps", UNIT_KIND_CORPS, major);
        for (int a = 0; a <= 3; ++a) s.land_area(a, "Home", attacker, 0);
        for (int a = 4; a <= 5; ++a) s.land_area(a, "Prussia", MAJOR_PRUSSIA, 1);
        // Five links make one chain from 0 to 5, so a corps in area 1 needs three steps to enter
        // area 4. Area 20 is left out of the chain, and a corps there has no way to Prussia.
        for (int a = 0; a < 5; ++a) s.connect(a, a + 1, BORDER_PLAIN);
        s.land_area(20, "Far", attacker, 0);
        game_state.month = 5;
        game_state.year = 1806;
    }

    // A corps of the nation in the area's field with the movement and factors.
    COUNTER& corps(int id, int nation, int area, int movement, std::initializer_list<std::pair<int, int>> factors)
    {
        COUNTER& u = s.unit(id, "Corps", nation, nation, area, AREALOC_FIELD_FIRST);
        // Both fields start equal, since a count may lower movement_points for its own use and has
        // to put them back; a test reads them afterwards.
        u.movement = static_cast<std::int8_t>(movement);
        u.movement_points = static_cast<std::int8_t>(movement);
        u.land_flag = 1;
        set_unit_factors(u, factors);
        return u;
    }

    // Moves the area's outline by dx pixels along the row.
    static void shift(int area, int dx)
    {
        // Borders are not touched, so a test can change the distance in pixels while the number of
        // steps stays the same.
        AINFO& a = ainfo[area];
        for (int p = 0; p < a.outline_count; ++p) a.outline[p].x += dx;
    }

    void in_phase_type(int type)
    {
        game_state.phase = 0;
        phase_defs[0].id = 0;
        phase_defs[0].type = type;
    }

    ScenarioBuilder s;
};

// The ratio is the larger strength divided by the smaller, rounded down, and negative when the
// enemy is stronger: 10 against 3 gives 3, 4 against 5 gives -1. A side with nothing divides as
// one, so 7 against 0 gives 7, but nothing on both sides gives 0.
struct RatioCase {
    int own;
    int enemy;
    int ratio;
};

class AiForceRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AiForceRatio, IsTheWholeNumberRatioSignedTowardTheStrongerSide)
{
    EXPECT_EQ(ai_force_ratio(GetParam().own, GetParam().enemy), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiForceRatio,
                         ::testing::Values(RatioCase{10, 3, 3}, RatioCase{3, 10, -3}, RatioCase{4, 5, -1},
                                           RatioCase{5, 5, 1}, RatioCase{7, 0, 7}, RatioCase{0, 4, -4},
                                           RatioCase{0, 0, 0}, RatioCase{-3, 2, -2}));

struct DistanceCase {
    const char* what;
    int attacker;
    int distance;
    bool counted;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.what; }

class AiReachDistance : public AiReach, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(AiReachDistance, ACorpsCountsOnlyWithinItsNationsDistanceOfTheTargetArea)
{
    const DistanceCase& c = GetParam();
    build(c.attacker);
    // Area 1 stands 360 pixels from the target: moved to the case's distance.
    shift(1, 360 - c.distance);
    ASSERT_EQ(area_distance(1, kTargetArea), c.distance);
    // Nine movement points are ample for the three steps, which leaves the distance as the one
    // thing that decides.
    corps(0, c.attacker, 1, 9, {{FACTOR_INFANTRY, 6}});
    EXPECT_EQ(ai_count_reach_factors_war(c.attacker, MAJOR_PRUSSIA, 1, -1), c.counted ? 6 : 0);
}

// Both limits are inclusive: France counts a corps at 450 pixels and drops it at 451, Austria at
// 350 and 351. For 450, area 1 moves by 360 - 450 = -90, from x = 180 to 90; for 350 it moves 10
// the other way.
INSTANTIATE_TEST_SUITE_P(Cases, AiReachDistance,
                         ::testing::Values(DistanceCase{"France at 450", MAJOR_FRANCE, 450, true},
                                           DistanceCase{"France at 451", MAJOR_FRANCE, 451, false},
                                           DistanceCase{"Austria at 350", MAJOR_AUSTRIA, 350, true},
                                           DistanceCase{"Austria at 351", MAJOR_AUSTRIA, 351, false}));

struct PointCase {
    const char* what;
    int phase_type;
    // The counts share one signature: attacker, target, a flag, and a stop value, where -1 sets no
    // limit.
    int (*count)(int, int, int, int);
    int expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }

class AiReachPoints : public AiReach, public ::testing::WithParamInterface<PointCase> {};

// A corps three steps from the target with three movement points: only a
// count that takes a point off in the diplomacy phase and wants a step's
// margin loses it there. At war, the corps may enter Prussia's areas.
TEST_P(AiReachPoints, TheDiplomacyPhaseTakesAPointOffWhereTheCountSaysSo)
{
    const PointCase& c = GetParam();
    build(MAJOR_FRANCE);
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    in_phase_type(c.phase_type);
    corps(0, MAJOR_FRANCE, 1, 3, {{FACTOR_INFANTRY, 4}, {FACTOR_CAVALRY, 2}});
    EXPECT_EQ(c.count(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), c.expected);
    EXPECT_EQ(unit_info[0].movement_points, 3) << "the points are given back";
}

// The corps brings 4 infantry and 2 cavalry. The war declaration count gives all 6 in builds, but
// in diplomacy it has 3 - 1 = 2 points for three steps and gives 0. The war count still gives 6
// there, and the plain count leaves out the cavalry and gives 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiReachPoints,
    ::testing::Values(PointCase{"war declaration count in builds", PHASE_BUILDS, ai_count_reach_factors_dow, 6},
                      PointCase{"war declaration count in diplomacy", PHASE_DIPLOMACY, ai_count_reach_factors_dow, 0},
                      PointCase{"war count in diplomacy", PHASE_DIPLOMACY, ai_count_reach_factors_war, 6},
                      PointCase{"plain count in diplomacy, no cavalry", PHASE_DIPLOMACY, ai_count_reach_factors, 4},
                      PointCase{"corps count in diplomacy", PHASE_DIPLOMACY, ai_count_reaching_corps, 1}));

TEST_F(AiReach, EachCorpsCountsOnceAndTheCountStopsAtTheStopValue)
{
    // Corps 0 and 2 stand one step from Prussia and corps 1 two steps, so all three reach it.
    // Their infantry sums to 2 + 3 + 1 = 6, and a stop value of 2 ends the corps count at 2
    // instead of 3.
    build(MAJOR_FRANCE);
    corps(0, MAJOR_FRANCE, 3, 4, {{FACTOR_INFANTRY, 2}});
    corps(1, MAJOR_FRANCE, 2, 4, {{FACTOR_INFANTRY, 3}});
    corps(2, MAJOR_FRANCE, 3, 4, {{FACTOR_INFANTRY, 1}});
    EXPECT_EQ(ai_count_reaching_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), 3);
    EXPECT_EQ(ai_count_reaching_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, 2), 2);
    EXPECT_EQ(ai_count_reaching_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, 0, -1), 0) << "nothing counts without the flag";
    EXPECT_EQ(ai_count_reach_factors_dow(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), 6);
}

TEST_F(AiReach, ABorderingTargetIsMarkedOnlyWhereItBordersAndAFarOneEverywhere)
{
    build(MAJOR_FRANCE);
    // The mask read back is that of the first argument for both functions, but the marked areas
    // are Prussia's each time: the first argument's in ai_mark_controlled_areas, the second's in
    // ai_mark_nation_areas. Prussia touches France at area 4 alone, so 5 stays unmarked; Austria
    // borders neither area, so both are marked.
    EXPECT_EQ(ai_mark_controlled_areas(MAJOR_PRUSSIA, MAJOR_FRANCE), 1);
    EXPECT_EQ(ai_nation[MAJOR_PRUSSIA].area_mask[4], 1);
    EXPECT_EQ(ai_nation[MAJOR_PRUSSIA].area_mask[5], 0);
    EXPECT_EQ(ai_mark_controlled_areas(MAJOR_PRUSSIA, MAJOR_AUSTRIA), 0) << "Austria borders nothing";
    EXPECT_EQ(ai_mark_nation_areas(MAJOR_AUSTRIA, MAJOR_PRUSSIA), 2);
    EXPECT_EQ(ai_nation[MAJOR_AUSTRIA].area_mask[5], 1);
}

TEST_F(AiReach, ATargetWithoutAreasAndTheExcludedTargetsGiveNothing)
{
    build(MAJOR_FRANCE);
    // Nation 76 is created, yet the count still answers -1 for it, as for 63 and 77. That differs
    // from the 0 for Austria, an ordinary target that owns no area on this map.
    s.nation(76, "Nowhere", NATION_KIND_MINOR);
    corps(0, MAJOR_FRANCE, 3, 4, {{FACTOR_INFANTRY, 2}});
    unit_info[0].order_target = MAJOR_PRUSSIA;
    EXPECT_EQ(ai_count_reach_factors(MAJOR_FRANCE, MAJOR_AUSTRIA, 1, -1), 0);
    for (int target : {63, 76, 77}) EXPECT_EQ(ai_count_reach_factors_dow(MAJOR_FRANCE, target, 1, -1), -1);
    EXPECT_EQ(unit_info[0].order_target, MAJOR_PRUSSIA);
}

TEST_F(AiReach, TheFactorCountsLeaveTheCorpsTheatresAsTheyWere)
{
    build(MAJOR_FRANCE);
    corps(0, MAJOR_FRANCE, 3, 4, {{FACTOR_INFANTRY, 2}});
    corps(1, MAJOR_FRANCE, 20, 4, {{FACTOR_INFANTRY, 2}});
    // Both corps are ordered to the Austrian theatre, which the factor counts disregard. The total
    // is 2 and not 4 because corps 1 stands in area 20, which no border joins.
    unit_info[0].order_target = MAJOR_AUSTRIA;
    unit_info[1].order_target = MAJOR_AUSTRIA;
    EXPECT_EQ(ai_count_reach_factors_dow(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), 2) << "every theatre counts";
    EXPECT_EQ(ai_count_reach_factors_war(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), 2);
    EXPECT_EQ(ai_count_reach_factors(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), 2);
    EXPECT_EQ(unit_info[0].order_target, MAJOR_AUSTRIA);
    EXPECT_EQ(unit_info[1].order_target, MAJOR_AUSTRIA);
    EXPECT_EQ(ai_count_reaching_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, 1, -1), 0)
        << "the corps count keeps to the theatre";
}

TEST_F(AiReach, PureCavalryNeverOpensALandRoute)
{
    build(MAJOR_FRANCE);
    corps(0, MAJOR_FRANCE, 3, 4, {{FACTOR_CAVALRY, 4}});
    // Starts at -1, so the 0 below shows that by_sea is written even when no route is found.
    int by_sea = -1;
    EXPECT_EQ(ai_route_to_target(MAJOR_FRANCE, MAJOR_PRUSSIA, by_sea), -1);
    EXPECT_EQ(by_sea, 0);
    corps(1, MAJOR_FRANCE, 3, 4, {{FACTOR_MILITIA, 1}});
    EXPECT_EQ(ai_route_to_target(MAJOR_FRANCE, MAJOR_PRUSSIA, by_sea), 1);
    EXPECT_EQ(by_sea, 0);
}

}  // namespace
}  // namespace ardensk
