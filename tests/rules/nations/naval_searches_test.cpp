// The computer player's searches of the sea: the best port of a nation, what
// its fleets should make for, and an enemy convoy with troops at sea.
#include <gtest/gtest.h>

#include "model/queries/carrier_queries.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/naval_searches.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class NavalSearches : public ContextTest {
protected:
    void SetUp() override { build_held_in_summer(s); }
    ScenarioBuilder s;
};

TEST_F(NavalSearches, TheBestPortIsTheStrongestOfTheFirstPassThatFindsOne)
{
    ainfo[kBrest].harbor_defense = 3;
    ainfo[kLorraine].port = PORT_SMALL;
    ainfo[kLorraine].harbor_defense = 1;
    ainfo[kKent].controller = static_cast<std::int8_t>(kFrance);
    ainfo[kKent].harbor_defense = 5;
    EXPECT_EQ(best_port_for_nation(kFrance), kBrest);  // no garrison anywhere: the strongest own port

    place(s, 50, kFrance, kGarrisonClass, kLorraine, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(best_port_for_nation(kFrance), kLorraine);  // a garrisoned port comes first

    place(s, 51, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(best_port_for_nation(kFrance), kBrest);  // enemies stand in Lorraine

    ainfo[kBrest].portblockade = 1;
    ainfo[kLorraine].harbor_defense = 0;
    EXPECT_EQ(best_port_for_nation(kFrance), kKent);  // a major's port abroad, last

    ainfo[kKent].harbor_defense = 0;
    EXPECT_EQ(best_port_for_nation(kFrance), -1);  // a harbor defense of 0 never counts
    EXPECT_EQ(best_port_for_nation(-1), -1);
}

TEST_F(NavalSearches, TheFleetsTargetAPortWithTheirTroopsThenTheNearestFriendlyPort)
{
    int area = 99;
    int kind = 0;
    place(s, 52, kFrance, kFleetClass, kNorthSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    best_naval_target(kFrance, area, kind);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(area, -1);  // no candidate: none, never an area past the table

    place(s, 53, kFrance, kCorpsClass, kBrest, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    best_naval_target(kFrance, area, kind);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(area, kBrest);

    place(s, 54, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 1}});
    best_naval_target(kFrance, area, kind);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(area, -1);

    best_naval_target(kNationCount, area, kind);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(area, -1);
}

TEST_F(NavalSearches, WithoutTroopsInAPortTheFleetsTargetTheNearestPortTheCorpsCanReachThisTurn)
{
    int area = 99;
    int kind = 0;
    place(s, 52, kFrance, kFleetClass, kNorthSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    COUNTER& corps = place(s, 53, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    best_naval_target(kFrance, area, kind);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(area, kBrest);  // the corps in Paris can march to Brest this turn

    corps.movement_points = 0;
    best_naval_target(kFrance, area, kind);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(area, -1);  // it has moved: nobody comes to the port

    corps.movement_points = corps.movement;
    ainfo[kBrest].city_controller = kBritain;
    best_naval_target(kFrance, area, kind);
    EXPECT_EQ(area, -1);  // the port's city is held by the enemy
}

TEST_F(NavalSearches, AnEnemyConvoyAtSeaCarriesTroopsNotOnlyDepots)
{
    place(s, 55, kBritain, kFleetClass, kNorthSea, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
    place(s, 56, kBritain, kDepotClass, kKent, AREALOC_FIELD_FIRST);
    ASSERT_GE(load_unit(55, 56), 0);
    EXPECT_EQ(find_enemy_troop_fleet_at_sea(kFrance), -1);  // a depot alone

    place(s, 57, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    ASSERT_GE(load_unit(55, 57), 0);
    EXPECT_EQ(find_enemy_troop_fleet_at_sea(kFrance), kNorthSea);
    EXPECT_EQ(find_enemy_troop_fleet_at_sea(kPrussia), -1);  // at peace with Britain
    EXPECT_EQ(find_enemy_troop_fleet_at_sea(-1), -1);
}

}  // namespace
}  // namespace ardensk
