// Where a nation's leaders, depots and ports are, and its frontier
// fortress.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/economy/nation_port_searches.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class NationSearches : public ContextTest {
protected:
    void SetUp() override { build_held_in_summer(s); }

    // Puts a French leader off the map, with a location code where an area number would otherwise
    // stand. The reference returned is to the stored unit, so a test can go on changing it.
    COUNTER& leader(int id, int area, int strategic, int tactical, int tmr)
    {
        COUNTER& u = s.unit_off_map(id, "Fr Leader", kFrance, kLeaderClass, area);
        u.strategic_rating = static_cast<std::int8_t>(strategic);
        u.tactical_rating = static_cast<std::int8_t>(tactical);
        u.tmr = static_cast<std::int8_t>(tmr);
        return u;
    }
    ScenarioBuilder s;
};

// Leaders 31 and 32 both total 4 (2 + 1 + 1 and 1 + 2 + 1), so the lower number has to win. Leader
// 33 is better than either but waits elsewhere, which shows that the location is checked before
// the ratings.
TEST_F(NationSearches, TheBestLeaderWaitingOffTheMap)
{
    leader(30, LOCATION_UNPLACED, 0, 0, 0);
    leader(31, LOCATION_UNPLACED, 2, 1, 1);
    leader(32, LOCATION_UNPLACED, 1, 2, 1);
    leader(33, LOCATION_FORCE_POOL, 5, 5, 5);
    // This leader stands on the map with the highest strategic rating of all. The off-map search
    // must not return him even when asked for Paris; leader_in_area is the one that finds him.
    place(s, 34, kFrance, kLeaderClass, kParis, 0).strategic_rating = 9;
    EXPECT_EQ(best_leader_at_location(kFrance, LOCATION_UNPLACED), 31) << "the first of equal ratings";
    EXPECT_EQ(best_leader_at_location(kFrance, LOCATION_FORCE_POOL), 33);
    EXPECT_EQ(best_leader_at_location(kFrance, kParis), -1) << "an area number is no location";
    EXPECT_EQ(best_leader_at_location(kFrance, LOCATION_EXILE), -1);
    EXPECT_EQ(leader_in_area(kFrance, kParis), 34);
    EXPECT_EQ(leader_in_area(kBritain, kParis), -1);
}

TEST_F(NationSearches, ADepotOffTheBoard)
{
    EXPECT_EQ(depot_off_board(kFrance), -1);
    // The depot in Paris and the one out of the game have lower numbers than the one in the force
    // pool. A search that just took the first depot would return 30 or 31 instead of 32.
    place(s, 30, kFrance, kDepotClass, kParis, 0);
    s.unit_off_map(31, "Fr Depot", kFrance, kDepotClass, LOCATION_OUT_OF_GAME);
    s.unit_off_map(32, "Fr Depot", kFrance, kDepotClass, LOCATION_FORCE_POOL);
    EXPECT_EQ(depot_off_board(kFrance), 32);
}

TEST_F(NationSearches, PortsOfTheNation)
{
    // Starts at 0 so that the -1 expected below can come just from the search writing to it.
    int sea = 0;
    EXPECT_EQ(nearest_owned_port(kFrance, kParis, sea), kBrest);
    EXPECT_EQ(sea, -1) << "no sea among areas 0..19 but the Channel (20) lies beyond";
    EXPECT_EQ(nearest_owned_port(kFrance, kBrest, sea), -1) << "never the area itself";

    // The third argument asks for the nation's own units at the port, and the fourth leaves out
    // blockaded ports. With both at 0, Kent qualifies; each is then switched on alone to show that
    // it can rule Kent out.
    EXPECT_EQ(nearest_friendly_port(kBritain, kBrest, 0, 0), kKent);
    EXPECT_EQ(nearest_friendly_port(kBritain, kBrest, 1, 0), -1) << "no British units there";
    ainfo[kKent].portblockade = 1;
    EXPECT_EQ(nearest_friendly_port(kBritain, kBrest, 0, 1), -1) << "a blockade holds";
    EXPECT_EQ(nearest_port_from_special_area(kBritain, kBrest, 0, 0), -1) << "not one of the five areas";
}

TEST_F(NationSearches, RandomAreasAreDrawnOnlyWhenOneQualifies)
{
    // One area qualifies in each search, so the answer does not depend on the seed. Taking away
    // the city, and then the area, leaves no candidate, and the result is -1.
    seed_dice(7);
    EXPECT_EQ(random_held_port(kFrance), kBrest);
    EXPECT_EQ(random_area_of_nation(kSaxony), kDresden);
    ainfo[kBrest].city_controller = kBritain;
    EXPECT_EQ(random_held_port(kFrance), -1) << "Brest's city is not France's";
    ainfo[kDresden].controller = kPrussia;
    EXPECT_EQ(random_area_of_nation(kSaxony), -1);
}

TEST_F(NationSearches, TheFrontierFortressFacesTheOtherNation)
{
    nation_info[kPrussia].capital_area = kBerlin;
    EXPECT_EQ(frontier_fortress(kFrance, kPrussia), -1) << "between majors, a minor campaigned in is left out";
    // The same free state under a number outside the lands campaigned in.
    constexpr int kOtherMinor = 48;
    // Copying the record brings Bavaria's id and its own relations with it. The id is then
    // corrected, and the loop copies how the other nations regard Bavaria, since those entries lie
    // in their records and not in this one.
    nation_info[kOtherMinor] = nation_info[kBavaria];
    nation_info[kOtherMinor].id = kOtherMinor;
    for (int n = 0; n < kNationCount; ++n) nation_info[n].relation[kOtherMinor] = nation_info[n].relation[kBavaria];
    ainfo[kMunich].nation = kOtherMinor;
    EXPECT_EQ(frontier_fortress(kFrance, kPrussia), kMunich) << "its free state's city on the border";
    // Nothing else changes between the two searches, so the British corps alone turns the answer
    // from Munich to -1.
    place(s, 30, kBritain, kCorpsClass, kMunich, 2, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(frontier_fortress(kFrance, kPrussia), -1) << "an enemy stands there";
}

}  // namespace
}  // namespace ardensk
