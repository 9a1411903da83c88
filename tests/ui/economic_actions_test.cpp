// The map's economic actions run by name on a small scenario: ships within
// a port's capacity, land factors into the force pool, piracy missions and
// depots.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "model/areas/force_pools.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/orders/economic_orders.h"
#include "support/case_print.h"
#include "ui/economic_actions.h"
#include "ui/piracy_screen.h"

namespace ardensk::test {
namespace {

// These tests prepare a port, an area, a unit or a treasury, run a map action by name and check
// what it changed; the guerrilla check is instead called through its handler. The fixture
// registers a fleet class and a depot class for France, and the units that tests place later refer
// to them by number. Refusals are read mostly from the status line's error number, where -1 means
// no error and 0 is a real refusal. Where an action succeeds, the tests follow its effect into the
// pools, the money or the unit's location.
constexpr int kFleetClass = 1;
constexpr int kDepotClass = 2;
constexpr int kFleet = 40;
constexpr int kDepot = 41;

class EconomicActions : public ActionTest {
protected:
    // The classes are registered before a test body runs, because the units placed there name
    // their class by these numbers.
    EconomicActions()
    {
        scenario.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kFrance);
        scenario.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, kFrance);
    }

    // Passing -1 counts the ships whatever turn they are due, so those already building and those
    // just ordered are added together. The loop relies on the ship factors being numbered without
    // a gap from heavy ships to transports.
    static int ships_building()
    {
        int ships = 0;
        for (int t = FACTOR_HEAVY_SHIPS; t <= FACTOR_TRANSPORTS; ++t) ships += area_pool_count(kBrest, -1, t);
        return ships;
    }

    // The fleet has all 6 of its movement points, so it counts as not yet moved, and it is
    // selected because the mission actions work on the selected unit. The reference lets a test
    // change the fleet before running the action.
    COUNTER& fleet_at_sea()
    {
        COUNTER& fleet = scenario.unit(kFleet, "1st Fleet", kFrance, kFleetClass, kChannel, 7);
        fleet.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_maximum] = 4;
        fleet.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] = 4;
        fleet.movement = 6;
        fleet.movement_points = 6;
        unit_selected = kFleet;
        return fleet;
    }
};

// A port holds five ships for each point of size. Size 3 with 14 building has room for 1 more, so
// one heavy ship is ordered and the treasury falls from 1000 to 994.
struct PortCase {
    int port_size;
    int building;  ///< ships already building in the port
    int ordered;   ///< ships the player is offered and takes
    int error;     ///< the error line shown, -1 none
};

void PrintTo(const PortCase& c, std::ostream* os)
{
    print_fields(os, "port_size", c.port_size, "building", c.building, "ordered", c.ordered);
}

class PortCapacity : public EconomicActions, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortCapacity, ShipsAreOrderedOnlyWithinThePortsCapacity)
{
    const PortCase c = GetParam();
    ainfo[kBrest].port = static_cast<std::uint8_t>(c.port_size);
    // Enough that money never sets the limit: the largest order in the cases is 3 ships, for 18.
    nation_info[kFrance].money = 1000;
    // A fleet that can hold heavy ships lets France order them.
    scenario.unit(kFleet, "1st Fleet", kFrance, kFleetClass, kChannel, 7)
        .factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_maximum] = 10;
    area_pool_add(kBrest, 1, FACTOR_HEAVY_SHIPS, c.building);
    select(kBrest);
    // A default answer rather than a queued one, because the question comes up just in the cases
    // where ships are ordered.
    seam.default_answer = ANSWER_YES;
    run("buildship");  // the dialog orders heavy ships until the port is full
    EXPECT_EQ(port_build_capacity(c.port_size), 5 * c.port_size);
    EXPECT_EQ(status_line().error_number, c.error);
    // The dialog opens whenever there is no error, even if the port has no room left and nothing
    // can be ordered.
    EXPECT_EQ(window->count("xfer dialog 0"), c.error == -1 ? 1 : 0);
    EXPECT_EQ(ships_building(), c.building + c.ordered);
    EXPECT_EQ(static_cast<int>(seam.questions.size()), c.ordered > 0 ? 1 : 0) << "\"Builds CANNOT Be Changed.\"";
    EXPECT_EQ(nation_info[kFrance].money, 1000 - 6 * c.ordered) << "heavy ships at $6";
}

// A port filled exactly, 5 ships at size 1, still opens the dialog but orders nothing; 6 ships are
// over capacity and give error 55. A port of size 0 is refused earlier with its own error, 16.
INSTANTIATE_TEST_SUITE_P(EconomicActions, PortCapacity,
                         ::testing::Values(PortCase{1, 3, 2, -1}, PortCase{1, 5, 0, -1}, PortCase{1, 6, 0, 55},
                                           PortCase{2, 7, 3, -1}, PortCase{2, 11, 0, 55}, PortCase{3, 14, 1, -1},
                                           PortCase{3, 16, 0, 55}, PortCase{0, 0, 0, 16}));

TEST_F(EconomicActions, LandFactorsAreBoughtIntoTheForcePoolAndPaidAtOnce)
{
    select(kParis);
    seam.answer(ANSWER_YES);  // the builds cannot be changed
    run("buildland");         // the dialog orders infantry while there are men
    EXPECT_EQ(window->count("xfer dialog 0"), 1);
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Builds CANNOT Be Changed.\nProceed?");
    // With -1 the count covers the factors whatever turn they are due; the next check asks for the
    // current turn and must find none.
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_INFANTRY), 10);
    EXPECT_EQ(force_pool_count(kFrance, game_state.turn, FACTOR_INFANTRY), 0) << "ready next month";
    // France starts with 40, so the ten infantry factors cost 30, which is 3 each.
    EXPECT_EQ(nation_info[kFrance].money, 10);
    EXPECT_EQ(nation_info[kFrance].manpower, 0);
    EXPECT_EQ(window->count("nation panels"), 1);
}

TEST_F(EconomicActions, LandFactorsAreNotBoughtForAnotherMajor)
{
    select(kVienna);
    run("buildland");
    EXPECT_EQ(status_line().error_number, 15);
    // The refusal comes before the confirmation, so no answer needs to be queued.
    EXPECT_TRUE(seam.questions.empty());
}

// Months count from 0, so 11 is December, 0 is January and 1 is February.
struct MissionCase {
    int weather_zone;
    int month;
    bool refused;
};

void PrintTo(const MissionCase& c, std::ostream* os)
{
    print_fields(os, "weather_zone", c.weather_zone, "month", c.month);
}

class PiracyInWinter : public EconomicActions, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(PiracyInWinter, AFleetInTheNorthernZoneIsRefusedInDecemberJanuaryAndFebruary)
{
    const MissionCase c = GetParam();
    ainfo[kChannel].weather_zone = static_cast<std::int8_t>(c.weather_zone);
    game_state.month = c.month;
    fleet_at_sea();
    run("addpiracy");
    if (c.refused) {
        EXPECT_EQ(status_line().error_number, 64);
        EXPECT_EQ(unit_info[kFleet].area, kChannel);
    } else {
        EXPECT_EQ(unit_info[kFleet].area, kAreaPiracy);
        // On a mission the fleet has no place on the map, so its slot is -1. The area and slot it
        // left, the Channel and 7, are kept in the start fields.
        EXPECT_EQ(unit_info[kFleet].slot, -1);
        EXPECT_EQ(unit_info[kFleet].start_area, kChannel);
        EXPECT_EQ(unit_info[kFleet].start_slot, 7);
        // The fleet has left the map, so the selection is cleared and the fleet is remembered as
        // the previous one.
        EXPECT_EQ(unit_selected, -1);
        EXPECT_EQ(previous_unit_selected, kFleet);
        EXPECT_EQ(map_list_screen, 4);
    }
}

// Zone 1 is refused in months 11, 0 and 1 and accepted in month 2. The last two cases use winter
// months in other zones, to show that the month alone does not refuse a mission.
INSTANTIATE_TEST_SUITE_P(EconomicActions, PiracyInWinter,
                         ::testing::Values(MissionCase{1, 11, true}, MissionCase{1, 0, true}, MissionCase{1, 1, true},
                                           MissionCase{1, 2, false}, MissionCase{2, 0, false},
                                           MissionCase{0, 11, false}));

TEST_F(EconomicActions, AFleetThatMovedThisPhaseGoesOnNoMission)
{
    // Having 3 points left out of 6 is what marks the fleet as moved.
    fleet_at_sea().movement_points = 3;
    run("addantipiracy");
    EXPECT_EQ(seam.count_messages("Unit CANNOT Move AND Be Added To Piracy/Anti-Piracy Missions In The Same Phase!"),
              1);
    EXPECT_EQ(unit_info[kFleet].area, kChannel);
}

// No fleet is placed or selected here. Error 0 must not be mistaken for success, which is -1.
TEST_F(EconomicActions, AMissionWithoutASelectedFleetIsRefusedWithErrorZero)
{
    run("addpiracy");
    EXPECT_EQ(status_line().error_number, 0);
    EXPECT_EQ(seam.beeps, 1);
}

// In the builds phase a depot costs 1, so 5 becomes 4 and an empty treasury gives error 54. In the
// setup phase it is free, so 0 is enough and 5 stays 5.
struct DepotCase {
    int phase_type;
    int money;
    int money_after;
    int error;  ///< -1 placed
};

void PrintTo(const DepotCase& c, std::ostream* os) { print_fields(os, "phase_type", c.phase_type, "money", c.money); }

class DepotPlacement : public EconomicActions, public ::testing::WithParamInterface<DepotCase> {};

TEST_P(DepotPlacement, ADepotCostsOneOutsideTheSetupPhase)
{
    const DepotCase c = GetParam();
    phase_defs[0].type = c.phase_type;
    nation_info[kFrance].money = c.money;
    // The depot starts unplaced; a successful action moves it to the selected area, and a refused
    // one must leave it where it is.
    scenario.unit_off_map(kDepot, "Depot", kFrance, kDepotClass, LOCATION_UNPLACED);
    select(kParis);
    run("placedepot");
    EXPECT_EQ(nation_info[kFrance].money, c.money_after);
    EXPECT_EQ(status_line().error_number, c.error);
    if (c.error == -1) {
        EXPECT_EQ(unit_info[kDepot].area, kParis);
        EXPECT_EQ(status_line().text, "France Places A Depot In Paris");
    } else {
        EXPECT_EQ(unit_info[kDepot].area, LOCATION_UNPLACED);
    }
}

INSTANTIATE_TEST_SUITE_P(EconomicActions, DepotPlacement,
                         ::testing::Values(DepotCase{PHASE_BUILDS, 5, 4, -1}, DepotCase{PHASE_BUILDS, 0, 0, 54},
                                           DepotCase{PHASE_SETUP, 0, 0, -1}, DepotCase{PHASE_SETUP, 5, 5, -1}));

// With a depot selected, the same action removes it instead of placing one. The garrison makes it
// ask first, and a no ends in error 23 with the depot still in Paris.
TEST_F(EconomicActions, ADepotWithGarrisonFactorsAsksAFilledQuestionBeforeItsRemoval)
{
    COUNTER& depot = scenario.unit(kDepot, "Depot", kFrance, kDepotClass, kParis, 0);
    depot.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    unit_selected = kDepot;
    select(kParis);
    // Set after the area is selected, so that the depot is the selected unit when the action runs,
    // whatever selecting an area does to it.
    unit_selected = kDepot;
    seam.answer(ANSWER_NO);
    run("placedepot");
    ASSERT_EQ(seam.questions.size(), 1u);
    const std::string& question = seam.questions[0].text;
    // Only the part from the line break on is compared, which leaves the wording of the first line
    // free. Without a line break, substr would throw and fail the test.
    EXPECT_EQ(question.substr(question.find('\n')), "\nDisband Garrison and Remove Depot?");
    EXPECT_NE(question.find('\n'), 0u) << "the first line is never empty";
    EXPECT_EQ(status_line().error_number, 23);
    EXPECT_EQ(unit_info[kDepot].area, kParis);
}

// The window's count adds up over both calls: it stays at 0 after the refusal and reaches 1 once
// the flag is cleared and the check runs.
TEST_F(EconomicActions, TheGuerrillaHandlerRefusesASecondCheckAndRedrawsAfterTheFirst)
{
    nation_info[kFrance].guerrilla_checked = 1;
    exeguerrilla_handler(*window);
    EXPECT_EQ(status_line().error_number, 77);
    EXPECT_EQ(window->count("refresh"), 0);
    nation_info[kFrance].guerrilla_checked = 0;
    exeguerrilla_handler(*window);
    EXPECT_EQ(window->count("refresh"), 1);
}

}  // namespace
}  // namespace ardensk::test
