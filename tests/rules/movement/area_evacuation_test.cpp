// Evacuating an area: who is taken, where corps, leaders and garrisons go,
// the fallback to the city box; withdrawing one unit the way it came; and
// fleets moved between a port and the blockade box.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "rules/movement/area_evacuation.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/movement/unit_withdrawal.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Builds the scenario at turn 3 and offers corps that have no recorded path. Tests that need a way
// back write move_path and move_slots themselves.
class AreaEvacuation : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        game_state.turn = 3;
        // A type and turn of -1 mark an entry as free, so Saxony's pool starts empty and the
        // counts found later come from the evacuated garrison alone.
        for (int e = 0; e < 36; ++e) nation_info[kSaxony].pool_type[e] = -1, nation_info[kSaxony].pool_turn[e] = -1;
    }

    // Puts a corps of three infantry in the field box unless told otherwise. The allowance of 4
    // matters, because withdraw_unit_from_area refuses a unit whose movement is 0.
    COUNTER& corps(int id, int nation, int area, int box = 0)
    {
        COUNTER& u = place(s, id, nation, kCorpsClass, area, box, {{FACTOR_INFANTRY, 3}});
        u.movement = 4;
        for (int& step : u.move_path) step = -1;
        for (int& box_of_step : u.move_slots) box_of_step = -1;
        return u;
    }
    ScenarioBuilder s;
};

TEST_F(AreaEvacuation, TheControllersOwnUnitsAreNeverTaken)
{
    corps(30, kPrussia, kBerlin);
    corps(31, kPrussia, kBerlin);
    // Starts at a value that is no result, so the check below proves that the call writes the
    // destination even when it takes nobody. The nation -1 stands for all nations.
    int destination = 99;
    EXPECT_EQ(evacuate_area(-1, kBerlin, destination, 0, 1), kEvacuationDone);
    EXPECT_EQ(destination, kEvacuationNoneTaken);
    EXPECT_EQ(unit_info[30].area, kBerlin);
    EXPECT_EQ(unit_info[31].area, kBerlin);
}

TEST_F(AreaEvacuation, AllNationsNotEntitledToStayLeave)
{
    corps(30, kPrussia, kBerlin);
    corps(31, kFrance, kBerlin);                              // no access, at peace: leaves
    corps(32, kBritain, kBerlin);                             // granted access: stays
    // The first index is the nation that grants access and the second the one that receives it.
    nation_info[kPrussia].access[kBritain] = 1;
    int destination = -1;
    EXPECT_EQ(evacuate_area(-1, kBerlin, destination, 0, 1), kEvacuationDone);
    EXPECT_EQ(unit_info[30].area, kBerlin);
    EXPECT_EQ(unit_info[31].area, kMunich);
    EXPECT_EQ(unit_info[32].area, kBerlin);
    EXPECT_EQ(destination, kMunich);
}

TEST_F(AreaEvacuation, CorpsRefusedTheFieldBoxTakeTheCityBoxFromThenOn)
{
    // Munich's field box is full of Bavarians.
    for (int id = 100; id < 130; ++id) corps(id, kBavaria, kMunich);
    // Both corps are sent to Munich, find no room in its field box and must end in its city box;
    // the evacuation still reports success.
    corps(30, kFrance, kBerlin);
    corps(31, kFrance, kBerlin);
    int destination = -1;
    EXPECT_EQ(evacuate_area(kFrance, kBerlin, destination, 0, 1), kEvacuationDone);
    EXPECT_EQ(destination, kMunich);
    for (int unit : {30, 31}) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(unit_info[unit].area, kMunich);
        EXPECT_EQ(unit_info[unit].slot, AREALOC_CITY_FIRST);
    }
}

TEST_F(AreaEvacuation, FreeLeadersFollowAndCommandingLeadersStayWithTheirUnit)
{
    COUNTER& c = corps(30, kFrance, kBerlin);
    COUNTER& commanding = place(s, 31, kFrance, kLeaderClass, kBerlin, 0);
    // The pair is linked in two ways: the corps holds the leader's number, while the leader holds
    // a marker and no unit number. Unit 32 has neither and is free.
    c.leader_link = 31;
    commanding.leader_link = kLeaderLinkCommanding;
    place(s, 32, kFrance, kLeaderClass, kBerlin, 0);
    int destination = -1;
    EXPECT_EQ(evacuate_area(kFrance, kBerlin, destination, 0, 1), kEvacuationDone);
    // The commanding leader has to arrive with his corps and keep the link, while the free leader
    // travels on his own.
    for (int unit : {30, 31, 32}) EXPECT_EQ(unit_info[unit].area, kMunich) << unit;
    EXPECT_EQ(unit_info[30].leader_link, 31);
    EXPECT_EQ(unit_info[32].leader_link, -1);
}

TEST_F(AreaEvacuation, AMinorsGarrisonAtHomeGoesToItsPool)
{
    // The factors go to Saxony's pool at the current turn, 3 infantry and 2 militia, and the unit
    // number becomes unused.
    COUNTER& g = place(s, 30, kSaxony, kGarrisonClass, kDresden, 1, {{FACTOR_INFANTRY, 3}, {FACTOR_MILITIA, 2}});
    (void)g;
    int destination = -1;
    EXPECT_EQ(evacuate_area(kSaxony, kDresden, destination, 0, 1), kEvacuationDone);
    EXPECT_FALSE(unit_info.used(30));
    EXPECT_EQ(force_pool_count_at_turn(kSaxony, 3, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count_at_turn(kSaxony, 3, FACTOR_MILITIA), 2);
}

TEST_F(AreaEvacuation, OnlyTheCityBoxesWhenAsked)
{
    corps(30, kFrance, kBerlin, AREALOC_FIELD_FIRST);
    corps(31, kFrance, kBerlin, AREALOC_CITY_OPPOSING);
    int destination = -1;
    // The fourth argument set to 1 limits the evacuation to the city boxes, so the corps in the
    // field stays although it belongs to the same nation.
    EXPECT_EQ(evacuate_area(kFrance, kBerlin, destination, 1, 1), kEvacuationDone);
    EXPECT_EQ(unit_info[30].area, kBerlin);
    EXPECT_EQ(unit_info[31].area, kMunich);
}

TEST_F(AreaEvacuation, AWithdrawnCorpsGoesBackIntoTheBoxItHeld)
{
    COUNTER& u = corps(30, kFrance, kLorraine);
    u.move_path[0] = kBrest;
    u.move_path[1] = kParis;
    // The last step written is the area where the corps now stands, so the way back is the step
    // before it: Paris at index 1, with the box from the same index of move_slots. Brest at index
    // 0 plays no part.
    u.move_path[2] = kLorraine;
    u.move_slots[0] = 0;
    u.move_slots[1] = AREALOC_CITY_FIRST;
    u.move_slots[2] = 0;
    EXPECT_EQ(withdraw_unit_from_area(30), 1);
    EXPECT_EQ(u.area, kParis);
    EXPECT_EQ(u.slot, AREALOC_CITY_FIRST);
}

TEST_F(AreaEvacuation, AWithdrawnCorpsWithNowhereToGoTakesToItsCity)
{
    COUNTER& u = corps(30, kPrussia, kBerlin);
    // The path holds only the present area, so there is no earlier step to return to, and the
    // corps goes into the city box of Berlin.
    u.move_path[0] = kBerlin;
    EXPECT_EQ(withdraw_unit_from_area(30), 1);
    EXPECT_EQ(u.area, kBerlin);
    EXPECT_EQ(u.slot, AREALOC_CITY_FIRST);

    u.movement = 0;
    EXPECT_EQ(withdraw_unit_from_area(30), 0) << "without a movement allowance it stays";
}

TEST_F(AreaEvacuation, WithNowhereToGoCorpsAreUnplacedAndTrappedFleetsScuttled)
{
    // Prussia holds no land but Berlin, and no port at all.
    corps(30, kPrussia, kKent);
    COUNTER& fleet = place(s, 31, kPrussia, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
    fleet.movement = 0;
    // Takes away Prussia's last land, which leaves the corps without a destination.
    ainfo[kBerlin].controller = kFrance;
    int destination = 0;
    EXPECT_EQ(evacuate_area(kPrussia, kKent, destination, 0, 1), kEvacuationDone);
    // The two kinds end differently: the corps is unplaced, while the fleet goes to the force pool
    // and loses its ships.
    EXPECT_EQ(unit_info[30].area, LOCATION_UNPLACED);
    EXPECT_EQ(fleet.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(fleet.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 0);
    // The boxes must give up their entries too, or the area would still list units that have left
    // it.
    EXPECT_EQ(ainfo[kKent].loc_units[0][0], -1);
    EXPECT_EQ(ainfo[kKent].loc_units[AREALOC_BLOCKADE][0], -1);
}

TEST_F(AreaEvacuation, PortFleetsLeaveForTheBlockadeBoxWhateverTheTurn)
{
    for (int turn : {0, 1, 7}) {
        SCOPED_TRACE(turn);
        // Rebuilding in each round returns both fleets' numbers and the box lists to a known start
        // before the units are placed again.
        build(s);
        game_state.turn = turn;
        place(s, 30, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
        place(s, 31, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_LIGHT_SHIPS, 2}});
        // Moving the first fleet changes the list that holds the second, so both fleets are
        // checked in each direction to show that neither is skipped.
        port_fleets_to_blockade_box(kBrest);
        EXPECT_EQ(unit_info[30].slot, AREALOC_BLOCKADE);
        EXPECT_EQ(unit_info[31].slot, AREALOC_BLOCKADE);
        blockade_fleets_enter_port(kBrest);
        EXPECT_EQ(unit_info[30].slot, AREALOC_PORT);
        EXPECT_EQ(unit_info[31].slot, AREALOC_PORT);
    }
}

}  // namespace
}  // namespace ardensk
