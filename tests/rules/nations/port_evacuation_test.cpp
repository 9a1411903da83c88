// Fleets that must leave a port whose city has fallen to a hostile holder,
// the bounded evacuation of every such port, and the ships a nation loses
// in all its ports at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/areas/building_ports.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Unit numbers of the French fleet that SetUp puts in the port of Brest and of the garrison that
// hold_brest puts in its city; the tests number their further units 32 and 33.
constexpr int kFleet = 30;
constexpr int kCityUnit = 31;

// One row describes who holds Brest, who stands in its city and on what terms the French fleet is
// there. The name also becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct EvacuationCase {
    const char* name;
    int holder;       ///< the city holder of Brest
    int city_nation;  ///< the nation of the unit in the city
    int city_box;     ///< its box
    int lender;       ///< the French fleet's lender
    int access;       ///< France's access entry for the holder
    bool found;       ///< the port must be left
};

void PrintTo(const EvacuationCase& c, std::ostream* os) { *os << c.name; }

// Starts with a French fleet in the port of Brest, so that a test of the evacuation has only to
// decide who holds the city.
class PortClearing : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        place(s, kFleet, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    }
    // Sets the holder of the city and the unit inside it separately, because the two may differ:
    // with Prussia as holder and a British garrison, the fleet's answer depends on the garrison.
    void hold_brest(int holder, int city_nation, int box)
    {
        ainfo[kBrest].city_controller = holder;
        place(s, kCityUnit, city_nation, kGarrisonClass, kBrest, box, {{FACTOR_INFANTRY, 3}});
    }
    ScenarioBuilder s;
};

class PortEvacuation : public PortClearing, public ::testing::WithParamInterface<EvacuationCase> {};

TEST_P(PortEvacuation, AFleetLeavesAPortOnlyWhenItsHolderOrTheCitysUnitsAreHostile)
{
    const EvacuationCase& c = GetParam();
    // Prussia holds the city in three rows, and in two of them the unit inside is British; this
    // war makes that unit an enemy of the holder.
    relate(kPrussia, kBritain, RELATION_WAR);
    hold_brest(c.holder, c.city_nation, c.city_box);
    unit_info[kFleet].lender = c.lender;
    // The entry decides only between the two rows with a British garrison in a Prussian city: with
    // 0 the fleet must leave, with 1 it may stay.
    nation_info[kFrance].access[kPrussia] = c.access;
    // Both searches answer with the area of the port, or -1 for none. The search limited to one
    // area must not report Brest when it is asked about Paris.
    EXPECT_EQ(find_port_to_evacuate_in_area(kFrance, kBrest), c.found ? kBrest : -1);
    EXPECT_EQ(find_port_to_evacuate(kFrance), c.found ? kBrest : -1);
    EXPECT_EQ(find_port_to_evacuate_in_area(kFrance, kParis), -1);
}

// The first two rows differ only in the lender: a fleet lent to Britain may stay in a port Britain
// holds, while the same fleet without a lender must leave.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortEvacuation,
    ::testing::Values(EvacuationCase{"HeldByAnEnemy", kBritain, kBritain, AREALOC_CITY_FIRST, -1, 0, true},
                      EvacuationCase{"HeldByTheLender", kBritain, kBritain, AREALOC_CITY_FIRST, kBritain, 0, false},
                      EvacuationCase{"HeldByANationAtPeace", kPrussia, kPrussia, AREALOC_CITY_FIRST, -1, 0, false},
                      EvacuationCase{"AtPeaceWithAnEnemyInside", kPrussia, kBritain, AREALOC_CITY_OPPOSING, -1, 0, true},
                      EvacuationCase{"AtPeaceWithAccess", kPrussia, kBritain, AREALOC_CITY_OPPOSING, -1, 1, false},
                      EvacuationCase{"HeldByItsOwnNation", kFrance, kFrance, AREALOC_CITY_FIRST, -1, 0, false}),
    [](const ::testing::TestParamInfo<EvacuationCase>& param_info) { return std::string(param_info.param.name); });

// The call does not move the fleet, so a loop that searched until no port was found would not end.
// The single headline shows that Brest is handled once, and Britain gets none because it is the
// holder and not the one leaving.
TEST_F(PortClearing, APortThatCannotBeClearedIsEvacuatedOnceAndTheLoopEnds)
{
    hold_brest(kBritain, kBritain, AREALOC_CITY_FIRST);
    clear_headlines();
    evacuate_hostile_ports();  // the fleets stay where they are: the port is found again
    EXPECT_EQ(count_headlines("France Evacuating Port Of Brest"), 1);
    EXPECT_EQ(count_headlines("Great Britain Evacuating Port Of Brest"), 0);
}

TEST_F(PortClearing, AFleetInALostPortIsEvacuatedOnlyWhileEnemiesHoldTheCity)
{
    hold_brest(kBritain, kBritain, AREALOC_CITY_FIRST);
    place(s, 32, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_LIGHT_SHIPS, 2}});
    clear_headlines();
    evacuate_fleets_from_lost_ports();
    EXPECT_EQ(count_headlines("France Evacuating Port Of Brest"), 1);  // once for both fleets

    // Britain is still the controller of the city and its garrison is still inside. The one French
    // infantry factor alone turns the count from 1 to 0, so this evacuation depends on the units
    // in the city and not only on its controller.
    place(s, 33, kFrance, kGarrisonClass, kBrest, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 1}});
    clear_headlines();
    evacuate_fleets_from_lost_ports();
    EXPECT_EQ(count_headlines("France Evacuating Port Of Brest"), 0);  // French troops still in the city
}

TEST_F(PortClearing, ANationLosesTheShipsBuildingInThePortsItOwnsAndControls)
{
    game_state.turn = 5;
    for (int area : {kBrest, kKent}) {
        ainfo[area].pool_type[0] = FACTOR_HEAVY_SHIPS;
        ainfo[area].pool_qty[0] = 2;
        // Stamped with the turn before the current one, 4 against 5; the loss does not spare ships
        // that are already finished.
        ainfo[area].pool_turn[0] = 4;
    }
    clear_headlines();
    // Taken after the pools are filled by hand, so the comparison covers only what the call
    // writes: a changed field that was not marked as changed would appear in the list.
    const ContextSnapshot snapshot;
    destroy_ships_in_nation_ports(kFrance);
    EXPECT_EQ(ainfo[kBrest].pool_qty[0], 0);
    // Kent is neither owned nor controlled by France, so its two heavy ships survive the loss in
    // Brest.
    EXPECT_EQ(ainfo[kKent].pool_qty[0], 2);
    EXPECT_EQ(count_headlines("All Ships Being Built In Brest Destroyed!"), 1);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});

    ainfo[kKent].controller = kFrance;  // a major keeps what it no longer controls
    destroy_ships_in_nation_ports(kBritain);
    EXPECT_EQ(ainfo[kKent].pool_qty[0], 2);
    // The values just outside both ends of the nation table must be accepted without effect; the
    // test passes here by returning.
    destroy_ships_in_nation_ports(-1);
    destroy_ships_in_nation_ports(kNationCount);
}

TEST_F(PortClearing, AHolderOrLenderOutsideTheTableReadsAsNone)
{
    // The same bad value goes into holder and lender, since either could be used as an index into
    // the nation table. The last value, 120, stays in both fields, so the two evacuations after
    // the loop run with it as well.
    for (int holder : {-1, kNationCount, 120}) {
        ainfo[kBrest].city_controller = holder;
        unit_info[kFleet].lender = holder;
        EXPECT_EQ(find_port_to_evacuate_in_area(kFrance, kBrest), -1) << holder;
    }
    evacuate_hostile_ports();
    evacuate_fleets_from_lost_ports();
    EXPECT_EQ(find_port_to_evacuate_in_area(kFrance, kAreaCount), -1);
    EXPECT_EQ(find_port_to_evacuate(-1), -1);
}

TEST_F(PortClearing, AFallenNationsPoolLosesItsInfantryAndCavalryOnly)
{
    NATION& france = nation_info[kFrance];
    // The position in this list is also the pool entry, so entries 0 and 1 must be emptied and
    // entry 2, the artillery, must keep its 4 factors.
    const int types[] = {FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY};
    for (int e = 0; e < 3; ++e) {
        france.pool_type[e] = types[e];
        france.pool_qty[e] = 4;
        france.pool_turn[e] = 3;
    }
    const ContextSnapshot snapshot;
    clear_pool_infantry_and_cavalry(kFrance);
    EXPECT_EQ(france.pool_qty[0], 0);
    EXPECT_EQ(france.pool_qty[1], 0);
    EXPECT_EQ(france.pool_qty[2], 4);
    // Only the quantity is cleared; the turn stamp of an emptied entry stays at 3.
    EXPECT_EQ(france.pool_turn[0], 3);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

// One row pairs the controller of Brest with the turn stamp of its ships; the current turn is 5
// throughout.
struct BuildingPortCase {
    const char* name;
    int controller;  ///< controller of Brest
    int ships_turn;  ///< turn stamp of its heavy ships
    int found;       ///< first_building_port (France)
};

void PrintTo(const BuildingPortCase& c, std::ostream* os) { *os << c.name; }

class BuildingPorts : public PortClearing, public ::testing::WithParamInterface<BuildingPortCase> {};

TEST_P(BuildingPorts, ShipsAreReadyInAPortOfTheNationOrItsFreeStateFromTheTurnAfter)
{
    const BuildingPortCase& c = GetParam();
    game_state.turn = 5;
    ainfo[kBrest].controller = static_cast<std::int8_t>(c.controller);
    // A stamp of 4 is below the current turn 5, so the ships are ready; a stamp of 5 means they
    // are still building and the port is not reported. A ready port of Bavaria counts for France,
    // one of Prussia does not.
    ainfo[kBrest].pool_type[0] = FACTOR_HEAVY_SHIPS;
    ainfo[kBrest].pool_qty[0] = 2;
    ainfo[kBrest].pool_turn[0] = c.ships_turn;
    EXPECT_EQ(first_building_port(kFrance), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingPorts,
    ::testing::Values(BuildingPortCase{"FinishedInOwnPort", kFrance, 4, kBrest},
                      BuildingPortCase{"StillBuildingThisTurn", kFrance, 5, -1},
                      BuildingPortCase{"InAFreeStatesPort", kBavaria, 4, kBrest},
                      BuildingPortCase{"InAnotherNationsPort", kPrussia, 4, -1}),
    [](const ::testing::TestParamInfo<BuildingPortCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace ardensk
