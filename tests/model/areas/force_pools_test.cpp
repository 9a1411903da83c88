#include <gtest/gtest.h>

#include "model/areas/force_pools.h"
#include "model/units/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using ForcePools = PlacementScenario;

TEST_F(ForcePools, ForcePoolCountsFromTheStampedTurn)
{
    pool_entry(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 5, 4);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 3, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 4, FACTOR_INFANTRY), 5);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_INFANTRY), 5);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 4, FACTOR_CAVALRY), 0);
}

TEST_F(ForcePools, ForcePoolSetKeepsOneEntryOfTheAvailableFactors)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_CAVALRY, 1, 1);
    pool_entry(MAJOR_FRANCE, 1, FACTOR_CAVALRY, 2, 2);
    pool_entry(MAJOR_FRANCE, 2, FACTOR_CAVALRY, 3, 5);
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, 2, FACTOR_CAVALRY, 6), 1);
    const NATION& n = nation_info[MAJOR_FRANCE];
    EXPECT_EQ(n.pool_qty[0], 6);
    EXPECT_EQ(n.pool_turn[1], -1);
    EXPECT_EQ(n.pool_type[1], -1);
    EXPECT_EQ(n.pool_qty[2], 3);
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, -1, FACTOR_CAVALRY, 0), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_CAVALRY), 0);
    EXPECT_EQ(n.pool_turn[2], -1);
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, -1, FACTOR_CAVALRY, 4), 0) << "no entry is created";
}

TEST_F(ForcePools, ForcePoolAddJoinsTheSameTurnOrTakesAFreeEntry)
{
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 5), 0);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 4), 0);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_qty[0], 9);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 0), 0);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 4, FACTOR_INFANTRY, 2), 1);
    for (int i = 2; i < 36; ++i) pool_entry(MAJOR_FRANCE, i, FACTOR_GUARD, 1, 9);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 5, FACTOR_INFANTRY, 2), -1);
}

TEST_F(ForcePools, PortShipsCountFromTheTurnAfterTheirStamp)
{
    AINFO& a = ainfo[10];
    a.pool_type[0] = FACTOR_HEAVY_SHIPS;
    a.pool_qty[0] = 3;
    a.pool_turn[0] = 4;
    EXPECT_EQ(area_pool_count(10, 4, FACTOR_HEAVY_SHIPS), 0);
    EXPECT_EQ(area_pool_count(10, 5, FACTOR_HEAVY_SHIPS), 3);
    EXPECT_EQ(area_pool_set(10, 4, FACTOR_HEAVY_SHIPS, 0), 1);
    EXPECT_EQ(a.pool_turn[0], -1);
    EXPECT_EQ(change_marks.changed_areas[10], 1);
}

}  // namespace
}  // namespace ardensk
