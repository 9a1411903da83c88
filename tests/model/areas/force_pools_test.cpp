/*
 * Exercises the pools in which factors wait: one per nation, and a similar one per area for ships
 * ordered in a port. An entry is a type, a quantity and a turn stamp held in parallel arrays, and
 * -1 in type and turn marks it free. A nation's factors count from the stamped turn, a port's
 * ships from the turn after it. Adding to or setting an area pool also marks the area as changed.
 * The closing tests read the port pool to tell whether ships are ready and whether a fleet can
 * refit.
 */
#include <gtest/gtest.h>

#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/store/change_marks.h"
#include "rules/areas/port_ship_orders.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using ForcePools = PlacementScenario;

TEST_F(ForcePools, ForcePoolCountsFromTheStampedTurn)
{
    // Entry 3 gets 5 infantry stamped with turn 4, so asking at turn 3 gives 0 and at turn 4 gives
    // 5. Turn -1 leaves the stamp out of account.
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
    // The entries stamped 1 and 2 are available at turn 2 and become one: the first takes the 6
    // and the second is freed. The entry stamped 5 is still to come and keeps its 3.
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, 2, FACTOR_CAVALRY, 6), 1);
    const NATION& n = nation_info[MAJOR_FRANCE];
    EXPECT_EQ(n.pool_qty[0], 6);
    EXPECT_EQ(n.pool_turn[1], -1);
    EXPECT_EQ(n.pool_type[1], -1);
    EXPECT_EQ(n.pool_qty[2], 3);
    // Turn -1 reaches the pending entry too, and quantity 0 frees an entry instead of leaving it
    // in use with nothing in it.
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, -1, FACTOR_CAVALRY, 0), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_CAVALRY), 0);
    EXPECT_EQ(n.pool_turn[2], -1);
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, -1, FACTOR_CAVALRY, 4), 0) << "no entry is created";
}

TEST_F(ForcePools, ForcePoolAddJoinsTheSameTurnOrTakesAFreeEntry)
{
    // The result is the index of the entry used. The same turn and type joins entry 0 (5 + 4 = 9),
    // turn 4 opens entry 1, and -1 reports a full pool.
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 5), 0);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 4), 0);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_qty[0], 9);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 0), 0);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 4, FACTOR_INFANTRY, 2), 1);
    // Fills entries 2 to 35 with a type and turn that the next addition cannot join, so none of
    // the 36 entries will take it.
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
    // At turn 4 these ships do not count yet, but setting at turn 4 reaches them and quantity 0
    // frees the entry. Setting and counting therefore do not share one turn test.
    EXPECT_EQ(area_pool_set(10, 4, FACTOR_HEAVY_SHIPS, 0), 1);
    EXPECT_EQ(a.pool_turn[0], -1);
    EXPECT_EQ(change_marks.changed_areas[10], 1);
}

// Writes the entry directly, with no change mark and no check of the values. Tests can thus watch
// the marks set by the calls under test and start from odd quantities such as -2.
void area_entry(int area, int entry, int type, int quantity, int turn)
{
    ainfo[area].pool_type[entry] = type;
    ainfo[area].pool_qty[entry] = quantity;
    ainfo[area].pool_turn[entry] = turn;
}

TEST_F(ForcePools, AFreedEntryBeforeTheMatchingOneTakesTheAddition)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_GUARD, 1, 1);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 5), 1);
    pool_entry(MAJOR_FRANCE, 0, -1, 0, -1);
    // The search stops at the first entry that is either free or matching. Entry 0 is free again,
    // so the 4 go there and do not join the 5 in entry 1. Readers have to add up the entries
    // instead of expecting one for each turn and type.
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 4), 0) << "a second turn-3 infantry entry";
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 3, FACTOR_INFANTRY), 9);
    EXPECT_EQ(force_pool_count_at_turn(MAJOR_FRANCE, 3, FACTOR_INFANTRY), 9);
    // force_pool_count_at_turn wants an equal stamp, so factors stamped 3 are not seen at turn 5.
    EXPECT_EQ(force_pool_count_at_turn(MAJOR_FRANCE, 5, FACTOR_INFANTRY), 0);
}

// Entries are emptied in order until the quantity is met: taking 5 at turn 1 uses all 4 of the
// first entry and 1 of the 2 in the second. Asking for 7 when only 6 are there returns 0, but the
// 6 are gone, so a caller that must not lose them has to count first.
TEST_F(ForcePools, TakingEmptiesTheEntriesItMeets)
{
    struct Case {
        int quantity;
        int turn;
        int result;
        int left_first;
        int left_second;
    };
    const Case cases[] = {
        {7, 1, 0, 0, 0},  // falls short: both emptied anyway
        {5, 1, 1, 0, 1},  // the first emptied, 1 left in the second
        {3, 1, 1, 1, 2},  // taken from the first alone
        {5, 0, 0, 0, 2},  // the turn-1 entry does not count at turn 0
        {1, -1, 0, 4, 2}, // no wildcard: turn -1 matches no entry in use
    };
    for (const Case& c : cases) {
        empty_pool(MAJOR_FRANCE);
        pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 4, 0);
        pool_entry(MAJOR_FRANCE, 1, FACTOR_INFANTRY, 2, 1);
        EXPECT_EQ(force_pool_take(MAJOR_FRANCE, c.turn, FACTOR_INFANTRY, c.quantity), c.result) << c.quantity;
        EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_qty[0], c.left_first) << c.quantity;
        EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_qty[1], c.left_second) << c.quantity;
        // An emptied entry gives up its stamp as well, which leaves it free for a later addition.
        if (c.left_first == 0) {
            EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_turn[0], -1) << "freed";
        }
    }
}

// Counting, taking and setting accept a stamp earlier than the asked turn, while
// force_pool_count_at_turn accepts only an equal one. The same entry of 3 cavalry therefore gives
// 3 and 0 at turn 9.
TEST_F(ForcePools, FactorsStampedWithAPastTurnCountAndAreTakenLater)
{
    game_state.turn = 9;
    pool_entry(MAJOR_FRANCE, 0, FACTOR_CAVALRY, 3, 2);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, game_state.turn, FACTOR_CAVALRY), 3);
    EXPECT_EQ(force_pool_count_at_turn(MAJOR_FRANCE, game_state.turn, FACTOR_CAVALRY), 0);
    EXPECT_EQ(force_pool_take(MAJOR_FRANCE, game_state.turn, FACTOR_CAVALRY, 2), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_CAVALRY), 1);
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, game_state.turn, FACTOR_CAVALRY, 5), 1);
    EXPECT_EQ(force_pool_count_at_turn(MAJOR_FRANCE, 2, FACTOR_CAVALRY), 5) << "the entry keeps its own turn";
}

TEST_F(ForcePools, ClearingATurnFreesEveryTypeOfIt)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 2, 3);
    pool_entry(MAJOR_FRANCE, 1, FACTOR_CAVALRY, 1, 3);
    pool_entry(MAJOR_FRANCE, 2, FACTOR_INFANTRY, 4, 4);
    EXPECT_EQ(force_pool_clear_turn(MAJOR_FRANCE, 3), 1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_type[0], -1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_type[1], -1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_INFANTRY), 4);
    // Turn -1 clears the remaining turns here, whereas for force_pool_take it matches no entry in
    // use.
    EXPECT_EQ(force_pool_clear_turn(MAJOR_FRANCE, -1), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_clear_turn(-1, -1), 1) << "no nation: nothing to clear";
}

TEST_F(ForcePools, ATransferIntoAFullPoolKeepsWhatFitsAndEmptiesTheSource)
{
    empty_pool(kBavaria);
    // Takes 34 of the 36 entries, leaving 2 for the three that come from Bavaria.
    for (int i = 0; i < 34; ++i) pool_entry(MAJOR_FRANCE, i, FACTOR_GUARD, 1, 20 + i);
    pool_entry(kBavaria, 0, FACTOR_INFANTRY, 3, 1);
    pool_entry(kBavaria, 1, FACTOR_CAVALRY, 2, 1);
    pool_entry(kBavaria, 2, FACTOR_ARTILLERY, 1, 1);
    // The result is 1 although the artillery is lost, so it does not tell the caller that
    // something failed to fit.
    EXPECT_EQ(force_pool_transfer(kBavaria, MAJOR_FRANCE), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 1, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 1, FACTOR_CAVALRY), 2);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_ARTILLERY), 0) << "no free entry left: lost";
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) EXPECT_EQ(force_pool_count(kBavaria, -1, type), 0);
}

// Source and target are the same pool here, so emptying the source after the move would wipe out
// the 3 factors.
TEST_F(ForcePools, ATransferToItselfLosesNothing)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 3, 1);
    EXPECT_EQ(force_pool_transfer(MAJOR_FRANCE, MAJOR_FRANCE), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_INFANTRY), 3);
}

TEST_F(ForcePools, CompactingFreesEmptyEntriesOfTheNationAndItsPorts)
{
    ainfo[11].port = PORT_SMALL;
    ainfo[10].port = PORT_SMALL;
    ainfo[10].controller = kBavaria;
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 0, 1);
    pool_entry(MAJOR_FRANCE, 1, FACTOR_INFANTRY, 2, 1);
    area_entry(11, 0, FACTOR_HEAVY_SHIPS, -1, 2);
    area_entry(10, 0, FACTOR_HEAVY_SHIPS, 0, 2);
    // Entries are freed but not moved together: the 2 infantry stay at index 1 behind the freed
    // entry 0. A quantity below 0 is treated as empty too, as the -1 in area 11 shows.
    compact_pools_of_nation(MAJOR_FRANCE);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_turn[0], -1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_qty[1], 2);
    EXPECT_EQ(ainfo[11].pool_turn[0], -1) << "its own port";
    EXPECT_EQ(ainfo[10].pool_turn[0], 2) << "a port it does not control";
    EXPECT_EQ(change_marks.changed_areas[11], 0) << "nothing is marked";
}

TEST_F(ForcePools, ShipsOrderedInAPortAreEnteredAndMarked)
{
    ainfo[11].port = PORT_SMALL;
    // Quantity 0 enters nothing and sets no mark.
    EXPECT_EQ(area_pool_add(11, 4, FACTOR_HEAVY_SHIPS, 0), 0);
    EXPECT_EQ(change_marks.changed_areas[11], 0);
    area_entry(11, 0, FACTOR_LIGHT_SHIPS, -2, 4);
    // Adding to the stored -2 as it stands would give 1 instead of 3.
    EXPECT_EQ(area_pool_add(11, 4, FACTOR_LIGHT_SHIPS, 3), 0);
    EXPECT_EQ(ainfo[11].pool_qty[0], 3) << "a negative quantity counts as 0 first";
    EXPECT_EQ(area_pool_add(11, 4, FACTOR_HEAVY_SHIPS, 2), 1);
    EXPECT_EQ(change_marks.changed_areas[11], 1);
    EXPECT_EQ(area_pool_count(11, 5, FACTOR_HEAVY_SHIPS), 2);
    for (int i = 2; i < 36; ++i) area_entry(11, i, FACTOR_TRANSPORTS, 1, 9);
    EXPECT_EQ(area_pool_add(11, 6, FACTOR_HEAVY_SHIPS, 1), -1) << "the pool is full";
    EXPECT_EQ(area_pool_add(-1, 6, FACTOR_HEAVY_SHIPS, 1), -1);
}

TEST_F(ForcePools, APortShowsShipsBuildingOrReady)
{
    game_state.turn = 5;
    struct Case {
        int type;
        int turn;
        int state;
    };
    const Case cases[] = {
        {-1, -1, 0},                   // nothing building
        {FACTOR_HEAVY_SHIPS, 5, 1},    // stamped this turn: still building
        {FACTOR_TRANSPORTS, 4, 2},     // stamped before this turn: ready
        {FACTOR_INFANTRY, 4, 0},       // not a ship type
    };
    for (const Case& c : cases) {
        // Each row overwrites the same entry, so no reset is needed between rows. Using index 7
        // shows that the search goes beyond the first entry.
        area_entry(11, 7, c.type, 1, c.turn);
        EXPECT_EQ(port_ship_build_state(11), c.state) << c.type;
    }
    EXPECT_EQ(port_ship_build_state(-1), 0);
}

TEST_F(ForcePools, AFleetRefitsFromShipsReadyInItsOwnPort)
{
    ainfo[11].port = PORT_SMALL;
    COUNTER& fleet = s.unit(30, "Escadre", MAJOR_FRANCE, kFleetClass, 11, 4);
    // Room for 3 heavy ships with 2 present: the last argument is the current strength, and
    // raising it to 3 below leaves no room.
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 3, 2);
    area_entry(11, 0, FACTOR_HEAVY_SHIPS, 1, 3);
    game_state.turn = 3;
    EXPECT_EQ(fleet_can_refit_in_port(11, 30), 0) << "the ships count from the turn after their stamp";
    game_state.turn = 4;
    EXPECT_EQ(fleet_can_refit_in_port(11, 30), 1);
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 3, 3);
    EXPECT_EQ(fleet_can_refit_in_port(11, 30), 0) << "no room";
    // Room is given back so that the next refusal comes from the change of controller alone.
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 3, 2);
    ainfo[11].controller = kBavaria;
    EXPECT_EQ(fleet_can_refit_in_port(11, 30), 0) << "not controlled by the fleet's nation";
    EXPECT_EQ(fleet_can_refit_in_port(11, -1), 0);
}

}  // namespace
}  // namespace ardensk
