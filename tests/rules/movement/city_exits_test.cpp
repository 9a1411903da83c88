/*
 * Checks that bring_out_of_city takes a unit number, moves that unit from a city box to the field
 * box of the same area and brings its leader along. The result is read in three places that have
 * to agree: the counters, the area's box table and the change marks.
 */
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "rules/movement/city_exits.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using CityExits = PlacementScenario;

TEST_F(CityExits, ACorpsInTheCityComesOutToTheFieldWithItsLeaderAndBothAreSentOn)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_CITY_FIRST);
    COUNTER& leader = s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, AREALOC_CITY_FIRST);
    // The link has two sides: the corps holds the leader's number, the leader a marker.
    corps.leader_link = 2;
    leader.leader_link = kLeaderLinkCommanding;
    bring_out_of_city(1);
    EXPECT_EQ(corps.area, 10);
    EXPECT_EQ(corps.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(leader.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_FIRST][0], -1);
    EXPECT_EQ(change_marks.changed_units[1], 1);
    EXPECT_EQ(change_marks.changed_units[2], 1);
}

TEST_F(CityExits, AUnitInTheFieldOrANumberOutsideTheTableChangesNothing)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    bring_out_of_city(1);
    bring_out_of_city(-1);
    // Together with -1 this tries both ends of the table.
    bring_out_of_city(kUnitCount);
    EXPECT_EQ(corps.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_FIRST][0], 1);
    EXPECT_EQ(change_marks.changed_units[1], 0);
}

}  // namespace
}  // namespace ardensk
