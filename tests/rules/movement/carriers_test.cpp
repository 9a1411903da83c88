/*
 * Checks how fleets take units aboard, how much they can carry, and what happens to the cargo when
 * it lands, is returned to the pool or is captured. A loaded unit is recorded on both sides: the
 * carrier lists its number in cargo, and the unit keeps the carrier's number with LOCATION_ABOARD
 * as its area. The tests follow both records through each operation, and several compare with a
 * snapshot to see that every change was marked. Depots recur throughout because they take up an
 * entry without being passengers.
 */
#include <gtest/gtest.h>

#include <utility>

#include "model/areas/area_record.h"
#include "model/queries/carrier_queries.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_record.h"
#include "platform/scripted_seam.h"
#include "rules/movement/carriers.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/nation_record.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The cases fill this with designated initialisers, which must follow the order of declaration, so
// a reordered member would break them.
struct Factors {
    int guard = 0, infantry = 0, militia = 0, cavalry = 0, artillery = 0, heavy = 0, light = 0, transports = 0;
};

/// The factors that are not zero, e.g. "{1 heavy 3 light}".
void PrintTo(const Factors& f, std::ostream* os)
{
    const std::pair<const char*, int> counts[] = {{"guard", f.guard},         {"infantry", f.infantry},
                                                  {"militia", f.militia},     {"cavalry", f.cavalry},
                                                  {"artillery", f.artillery}, {"heavy", f.heavy},
                                                  {"light", f.light},         {"transports", f.transports}};
    // Empty before the first count and a space from then on, so the list has no leading gap; all
    // zeros print as an empty pair of braces.
    const char* gap = "";
    *os << '{';
    for (const auto& [name, count] : counts) {
        if (count == 0) continue;
        *os << gap << count << ' ' << name;
        gap = " ";
    }
    *os << '}';
}

// The scenario is built in the constructor, so the parameterised classes derived from this one get
// it without a SetUp of their own.
class Carriers : public ContextTest {
protected:
    Carriers()
    {
        build(s);
        // The phase number is fixed at 3 so that in_phase can change what kind of phase it is by
        // rewriting that one definition.
        game_state.phase = 3;
    }

    void in_phase(int type) { phase_defs[3].type = type; }

    // A unit with no links, cargo or path, free to move, standing in (area, box) or, for
    // area -1, off the map.
    COUNTER& unit(int id, int nation, int class_index, int area, int box, Factors f = {})
    {
        // An area of 0 or more goes through place, which lists the unit in a box; a negative one
        // is a location off the map, where there is no box to enter.
        COUNTER& u = area >= 0 ? place(s, id, nation, class_index, area, box)
                               : s.unit_off_map(id, "Off map", nation, class_index, area);
        // Listed in the order of the factor types, because the loop below uses the position as the
        // type's index.
        const int counts[FACTOR_TYPE_COUNT] = {f.guard, f.infantry, f.militia, f.cavalry,
                                               f.artillery, f.heavy, f.light, f.transports};
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            // Factors are signed bytes, so a case must keep its counts at 127 or below. Maximum
            // and current are set alike, which gives a unit without losses.
            u.factors[t][COUNTER::factor_maximum] = static_cast<std::int8_t>(counts[t]);
            u.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(counts[t]);
        }
        // An empty cargo entry is -1; a zero would read as unit 0.
        for (int& entry : u.cargo) entry = -1;
        for (int i = 0; i < kMovePathSteps; ++i) u.move_path[i] = u.move_slots[i] = -1;
        u.leader_link = -1;
        u.lender = -1;
        u.carrier = -1;
        u.movement = 4;
        u.movement_points = 4;
        u.move_flag = 0;
        return u;
    }

    // A French fleet with transports in the Channel.
    COUNTER& channel_fleet(int id = 30) { return unit(id, kFrance, kFleetClass, kChannel, 4, {.transports = 10}); }

    // A unit aboard the carrier.
    COUNTER& aboard(int id, int carrier, int nation, int class_index, Factors f = {})
    {
        COUNTER& u = unit(id, nation, class_index, LOCATION_UNPLACED, -1, f);
        // The carrier must have been made first and have a free entry. An expectation is used
        // because ASSERT macros need a function that returns void.
        EXPECT_GE(load_unit(carrier, id), 0);
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(Carriers, LoadingFillsTheFirstFreeEntryAndAnEleventhUnitIsRefused)
{
    COUNTER& fleet = channel_fleet();
    for (int i = 0; i < kCargoEntries; ++i) {
        unit(40 + i, kFrance, kCorpsClass, LOCATION_UNPLACED, -1);
        // Each load returns the index of the entry it filled, so units 40 to 49 take entries 0 to
        // 9.
        ASSERT_EQ(load_unit(30, 40 + i), i);
    }
    EXPECT_EQ(unit_info[43].area, LOCATION_ABOARD);
    EXPECT_EQ(unit_info[43].carrier, 30);
    // Aboard a carrier the slot holds the carrier's number and not a box.
    EXPECT_EQ(unit_info[43].slot, 30);
    EXPECT_EQ(unit_carries(43, 30), 3);

    unit(50, kFrance, kCorpsClass, LOCATION_UNPLACED, -1);
    // A refused unit must be left as it was, neither marked aboard nor given a carrier.
    EXPECT_EQ(load_unit(30, 50), -1);
    EXPECT_EQ(unit_info[50].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[50].carrier, -1);

    // Opens a gap ahead of unit 45. Loading that unit again returns its old entry 5, which shows
    // that the unit is looked for before a free entry is used.
    fleet.cargo[2] = -1;
    EXPECT_EQ(load_unit(30, 45), 5) << "a unit listed already keeps its entry";
    EXPECT_EQ(fleet.cargo[2], -1);
    EXPECT_EQ(load_unit(30, 30), -1) << "a carrier never carries itself";
    EXPECT_EQ(load_unit(550, 50), -1);
    EXPECT_EQ(load_unit(30, -1), -1);
}

TEST_F(Carriers, DepotsAreCargoButNoPassengers)
{
    channel_fleet();
    aboard(40, 30, kFrance, kDepotClass);
    EXPECT_EQ(carries_units(30), 0);
    // The depot fills entry 0, so the first passenger found later is unit 41 in entry 1.
    EXPECT_EQ(get_first_passenger(30), -1);
    aboard(41, 30, kFrance, kCorpsClass, {.infantry = 2});
    EXPECT_EQ(carries_units(30), 1);
    EXPECT_EQ(get_first_passenger(30), 41);
    EXPECT_EQ(unit_aboard_fleet(41), 1);
    // Unit 42 was not loaded; the answer for such a unit is -1 and not 0, so it must not be tested
    // as a plain truth value.
    EXPECT_EQ(unit_aboard_fleet(42), -1);
    EXPECT_EQ(carries_units(-1), 0);
    // 550 is no valid unit number, and the query answers as it does for a unit that is not aboard.
    EXPECT_EQ(unit_carries(41, 550), -1);
}

struct CapacityCase {
    Factors fleet;
    Factors cargo;
    Factors extra;
    bool with_extra;
    // The fleet's whole capacity, not the room left over, or -1 when the load does not fit.
    int result;
};

// Leaves out the result, which GoogleTest reports itself when the comparison fails.
void PrintTo(const CapacityCase& c, std::ostream* os)
{
    print_fields(os, "fleet", c.fleet, "cargo", c.cargo, "extra", c.extra, "with_extra", c.with_extra);
}

class FleetCapacity : public Carriers, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(FleetCapacity, CoversTheCargoAndTheExtraUnit)
{
    const CapacityCase& c = GetParam();
    // The extra unit waits in Brest in each case, but its number is passed on only when with_extra
    // is set; otherwise -1 asks about the present cargo alone.
    unit(30, kFrance, kFleetClass, kChannel, 4, c.fleet);
    aboard(40, 30, kFrance, kCorpsClass, c.cargo);
    unit(41, kFrance, kCorpsClass, kBrest, 0, c.extra);
    EXPECT_EQ(fleet_carry_capacity(30, c.with_extra ? 41 : -1), c.result);
}

// The first three rows agree with one for infantry and two for cavalry: 2 infantry and 2 cavalry
// make 6 and fill the fleet, one more infantry makes 7 and gives -1, and 1 + 4 + 1 fits again.
// With light ships alone, one extra cavalry is refused although the capacity is 10, while cavalry
// already aboard does not lower the result.
INSTANTIATE_TEST_SUITE_P(
    Fleets, FleetCapacity,
    ::testing::Values(
        CapacityCase{{.heavy = 1, .light = 3, .transports = 2}, {.infantry = 2, .cavalry = 2}, {}, false, 6},
        CapacityCase{{.heavy = 1, .light = 3, .transports = 2}, {.infantry = 2, .cavalry = 2}, {.infantry = 1}, true, -1},
        CapacityCase{{.heavy = 1, .light = 3, .transports = 2}, {.infantry = 1, .cavalry = 2}, {.infantry = 1}, true, 6},
        CapacityCase{{.light = 20}, {}, {.cavalry = 1}, true, -1},
        CapacityCase{{.light = 20}, {}, {.infantry = 4, .artillery = 1}, true, 10},
        CapacityCase{{.light = 20}, {.cavalry = 2}, {}, false, 10},
        CapacityCase{{.transports = 2}, {.guard = 1, .militia = 1, .artillery = 1}, {}, false, 4}));

struct TransportCase {
    Factors unit;
    bool transport_only;
};

void PrintTo(const TransportCase& c, std::ostream* os) { print_fields(os, "unit", c.unit); }

class TransportOnly : public Carriers, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(TransportOnly, HoldsOnlyTransports)
{
    const TransportCase& c = GetParam();
    unit(30, kFrance, kFleetClass, kChannel, 4, c.unit);
    // A match gives back the unit's own number. A fleet without any factors is no match, so having
    // no warships is not enough.
    EXPECT_EQ(is_transport_only(30), c.transport_only ? 30 : -1);
    // The move stack is empty here, so the selection comes down to the unit itself and gives the
    // same answer.
    EXPECT_EQ(selection_is_transport_only(30), c.transport_only ? 30 : -1);
}

INSTANTIATE_TEST_SUITE_P(Fleets, TransportOnly,
                         ::testing::Values(TransportCase{{.transports = 3}, true},
                                           TransportCase{{.heavy = 1, .transports = 3}, false},
                                           TransportCase{{.light = 1, .transports = 3}, false},
                                           TransportCase{{}, false}));

TEST_F(Carriers, AStackIsTransportOnlyWhenNoMemberHasWarships)
{
    unit(30, kFrance, kFleetClass, kChannel, 4, {.transports = 3});
    unit(31, kFrance, kFleetClass, kChannel, 4, {.transports = 2});
    unit(32, kFrance, kFleetClass, kChannel, 4, {.heavy = 1});
    add_to_move_stack(30);
    add_to_move_stack(31);
    // Unit 32 has a warship but is not in the stack, whose two members have none. For a stack the
    // answer is 1 and not a unit number.
    EXPECT_EQ(selection_is_transport_only(32), 1) << "the stack decides, not the unit";
    add_to_move_stack(32);
    // Asked about unit 30, which has transports only, the answer is still -1, because one warship
    // in the stack is enough.
    EXPECT_EQ(selection_is_transport_only(30), -1);
    EXPECT_EQ(is_transport_only(-1), -1);
}

TEST_F(Carriers, TheCarrierOfTheStackIsTheFirstMemberOfTheNationCarryingUnits)
{
    channel_fleet(30);
    channel_fleet(31);
    unit(32, kBritain, kFleetClass, kChannel, 4, {.transports = 4});
    aboard(40, 31, kFrance, kCorpsClass, {.infantry = 2});
    aboard(41, 32, kBritain, kCorpsClass, {.infantry = 2});
    for (int fleet : {30, 31, 32}) add_to_move_stack(fleet);
    // Fleet 30 comes first but carries nobody, so the search passes over it to 31.
    EXPECT_EQ(find_carrier_in_move_stack(kFrance, kChannel), 31);
    EXPECT_EQ(find_carrier_in_move_stack(kBritain, kChannel), 32);
    // The stack stands in the Channel, so members in another area do not count even when they
    // carry units.
    EXPECT_EQ(find_carrier_in_move_stack(kFrance, kNorthSea), -1);
}

TEST_F(Carriers, UnloadingLandsTheUnitsAndLeavesTheDepotAboard)
{
    in_phase(PHASE_LAND_MOVE);
    COUNTER& fleet = channel_fleet();
    aboard(40, 30, kFrance, kCorpsClass, {.infantry = 3});
    aboard(41, 30, kFrance, kDepotClass);
    aboard(42, 30, kFrance, kCorpsClass, {.infantry = 1});
    // The path starts with the sea area, so the landing is recorded as the next step, at index 1.
    for (int i : {40, 42}) unit_info[i].move_path[0] = kChannel;
    const ContextSnapshot before;

    // The arguments after the carrier are the area, the box and the flag for keeping moves; with 0
    // there, landing in the land movement phase uses up the points and sets move_flag.
    EXPECT_EQ(unload_units(30, kBrest, 0, 0), 1);
    for (int i : {40, 42}) {
        EXPECT_EQ(unit_info[i].area, kBrest);
        EXPECT_EQ(unit_info[i].slot, 0);
        EXPECT_EQ(unit_info[i].movement_points, 0);
        EXPECT_EQ(unit_info[i].move_flag, 1);
        EXPECT_EQ(unit_info[i].move_path[1], kBrest);
    }
    EXPECT_EQ(ainfo[kBrest].loc_units[0][0], 40);
    EXPECT_EQ(fleet.cargo[0], -1);
    // Entries are not closed up after a landing: the depot keeps entry 1 with a free entry on
    // either side.
    EXPECT_EQ(fleet.cargo[1], 41);
    EXPECT_EQ(fleet.cargo[2], -1);
    EXPECT_EQ(unit_info[41].area, LOCATION_ABOARD);
    // A change to the tables that lacks its change mark would be listed here.
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(Carriers, UnloadingKeepsMovesWhenAskedAndOutsideLandMovement)
{
    in_phase(PHASE_NAVAL_MOVE);
    channel_fleet();
    aboard(40, 30, kFrance, kCorpsClass, {.infantry = 3}).move_path[0] = kChannel;
    // Shows that the cost depends on the phase: outside land movement the unit keeps 4 - 1 = 3
    // points, although the last argument is 0.
    EXPECT_EQ(unload_units(30, kBrest, 0, 0), 1);
    // Outside land movement the step ashore is paid like any other step.
    EXPECT_EQ(unit_info[40].movement_points, 3);
    EXPECT_EQ(unit_info[40].move_flag, 0);

    in_phase(PHASE_LAND_MOVE);
    channel_fleet(31);
    aboard(41, 31, kFrance, kCorpsClass, {.infantry = 3}).move_path[0] = kChannel;
    EXPECT_EQ(unload_units(31, kBrest, 0, 1), 1);
    // The flag for keeping moves spares only move_flag; the points are still used up during land
    // movement.
    EXPECT_EQ(unit_info[41].movement_points, 0);
    EXPECT_EQ(unit_info[41].move_flag, 0);
}

TEST_F(Carriers, UnloadingIsRefusedOutOfReachAndThePoliticsKeepAUnitAboard)
{
    channel_fleet();
    aboard(40, 30, kFrance, kCorpsClass, {.infantry = 3});
    // A target out of reach gives -1, and the unit stays aboard.
    EXPECT_EQ(unload_units(30, kParis, 0, 0), -1) << "Paris does not touch the Channel";
    EXPECT_EQ(unit_info[40].area, LOCATION_ABOARD);
    EXPECT_EQ(unload_units(550, kBrest, 0, 0), -1);
    EXPECT_EQ(unload_units(30, 850, 0, 0), -1);

    EXPECT_EQ(unload_units(30, kKent, 0, 0), 1) << "a nation at war with France lets it land";
    EXPECT_EQ(unit_info[40].area, kKent);

    unit(31, kFrance, kFleetClass, kNorthSea, 4, {.transports = 4});
    aboard(41, 31, kFrance, kCorpsClass, {.infantry = 3});
    // The return value says that the landing could be tried, not that anyone went ashore: it is 1
    // here although the corps remains in entry 0.
    EXPECT_EQ(unload_units(31, kBerlin, 0, 0), 1) << "across a coastal border";
    EXPECT_EQ(unit_info[41].area, LOCATION_ABOARD) << "neutral Prussia refuses the landing";
    EXPECT_EQ(unit_info[31].cargo[0], 41);
}

TEST_F(Carriers, ReturningTheCargoToThePoolDetachesLeadersAndKeepsDepots)
{
    COUNTER& fleet = channel_fleet();
    COUNTER& corps = aboard(40, 30, kFrance, kCorpsClass, {.infantry = 3});
    COUNTER& leader = aboard(41, 30, kFrance, kLeaderClass);
    aboard(42, 30, kFrance, kDepotClass);
    // Commander and corps are both aboard and linked, so returning them to the pool has to undo
    // the link on both sides.
    corps.leader_link = 41;
    leader.leader_link = kLeaderLinkCommanding;
    const ContextSnapshot before;

    return_cargo_to_pool(30);
    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(leader.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(leader.leader_link, -1) << "the leader is left free, nothing written through its old link";
    EXPECT_EQ(fleet.cargo[0], -1);
    EXPECT_EQ(fleet.cargo[1], -1);
    // The depot keeps its own entry and stays aboard while the two before it are cleared.
    EXPECT_EQ(fleet.cargo[2], 42);
    EXPECT_EQ(unit_info[42].area, LOCATION_ABOARD);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(Carriers, ReleasedCargoIsCapturedByTheCaptorsSideAndLeadersReturnSixTurnsLater)
{
    game_state.turn = 10;
    ScriptedSeam seam;
    COUNTER& fleet = unit(30, kBritain, kFleetClass, kChannel, 4, {.transports = 10});
    COUNTER& corps = aboard(40, 30, kBritain, kCorpsClass, {.guard = 1, .infantry = 3, .militia = 2, .cavalry = 1});
    COUNTER& leader = aboard(41, 30, kBritain, kLeaderClass);
    COUNTER& depot = aboard(42, 30, kBritain, kDepotClass);
    const ContextSnapshot before;

    release_carrier_cargo(kBavaria, 30, 0);
    // Guard, infantry and cavalry are all counted as infantry prisoners, 1 + 3 + 1 = 5, while the
    // 2 militia are kept apart.
    EXPECT_EQ(nation_info[kFrance].prisoners[kBritain][FACTOR_INFANTRY], 5) << "Bavaria's controller holds them";
    EXPECT_EQ(nation_info[kFrance].prisoners[kBritain][FACTOR_MILITIA], 2);
    EXPECT_EQ(nation_info[kBavaria].prisoners[kBritain][FACTOR_INFANTRY], 0);
    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    // The location holds the turn of return: 10 + 6 = 16, written as -1000 - 16.
    EXPECT_EQ(leader.area, -1016) << "available again at turn 16";
    EXPECT_EQ(depot.area, LOCATION_FORCE_POOL) << "depots go too";
    // Unlike an unloading or a return to the pool, this leaves no depot behind, so the whole cargo
    // list must be empty.
    for (int entry : fleet.cargo) EXPECT_EQ(entry, -1);
    EXPECT_EQ(seam.beeps, 1) << "the map's unassigning of a leader only beeps";
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(Carriers, KeptCargoGoesToThePoolWithoutPrisoners)
{
    channel_fleet();
    COUNTER& corps = aboard(40, 30, kFrance, kCorpsClass, {.infantry = 3});
    const ContextSnapshot before;
    // With the last argument 1 the cargo is kept from the captor: the corps still loses its
    // factors and its place aboard, but Britain gains no prisoners.
    release_carrier_cargo(kBritain, 30, 1);
    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(corps.slot, -1);
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(nation_info[kBritain].prisoners[kFrance][FACTOR_INFANTRY], 0);
    EXPECT_EQ(unit_info[30].cargo[0], -1);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(Carriers, CarriersOffTheMapLoseTheirCargoUntilOneOnTheMapIsFound)
{
    // A Bavarian carrier off the map is dealt with in the call for France, so the scan covers the
    // states France controls as well as its own units.
    unit(30, kBavaria, kFleetClass, LOCATION_FORCE_POOL, -1, {.transports = 4});
    for (int& entry : unit_info[30].cargo) entry = -1;
    COUNTER& lost = aboard(40, 30, kBavaria, kCorpsClass, {.infantry = 2});
    channel_fleet(31);
    aboard(41, 31, kFrance, kCorpsClass, {.infantry = 2});
    channel_fleet(32);
    COUNTER& later = aboard(42, 32, kFrance, kCorpsClass, {.infantry = 2});
    unit(33, kFrance, kFleetClass, LOCATION_FORCE_POOL, -1, {.transports = 4});
    COUNTER& after = aboard(43, 33, kFrance, kCorpsClass, {.infantry = 2});

    // Returns the number of the carrier that ended the scan. Carrier 30 has been emptied by then,
    // 31 stands on the map and stops it, and 33 is not reached although it is off the map too.
    EXPECT_EQ(release_cargo_of_unplaced_carriers(kFrance), 31);
    EXPECT_EQ(lost.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(nation_info[kFrance].prisoners[kBavaria][FACTOR_INFANTRY], 0);
    EXPECT_EQ(later.area, LOCATION_ABOARD);
    EXPECT_EQ(after.area, LOCATION_ABOARD) << "the scan stops at the first carrier on the map";
    // With no carrier on the map to stop at, the result is -1, the same as for an invalid nation.
    EXPECT_EQ(release_cargo_of_unplaced_carriers(kPrussia), -1);
    EXPECT_EQ(release_cargo_of_unplaced_carriers(-1), -1);
}

TEST_F(Carriers, OnlyCarriersWithPassengersBringEnemiesOfTheirCargo)
{
    unit(30, kPrussia, kFleetClass, kNorthSea, 4, {.transports = 4});
    aboard(40, 30, kBritain, kDepotClass);
    // The fleet is Prussian and its depot British; without a passenger that depot gives France no
    // enemy to find.
    EXPECT_EQ(find_enemy_cargo_nation(kPrussia, kFrance, kNorthSea), -1) << "a depot alone is no passenger";
    aboard(41, 30, kPrussia, kCorpsClass, {.infantry = 1});
    // The passenger is Prussian, yet the answer is Britain: once a passenger is aboard, the
    // depot's nation counts too.
    EXPECT_EQ(find_enemy_cargo_nation(kPrussia, kFrance, kNorthSea), kBritain);
}

}  // namespace
}  // namespace ardensk
