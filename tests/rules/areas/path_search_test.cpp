// The path buffer, move costs, the greedy route search and the reach table
// on a small map built in code. Areas sit on a grid of 120-pixel cells by
// their number (30 to a row), so 0..4 form a row and 30, 31 the row below.
#include <gtest/gtest.h>

#include <vector>

#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Exercises the route search and its helpers on a row of land areas 0 to 4, joined by plain
// borders, with 30 and 31 left unconnected until a test needs them. The routes pass through one
// shared path_buffer: search empties it, puts the start in and lets find_path add steps, and route
// reads the result back. Because the buffer outlives a call, a test that skips search must clear
// and fill it itself. MoveCosts extends the same map with terrain, straits and a sea.
class PathSearch : public ContextTest {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        for (int a : {0, 1, 2, 3, 4, 30, 31}) s.land_area(a, "Land", MAJOR_FRANCE, 0);
        s.connect(0, 1, BORDER_PLAIN).connect(1, 2, BORDER_PLAIN).connect(2, 3, BORDER_PLAIN);
        s.connect(3, 4, BORDER_PLAIN);
        // Month 5 is the summer setting; tests that need winter switch to month 0.
        game_state.month = 5;
    }

    // The route from `from` to `to` as the map's callers ask it.
    int search(int from, int to, int type, int unit = -1)
    {
        // The start has to be in the buffer before find_path runs, and it counts in the result: a
        // direct step from 0 to 1 returns 2.
        path_clear();
        path_append(from);
        return find_path(from, to, type, MAJOR_FRANCE, unit, length);
    }

    std::vector<int> route() const
    {
        std::vector<int> r;
        // Reads as many entries from the front as path_length reports, so it suits a buffer
        // without gaps.
        for (int i = 0; i < path_length(); ++i) r.push_back(path_buffer[i]);
        return r;
    }

    ScenarioBuilder s;
    // Filled by find_path through search; a closed minor leaves a special value here.
    int length = 0;
};

TEST_F(PathSearch, TheBufferKeepsEachAreaOnce)
{
    path_clear();
    EXPECT_EQ(path_last(), -1);
    EXPECT_EQ(path_append(5), 0);
    EXPECT_EQ(path_append(7), 1);
    EXPECT_EQ(path_append(5), -1) << "already on the path";
    // A refused area takes up no entry, so 9 still gets index 2 on the next append.
    EXPECT_EQ(path_append(850), -1);
    EXPECT_EQ(path_append(9), 2);
    EXPECT_EQ(path_length(), 3);
    EXPECT_EQ(path_last(), 9);
    EXPECT_EQ(path_index_of(7), 1);
    path_reverse();
    EXPECT_EQ(route(), (std::vector<int>{9, 7, 5}));
    // Removal closes the gap: 5 moves up behind 9.
    EXPECT_EQ(path_remove(7), 1);
    EXPECT_EQ(route(), (std::vector<int>{9, 5}));
    EXPECT_EQ(path_remove(7), -1);
}

TEST_F(PathSearch, AStepOverAPlainBorderBetweenTheEndsIsDropped)
{
    // The direct border from 0 to 2 makes the stop at 1 needless, while both ends must stay.
    s.connect(0, 2, BORDER_PLAIN);
    path_clear();
    for (int a : {0, 1, 2}) path_append(a);
    EXPECT_EQ(path_drop_redundant_steps(), 1);
    EXPECT_EQ(route(), (std::vector<int>{0, 2}));
}

// One step and its price: month 5 stands for summer and month 0 for winter, and an expected -1
// means the step cannot be made.
struct CostCase {
    const char* what;
    int from;
    int to;
    int month;
    int expected;
};

// GoogleTest finds this by argument type and prints the case's words; without it a failure would
// show the struct's raw bytes.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.what; }

// PathSearch is a plain fixture, so WithParamInterface is added to give it GetParam.
class MoveCosts : public PathSearch, public ::testing::WithParamInterface<CostCase> {
protected:
    void SetUp() override
    {
        // Has to come first, because the borders below start from areas 3 and 4, which it creates.
        PathSearch::SetUp();
        s.option(0, "Winter Land Movement", true);
        s.land_area(5, "Alps", MAJOR_FRANCE, 0).terrain = TERRAIN_MOUNTAINS;
        ainfo[5].weather_zone = WEATHER_ZONE_1;
        s.land_area(6, "Pripet", MAJOR_FRANCE, 0).terrain = TERRAIN_MARSH;
        ainfo[6].weather_zone = WEATHER_ZONE_1;
        s.land_area(7, "Zealand", MAJOR_FRANCE, 0).weather_zone = WEATHER_ZONE_2;
        s.land_area(572, "Constantinople", MAJOR_FRANCE, 0).weather_zone = WEATHER_ZONE_2;
        s.sea_area(8, "Channel").move_cost = 2;
        ainfo[4].port = PORT_SMALL;
        s.connect(4, 5, BORDER_PLAIN).connect(4, 6, BORDER_PLAIN).connect(4, 7, BORDER_STRAIT);
        // Areas 3 and 4 both touch the sea, but the plain border from 3 gives -1 while the port
        // link from 4 gives the sea's own cost of 2.
        s.connect(4, 572, BORDER_STRAIT).connect(4, 8, BORDER_PORT_LINK).connect(3, 8, BORDER_PLAIN);
    }
};

TEST_P(MoveCosts, OfOneStep)
{
    const CostCase c = GetParam();
    game_state.month = c.month;
    EXPECT_EQ(move_cost(MAJOR_FRANCE, c.from, c.to), c.expected) << c.what;
}

// Winter works in both directions here: mountains rise from 1 to 2, while marsh costs 0. The
// strait into area 7 goes from 2 to 3, but the one into 572 stays at 2 although it lies in the
// same weather zone.
INSTANTIATE_TEST_SUITE_P(
    Steps, MoveCosts,
    ::testing::Values(CostCase{"the same area", 4, 4, 5, 0}, CostCase{"aboard", -2, 4, 5, 0},
                      CostCase{"unplaced", -1, 4, 5, -1}, CostCase{"not adjacent", 0, 4, 5, -1},
                      CostCase{"a plain border", 3, 4, 5, 1}, CostCase{"land to sea, no port link", 3, 8, 5, -1},
                      CostCase{"a port into the sea", 4, 8, 5, 2}, CostCase{"mountains in summer", 4, 5, 5, 1},
                      CostCase{"mountains in winter", 4, 5, 0, 2}, CostCase{"marsh in winter", 4, 6, 0, 0},
                      CostCase{"a strait", 4, 7, 5, 2}, CostCase{"a strait into zone 2 in winter", 4, 7, 0, 3},
                      CostCase{"a strait to Constantinople in winter", 4, 572, 0, 2}));

TEST_F(PathSearch, TheGreedyRouteWalksTowardTheTarget)
{
    EXPECT_EQ(search(0, 4, PATH_LAND), 5);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(route(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(search(0, 1, PATH_LAND), 2) << "a direct step";
    EXPECT_EQ(search(0, 850, PATH_LAND, -1), -1);
}

TEST_F(PathSearch, TheOnlyAdmissibleNeighbourIsTakenEvenWhenFarther)
{
    // Area 0 leads only down to 30, farther from 2 than 0 itself.
    ainfo[0] = AINFO{};
    // The area is wiped and made anew to lose the fixture's border with 1. On the grid, 30 is
    // about 268 pixels from area 2 against 240 from the start, so the search has to accept a step
    // away from the target.
    s.land_area(0, "Start", MAJOR_FRANCE, 0);
    s.connect(0, 30, BORDER_PLAIN).connect(30, 31, BORDER_PLAIN).connect(31, 2, BORDER_PLAIN);
    EXPECT_EQ(search(0, 2, PATH_LAND), 4);
    EXPECT_EQ(route(), (std::vector<int>{0, 30, 31, 2}));
}

TEST_F(PathSearch, AnAreaAlreadyInTheBufferIsNeverSteppedIntoEvenBehindAFreeEntry)
{
    s.connect(0, 30, BORDER_PLAIN).connect(30, 31, BORDER_PLAIN).connect(31, 2, BORDER_PLAIN);
    path_clear();
    path_append(0);
    // Puts area 1 far behind the start with free entries between. Area 1 would be the nearer step
    // toward 4, but the route must go round by 30 and 31: six areas, plus this entry, make 7.
    path_buffer[10] = 1;
    EXPECT_EQ(find_path(0, 4, PATH_LAND, MAJOR_FRANCE, -1, length), 7) << "the entry behind the gap counts";
    // Compared straight from the buffer, because the count of 7 includes an entry that is not part
    // of the route.
    EXPECT_EQ(std::vector<int>(path_buffer, path_buffer + 6), (std::vector<int>{0, 30, 31, 2, 3, 4}));
    EXPECT_EQ(path_buffer[10], 1);
}

TEST_F(PathSearch, AnEnemyInTheWayStopsTheRoute)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    s.unit(9, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 2, AREALOC_FIELD_FIRST);
    EXPECT_EQ(search(0, 4, PATH_LAND), -1);
    // On failure the buffer holds a partial route, so the return value has to be checked before
    // the steps are used.
    EXPECT_EQ(route(), (std::vector<int>{0, 1})) << "the steps so far stay in the buffer";
}

TEST_F(PathSearch, AMinorHeldWithAnOccupierOnItsSoilClosesTheRoute)
{
    // Bavaria is held by France and at war with Prussia, whose corps stands on its land. That
    // yields a result of its own rather than the plain -1 of a blocked way.
    s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR).relation[MAJOR_FRANCE] = RELATION_CONQUERED;
    s.land_area(5, "Munich", kBavaria, 1);
    s.connect(4, 5, BORDER_PLAIN);
    set_at_war(kBavaria, MAJOR_PRUSSIA);
    s.unit(9, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 5, AREALOC_FIELD_FIRST);
    EXPECT_EQ(search(4, 5, PATH_LAND), kPathMinorClosed);
    EXPECT_EQ(length, kPathClosedLength);
    // Making area 4 Bavarian and occupied puts the closed land between start and target, where
    // before it was the target itself.
    ainfo[4].nation = kBavaria;
    s.unit(10, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 4, AREALOC_FIELD_FIRST);
    EXPECT_EQ(search(3, 5, PATH_LAND), kPathMinorClosed) << "the occupied minor's land met on the way";
}

TEST_F(PathSearch, ARouteBecomesTheUnitsPlannedMove)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 0, AREALOC_FIELD_FIRST);
    for (int& step : corps.move_path) step = -1;
    // The planned move must end where the route begins. Here its last step is area 0, the start of
    // the route 0, 1, 2, 3.
    corps.move_path[0] = 0;
    ASSERT_EQ(search(0, 3, PATH_LAND), 4);
    EXPECT_EQ(unit_orders_from_path(1), 4);
    EXPECT_EQ(corps.move_path[3], 3);
    EXPECT_EQ(corps.move_slots[3], AREALOC_FIELD_FIRST);
    EXPECT_EQ(corps.move_path[4], -1);
    path_clear();
    // The plan now ends at 3, so a route starting at 2 cannot be joined to it and adds nothing.
    path_append(2);
    EXPECT_EQ(unit_orders_from_path(1), 0) << "the route does not start at its last step";
}

TEST_F(PathSearch, ANavalRouteAvoidsTheNorthernSeasInWinter)
{
    s.sea_area(60, "North Sea");
    s.sea_area(61, "Skagerrak").weather_zone = WEATHER_ZONE_1;
    s.sea_area(62, "Baltic");
    s.sea_area(63, "Kattegat");
    // The four seas form a single chain, so there is no way round 61, the one given a weather
    // zone, when winter closes it.
    s.connect(60, 61, BORDER_PLAIN).connect(61, 62, BORDER_PLAIN).connect(62, 63, BORDER_PLAIN);
    EXPECT_EQ(search(60, 63, PATH_NAVAL), 4);
    game_state.month = 0;
    EXPECT_EQ(search(60, 63, PATH_NAVAL), -1);
}

TEST_F(PathSearch, AUnitsMovementBoundsTheStepBesideTheTarget)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 0, AREALOC_FIELD_FIRST);
    // Two plain steps cost 1 each, so one point is too few to reach area 2 and two are just
    // enough. Searches that pass unit -1 have no such bound.
    corps.movement_points = 1;
    EXPECT_EQ(search(0, 2, PATH_LAND, 1), -1);
    corps.movement_points = 2;
    EXPECT_EQ(search(0, 2, PATH_LAND, 1), 3);
}

TEST_F(PathSearch, TheReachTableOfACorps)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 1, AREALOC_FIELD_FIRST);
    corps.land_flag = 1;
    corps.movement_points = 2;
    // The -1 here is the ordinary result and not a failure; a corps shut in a city gets a
    // different code.
    EXPECT_EQ(compute_reachable_areas(1), -1);
    // Reached areas hold the movement points left on arrival: 2 at the start, 1 next door, 0 at
    // area 3. So 0 still means reachable, and -1 marks what is out of reach.
    EXPECT_EQ(reach_table[1], 2);
    EXPECT_EQ(reach_table[0], 1);
    EXPECT_EQ(reach_table[2], 1);
    EXPECT_EQ(reach_table[3], 0);
    EXPECT_EQ(reach_table[4], -1);
    EXPECT_EQ(reach_table[30], -1);
    // The search must leave the unit as it found it, in place, slot and movement points.
    EXPECT_EQ(corps.area, 1);
    EXPECT_EQ(corps.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(corps.movement_points, 2);
}

TEST_F(PathSearch, ACorpsShutInABesiegedCityReachesNothing)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 1, AREALOC_CITY_FIRST);
    s.unit(2, "Paris", MAJOR_FRANCE, kGarrisonClass, 1, AREALOC_CITY_FIRST);
    s.unit(9, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 1, AREALOC_CITY_OPPOSING);
    ainfo[1].siege = 1;
    corps.movement_points = 3;
    EXPECT_EQ(compute_reachable_areas(1), kReachShutInCity);
    // The corps' own area still shows its full 3 points; it is the neighbours that stay at -1.
    EXPECT_EQ(reach_table[1], 3);
    EXPECT_EQ(reach_table[0], -1);
    EXPECT_EQ(reach_table[2], -1);
}

TEST_F(PathSearch, ARandomNeighbourIsOneTheUnitMayEnter)
{
    s.sea_area(32, "Sea");
    // Area 30 gets one sea and one land neighbour. With a single one open to a corps, the random
    // pick has a fixed answer.
    s.connect(30, 32, BORDER_PORT_LINK).connect(30, 31, BORDER_PLAIN);
    s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 30, AREALOC_FIELD_FIRST);
    unit_info[1].land_flag = 1;
    EXPECT_EQ(random_entry_neighbour(30, 1), 31) << "the sea is not for a corps";
    ainfo[31].controller = MAJOR_PRUSSIA;
    // No war is declared in this test, so handing 31 to Prussia makes it neutral ground and leaves
    // nothing to pick.
    ainfo[31].nation = MAJOR_PRUSSIA;
    EXPECT_EQ(random_entry_neighbour(30, 1), -1) << "a neutral's land";
}

}  // namespace
}  // namespace ardensk
