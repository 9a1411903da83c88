// A unit's supply and its cost on the road of the supply fixture: the depot
// in Paris is the source, the corps stand some route steps away.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_record.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/supply/unit_supply.h"
#include "supply_fixture.h"

namespace ardensk {
namespace {

using namespace supply_fixture;

constexpr int kSource = 100;

class UnitSupply : public SupplyTest {
protected:
    void SetUp() override { depot(kSource, kParis); }

    // A French corps `steps` road areas from the source.
    int corps_at(int id, int steps)
    {
        corps(id, road(steps));
        return id;
    }
};

// The cost of one corps by its distance from the depot, in summer and in a
// January of weather zone 1 in the corps' area.
TEST_F(UnitSupply, TheCostTableByDistanceAndSeason)
{
    struct Case {
        int steps;
        int month;
        int zone;
        float cost;
        const char* what;
    };
    const Case cases[] = {
        {0, 6, WEATHER_ZONE_3, 0.5F, "a good depot in its own area"},
        {0, 0, WEATHER_ZONE_1, 1.0F, "the same in a January of zone 1"},
        {1, 6, WEATHER_ZONE_3, 1.0F, "a depot beside it"},
        {1, 1, WEATHER_ZONE_2, 2.0F, "beside it in a February of zone 2"},
        {2, 6, WEATHER_ZONE_3, 2.0F, "two route steps"},
        {3, 6, WEATHER_ZONE_3, 3.0F, "three route steps"},
        {3, 0, WEATHER_ZONE_3, 3.0F, "winter does not reach zone 3"},
        {4, 6, WEATHER_ZONE_3, -1.0F, "four route steps: out of supply"},
    };
    for (const Case& c : cases) {
        build_road();
        SetUp();
        const int unit = corps_at(1, c.steps);
        month(c.month);
        ainfo[road(c.steps)].weather_zone = static_cast<std::int8_t>(c.zone);
        EXPECT_FLOAT_EQ(unit_supply_cost(unit), c.cost) << c.what;
        EXPECT_EQ(unit_info[unit].supply_state, c.cost < 0 ? 0 : 1) << c.what;
    }
}

// Three route steps in a winter of zone 2: doubled for a human nation and an
// Easy computer, x 1.67 for Medium (5.01 -> 5), x 1.33 for Hard (3.99 -> 3).
TEST_F(UnitSupply, AWinterRouteIsWeightedByWhoPlays)
{
    const int levels[] = {0, 1, 2, 3};
    const float costs[] = {6.0F, 6.0F, 5.0F, 3.0F};
    for (int i = 0; i < 4; ++i) {
        build_road();
        SetUp();
        const int unit = corps_at(1, 3);
        month(0);
        ainfo[road(3)].weather_zone = WEATHER_ZONE_2;
        seat(kFrance, levels[i]);
        EXPECT_FLOAT_EQ(unit_supply_cost(unit), costs[i]) << "seat type " << levels[i];
    }
}

// The total is rounded up: two corps at 0.5 make 1, three make 2; a corps
// out of range adds nothing and is marked out of supply.
TEST_F(UnitSupply, TheNationsTotalIsRoundedUp)
{
    corps_at(1, 0);
    corps_at(2, 0);
    EXPECT_EQ(compute_supply_cost(kFrance), 1);
    corps_at(3, 0);
    EXPECT_EQ(compute_supply_cost(kFrance), 2);
    corps_at(4, 4);
    EXPECT_EQ(compute_supply_cost(kFrance), 2);
    EXPECT_EQ(unit_info[4].supply_state, -1);
    EXPECT_EQ(unit_info[1].supply_state, 1);
    EXPECT_EQ(compute_supply_cost(-1), 0);
    EXPECT_EQ(compute_supply_cost(100), 0);
}

TEST_F(UnitSupply, TheDepotThatSuppliesAUnit)
{
    corps_at(1, 3);
    corps_at(2, 4);
    EXPECT_EQ(set_land_unit_supply(1), kSource);
    EXPECT_EQ(unit_info[1].supply_state, 1);
    EXPECT_EQ(set_land_unit_supply(2), -1);
    EXPECT_EQ(unit_info[2].supply_state, -1);
    unit_info[2].supply_state = 2;
    EXPECT_EQ(set_land_unit_supply(2), -2) << "it foraged this turn";
    EXPECT_EQ(set_land_unit_supply(-1), -1);
    EXPECT_EQ(set_land_unit_supply(550), -1);
}

TEST_F(UnitSupply, ACossackNeedsNoDepot)
{
    COUNTER& cossack = corps(1, road(6));
    set_text(cossack.type_code, kCossackCode);
    EXPECT_EQ(set_land_unit_supply(1), 1);
    EXPECT_FLOAT_EQ(unit_supply_cost(1), 0.0F);
    EXPECT_EQ(cossack.supply_state, 1);
}

TEST_F(UnitSupply, AForagedCorpsCostsNothingAForagingOneIsUnsupplied)
{
    corps(1, kParis).supply_state = 2;
    EXPECT_FLOAT_EQ(unit_supply_cost(1), 0.0F);
    corps(2, kParis).forage_status = 1;
    EXPECT_FLOAT_EQ(unit_supply_cost(2), -1.0F);
}

TEST_F(UnitSupply, AFleetAtSeaIsOutOfSupplyUnlessItsNationCameUnderControl)
{
    s.sea_area(70, "Biscay");
    s.connect(kParis, 70, 6);
    s.unit(5, "Fleet", kFrance, kFleetClass, 70, AREALOC_PORT);
    EXPECT_EQ(unit_in_supply(5), -1);
    nation_info[kFrance].newly_controlled = 1;
    EXPECT_EQ(unit_in_supply(5), 1);
}

TEST_F(UnitSupply, AUnitOnItsOwnSoilIsInSupply)
{
    corps_at(1, 6);
    EXPECT_EQ(unit_in_supply(1), 1);
    corps(2, kVienna);
    EXPECT_EQ(unit_in_supply(2), -1) << "in Austria, no French depot in reach";
    depot(101, kRoadEnd);
    depot(102, road(5));
    depot(103, road(3));
    depot(104, road(1));
    EXPECT_EQ(unit_in_supply(2), 1) << "a chained depot beside it";
}

// A major's garrison in a foreign area in a builds phase is out of supply
// while the area's controller is not its own nation.
TEST_F(UnitSupply, AGarrisonInAForeignAreaDuringBuilds)
{
    s.unit(7, "Garrison", kFrance, kGarrisonClass, kVienna, AREALOC_CITY_FIRST);
    phase_defs[2].type = PHASE_BUILDS;
    game_state.phase = 2;
    ainfo[kVienna].controller = kFrance;
    EXPECT_EQ(garrison_in_supply(7), 0);
    ainfo[kVienna].controller = kAustria;
    depot(101, kRoadEnd);
    EXPECT_EQ(garrison_in_supply(7), 0) << "the depot beside it has no position";
    depot(102, road(5));
    depot(103, road(3));
    depot(104, road(1));
    EXPECT_EQ(garrison_in_supply(7), 1) << "a chain from Paris to the depot beside it";
    EXPECT_EQ(garrison_in_supply(1), 0) << "no garrison";
}

TEST_F(UnitSupply, TheLastStepOfAMove)
{
    COUNTER& u = corps(1, road(1));
    u.move_path[1] = road(1);
    EXPECT_EQ(last_move_crossed_border(1), 0) << "one step";
    u.move_path[2] = road(2);
    EXPECT_EQ(last_move_crossed_border(1), 0) << "a plain border";
    u.move_path[1] = LOCATION_ABOARD;
    EXPECT_EQ(last_move_crossed_border(1), 1) << "off a carrier";
    EXPECT_EQ(last_move_crossed_border(-1), 0);
}

TEST_F(UnitSupply, WhatSuppliesAnArea)
{
    EXPECT_EQ(find_supply_source_for_area(kFrance, road(2)), 1) << "France's own";
    EXPECT_EQ(find_supply_source_for_area(kFrance, kVienna), -1) << "the depot is too far";
    depot(101, road(6));
    depot(102, road(4));
    depot(103, road(2));
    EXPECT_EQ(find_depot_for_area(kFrance, kVienna), road(6));
    EXPECT_EQ(find_supply_source_for_area(-1, kVienna), -1);
    EXPECT_EQ(get_area_supply_status(kFrance, kParis), 1);
    EXPECT_EQ(get_area_supply_status(kFrance, 849), -1);
}

// Whether an area itself supplies France's units there.
TEST_F(UnitSupply, AnAreaThatSuppliesItsHolder)
{
    EXPECT_EQ(get_area_supply_status(kFrance, kParis), 1) << "its own unbesieged city";
    EXPECT_EQ(get_area_supply_status(kFrance, road(5)), -1) << "no city, no depot within two steps";
    EXPECT_EQ(get_area_supply_status(kFrance, road(1)), 1) << "the depot in Paris is beside it";
    EXPECT_EQ(get_area_supply_status(kFrance, kDresden), 1) << "a city of a conquered minor";
    EXPECT_EQ(get_area_supply_status(kFrance, kVienna), -1) << "the enemy's city";
    corps(1, kParis, kAustria);
    EXPECT_EQ(get_area_supply_status(kFrance, kParis), -1) << "an enemy corps stands in it";
    s.sea_area(70, "Biscay");
    EXPECT_EQ(get_area_supply_status(kFrance, 70), -1) << "a sea without a transport";
}

TEST_F(UnitSupply, EnemyCorpsInANationsLands)
{
    EXPECT_EQ(enemy_corps_in_territory(kFrance, kAustria), -1);
    corps(1, road(5), kAustria);
    EXPECT_EQ(enemy_corps_in_territory(kFrance, kAustria), kAustria);
    EXPECT_EQ(enemy_corps_in_territory(kFrance, -1), -1);
}

}  // namespace
}  // namespace ardensk
