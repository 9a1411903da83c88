// The question before a depot is taken away: what it would cost, and that
// asking leaves the depot, the units' supply and the change marks alone.
#include <gtest/gtest.h>

#include <cstring>

#include "model/areas/area_record.h"
#include "model/store/change_marks.h"
#include "rules/supply/depot_removal_check.h"
#include "rules/supply/supply_cost.h"
#include "supply_fixture.h"

namespace ardensk {
namespace {

using namespace supply_fixture;

class DepotRemovalCheck : public SupplyTest {};

TEST_F(DepotRemovalCheck, CountsTheDepotsThatWouldFallOutOfTheChain)
{
    depot(100, kParis);
    depot(101, road(2));
    depot(102, road(4));
    depot(103, road(6));
    EXPECT_EQ(supply_change_if_moved(101), 2) << "the two beyond it";
    EXPECT_EQ(supply_change_if_moved(103), -1) << "nothing hangs on the last";
}

TEST_F(DepotRemovalCheck, SaysWhenCorpsWouldLoseTheirSupply)
{
    depot(100, kParis);
    depot(101, road(2));
    corps(1, road(5));
    EXPECT_EQ(supply_change_if_moved(101), 255);
}

// A depot in a city box stays in that box at its place in the list, the
// corps keep their supply states, and nothing is marked changed.
TEST_F(DepotRemovalCheck, AskingLeavesTheDepotWhereItStood)
{
    corps(1, kParis, kFrance, 4, 0, AREALOC_CITY_FIRST);
    s.unit(100, "Depot", kFrance, kDepotClass, kParis, AREALOC_CITY_FIRST).start_area = kParis;
    corps(2, kParis, kFrance, 4, 0, AREALOC_CITY_FIRST);
    corps(3, road(2)).supply_state = 2;
    clear_change_marks();
    AINFO before = ainfo[kParis];
    EXPECT_EQ(supply_change_if_moved(100), 255);
    EXPECT_EQ(unit_info[100].area, kParis);
    EXPECT_EQ(unit_info[100].slot, AREALOC_CITY_FIRST);
    EXPECT_EQ(std::memcmp(ainfo[kParis].loc_units, before.loc_units, sizeof before.loc_units), 0);
    EXPECT_EQ(unit_info[1].supply_state, 0);
    EXPECT_EQ(unit_info[3].supply_state, 2);
    EXPECT_EQ(count_changed_units(), 0);
    EXPECT_EQ(count_changed_areas(), 0);
}

// A carried depot stays aboard its carrier, at its cargo entry; no depot
// is placed from the selection.
TEST_F(DepotRemovalCheck, ACarriedDepotStaysAboard)
{
    s.sea_area(70, "Biscay");
    s.connect(kParis, 70, 6);
    COUNTER& fleet = s.unit(5, "Fleet", kFrance, kFleetClass, 70, AREALOC_PORT);
    COUNTER& d = s.unit_off_map(100, "Depot", kFrance, kDepotClass, LOCATION_ABOARD);
    d.carrier = 5;
    d.slot = 5;
    fleet.cargo[3] = 100;
    EXPECT_EQ(supply_change_if_moved(100), -1);
    EXPECT_EQ(d.area, LOCATION_ABOARD);
    EXPECT_EQ(d.carrier, 5);
    EXPECT_EQ(fleet.cargo[3], 100);
    EXPECT_EQ(fleet.cargo[0], -1);
}

TEST_F(DepotRemovalCheck, NoDepotNoQuestion)
{
    corps(1, kParis);
    EXPECT_EQ(supply_change_if_moved(1), -1);
    EXPECT_EQ(supply_change_if_moved(-1), -1);
    EXPECT_EQ(supply_change_if_moved(550), -1);
}

}  // namespace
}  // namespace ardensk
