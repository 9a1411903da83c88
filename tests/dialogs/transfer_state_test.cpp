// The transfer state on a small scenario: what setup_xfer prepares for each
// kind of transfer, the turns update_xfer stamps builds with, what it writes
// back into units and pools, and the force-pool queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/transfers.h"
#include "model/areas/force_pools.h"
#include "rules/areas/port_ship_orders.h"
#include "support/case_print.h"
#include "transfer_fixture.h"

namespace ardensk::test {
namespace {

// One factor type's expected row of the transfer state.
struct TypeRow {
    int type;
    // What the receiver holds now, such as the 2 infantry of the corps; 0 for a build.
    int amount;
    // What the giver holds now when factors are moved, such as the 6 infantry in the pool.
    int base;
    // The most the giver's side may show: a giving unit's own maximum, or the pool's stock, to
    // which a setup phase adds what the unit holds.
    int available;
    // The most the receiver may hold: the unit's maximum, or kXferNoLimit for builds.
    int limit;
};

struct SetupCase {
    const char* name;
    int type;
    int from;
    // A unit for reinforcements, but the port's area for ship builds and the nation for land
    // builds.
    int to;
    int phase_type;
    int supply_state;
    std::vector<TypeRow> enabled;  ///< every type not listed is disabled
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SetupCase.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class SetupXfer : public TransferTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupXfer, PreparesTheEnabledTypesWithTheirFourValues)
{
    const SetupCase& c = GetParam();
    play_phase(c.phase_type);
    reinforce_supply_state = c.supply_state;
    // Must come before setup_xfer, which reads the port's pool. The light ships are there to show
    // that ships not yet ready are left out.
    if (c.type == XTporttofleet) {
        area_pool_add(kXfBrest, kXfTurn - 1, FACTOR_HEAVY_SHIPS, 3);  // ready this turn
        area_pool_add(kXfBrest, kXfTurn, FACTOR_LIGHT_SHIPS, 2);      // ready next turn
    }
    setup_xfer(kXfFrance, c.type, c.from, c.to);
    EXPECT_EQ(xfer_type, c.type);
    // Goes through all types and not just the listed rows, so a type enabled by mistake fails as
    // well.
    for (int t = 0; t < kXferTypes; ++t) {
        const TypeRow* row = nullptr;
        for (const TypeRow& r : c.enabled)
            if (r.type == t) row = &r;
        EXPECT_EQ(xfer_enabled[t] != 0, row != nullptr) << "type " << t;
        if (row == nullptr) continue;
        EXPECT_EQ(xfer_amount[t], row->amount) << "type " << t;
        EXPECT_EQ(xfer_base[t], row->base) << "type " << t;
        EXPECT_EQ(xfer_available[t], row->available) << "type " << t;
        EXPECT_EQ(xfer_limit[t], row->limit) << "type " << t;
    }
}

// In the setup phase the pool's 6 infantry and the corps's 2 make 8 available, and 3 cavalry and 1
// make 4. Artillery is missing from the pool cases because the pool has none, although the corps
// could take 2. Between units a type is offered if either holds some: artillery is there with 0 on
// the giving side and 1 on the receiving side, while militia, 0 in both, is not.
INSTANTIATE_TEST_SUITE_P(
    Transfers, SetupXfer,
    ::testing::Values(
        // The pool holds 6 infantry, 4 militia and 3 cavalry now (9 more
        // infantry next turn); the corps nothing of artillery.
        SetupCase{"pool to unit", XTpooltounit, -1, kXfCorps, PHASE_BUILDS, 0,
                  {{FACTOR_INFANTRY, 2, 6, 6, 10}, {FACTOR_MILITIA, 0, 4, 4, 10}, {FACTOR_CAVALRY, 1, 3, 3, 4}}},
        SetupCase{"pool to unit out of supply offers no militia", XTpooltounit, -1, kXfCorps, PHASE_BUILDS, -1,
                  {{FACTOR_INFANTRY, 2, 6, 6, 10}, {FACTOR_CAVALRY, 1, 3, 3, 4}}},
        SetupCase{"pool to unit in a setup phase lets the unit give all back", XTpooltounit, -1, kXfCorps,
                  PHASE_SETUP, 0,
                  {{FACTOR_INFANTRY, 2, 6, 8, 10}, {FACTOR_MILITIA, 0, 4, 4, 10}, {FACTOR_CAVALRY, 1, 3, 4, 4}}},
        SetupCase{"unit to unit", XTunittounit, kXfCorps, kXfSecond, PHASE_LAND_MOVE, 0,
                  {{FACTOR_INFANTRY, 5, 2, 10, 10}, {FACTOR_CAVALRY, 0, 1, 4, 4}, {FACTOR_ARTILLERY, 1, 0, 2, 2}}},
        SetupCase{"port to fleet takes only the ships ready now", XTporttofleet, kXfBrest, kXfFleet, PHASE_BUILDS, 0,
                  {{FACTOR_HEAVY_SHIPS, 1, 3, 3, 10}}},
        SetupCase{"ship builds", XTbuildships, -1, kXfBrest, PHASE_BUILDS, 0,
                  {{FACTOR_HEAVY_SHIPS, 0, 6, 0, kXferNoLimit},
                   {FACTOR_LIGHT_SHIPS, 0, 3, 0, kXferNoLimit},
                   {FACTOR_TRANSPORTS, 0, 2, 0, kXferNoLimit}}},
        // No unit of France can hold guards.
        SetupCase{"land builds", XTbuildland, -1, kXfFrance, PHASE_BUILDS, 0,
                  {{FACTOR_INFANTRY, 0, 3, 0, kXferNoLimit},
                   {FACTOR_MILITIA, 0, 2, 0, kXferNoLimit},
                   {FACTOR_CAVALRY, 0, 4, 0, kXferNoLimit},
                   {FACTOR_ARTILLERY, 0, 5, 0, kXferNoLimit}}},
        SetupCase{"a type not offered", XTcitytounit, -1, kXfCorps, PHASE_BUILDS, 0, {}}));

TEST_F(TransferTest, ATypeNotOfferedSaysSoAndUpdatingItIsRefused)
{
    // The setup leaves no type enabled, and so the update that follows is refused with 0. The
    // first message is the setup's and the last the update's.
    setup_xfer(kXfFrance, XTpooltocity, -1, kXfCorps);
    EXPECT_EQ(any_xfer_type_enabled(), 0);
    EXPECT_EQ(update_xfer(kXfFrance, FACTOR_INFANTRY, 0, 1), 0);
    ASSERT_EQ(seam.messages.size(), 3u);
    EXPECT_EQ(seam.messages[0].text, "Invalid Xfer Type XTpooltocity");
    EXPECT_EQ(seam.messages[2].text, "INVALID VALUE GIVEN TO UPDATE XFER");
}

TEST_F(TransferTest, AMinorBuildsNoMilitiaArtilleryOrTransports)
{
    scenario.unit(5, "Bavarian Corps", kXfBavaria, 0, kXfParis, 0);
    // The corps has room for militia, artillery and transports, so these are not disabled for want
    // of a unit to hold them, as guards are for France.
    factors(5, {{FACTOR_INFANTRY, 1, 10}, {FACTOR_MILITIA, 0, 10}, {FACTOR_ARTILLERY, 0, 2}, {FACTOR_TRANSPORTS, 0, 2}});
    setup_xfer(kXfBavaria, XTbuildland, -1, kXfBavaria);
    EXPECT_EQ(xfer_enabled[FACTOR_INFANTRY], 1);
    EXPECT_EQ(xfer_enabled[FACTOR_MILITIA], 0);
    EXPECT_EQ(xfer_enabled[FACTOR_ARTILLERY], 0);
    setup_xfer(kXfBavaria, XTbuildships, -1, kXfBrest);
    EXPECT_EQ(xfer_enabled[FACTOR_TRANSPORTS], 0);
}

TEST_F(TransferTest, AGarrisonLeavesRoomForWhatElseStandsInItsCityBox)
{
    const int garrison = add_garrison(6);
    // Box 1 is also the garrison's, so the 6 infantry and 4 cavalry of this corps count against
    // the garrison's 15.
    scenario.unit(7, "Guard Corps", kXfFrance, 0, kXfParis, 1);
    factors(7, {{FACTOR_INFANTRY, 6, 10}, {FACTOR_CAVALRY, 4, 4}});
    force_pool_add(kXfFrance, 1, FACTOR_MILITIA, 2);
    setup_xfer(kXfFrance, XTpooltounit, -1, garrison);
    EXPECT_EQ(xfer_limit[FACTOR_INFANTRY], 5) << "15 less the 10 land factors of the corps beside it";
    EXPECT_EQ(xfer_limit[FACTOR_MILITIA], 5);
    // A corps standing with the garrison hands it factors up to its maximum.
    setup_xfer(kXfFrance, XTunittounit, 7, garrison);
    // These factors already stand in the box, so moving them from one unit to the other uses up no
    // more of it.
    EXPECT_EQ(xfer_limit[FACTOR_INFANTRY], 15);
}

struct BuildTurnCase {
    int type;
    int months;
    int stamped;  ///< the turn the pool entry carries
};

void PrintTo(const BuildTurnCase& c, std::ostream* os) { print_fields(os, "type", c.type, "months", c.months); }

class BuildTurns : public TransferTest, public ::testing::WithParamInterface<BuildTurnCase> {};

TEST_P(BuildTurns, ABuildIsReadyTheBuildTimeAfterThisTurn)
{
    const BuildTurnCase c = GetParam();
    // Ships go into the pool of a port and land factors into the nation's force pool, so the
    // target and the queries below differ.
    const bool ships = c.type >= FACTOR_FIRST_SHIP;
    setup_xfer(kXfFrance, ships ? XTbuildships : XTbuildland, -1, ships ? kXfBrest : kXfFrance);
    // The base is passed back unchanged and the amount raised from 0 to 2, which orders two
    // factors.
    EXPECT_EQ(update_xfer(kXfFrance, c.type, xfer_base[c.type], 2), 1);
    // Here 3 + 3 = 6. Ships stamped 5 are not counted in turn 5 but are in turn 6, because a
    // port's entry is ready the turn after its stamp; land factors are stamped 6 itself.
    const int ready = kXfTurn + c.months;
    if (ships) {
        EXPECT_EQ(ainfo[kXfBrest].pool_turn[0], c.stamped);
        EXPECT_EQ(area_pool_count(kXfBrest, ready - 1, c.type), 0);
        EXPECT_EQ(area_pool_count(kXfBrest, ready, c.type), 2);
    } else {
        EXPECT_EQ(force_pool_count_at_turn(kXfFrance, c.stamped, c.type), 2);
        // The count includes earlier entries, so the difference isolates the new build. For
        // infantry, 6 + 9 = 15 are due by turn 5 and 17 by turn 6.
        EXPECT_EQ(force_pool_count(kXfFrance, ready, c.type) - force_pool_count(kXfFrance, ready - 1, c.type), 2);
    }
}

// The fixture's builds take three months: ships are stamped T + 2, land
// factors T + 3.
INSTANTIATE_TEST_SUITE_P(Transfers, BuildTurns,
                         ::testing::Values(BuildTurnCase{FACTOR_HEAVY_SHIPS, 3, kXfTurn + 2},
                                           BuildTurnCase{FACTOR_TRANSPORTS, 3, kXfTurn + 2},
                                           BuildTurnCase{FACTOR_INFANTRY, 3, kXfTurn + 3},
                                           BuildTurnCase{FACTOR_CAVALRY, 3, kXfTurn + 3}));

TEST_F(TransferTest, AFullForcePoolRefusesTheBuildWithAMessage)
{
    // Guards are not in the fixture's pool and each add has a turn of its own, so these adds use
    // up the free entries.
    for (int turn = 100; turn < 100 + kNationPoolEntries; ++turn) force_pool_add(kXfFrance, turn, FACTOR_GUARD, 1);
    setup_xfer(kXfFrance, XTbuildland, -1, kXfFrance);
    EXPECT_EQ(update_xfer(kXfFrance, FACTOR_INFANTRY, 3, 1), 0);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "ERROR CANNOT ADD BUILDS");
}

TEST_F(TransferTest, AReinforcementWritesTheUnitAndThePoolWithoutMakingFactors)
{
    // update_xfer takes the totals both sides shall have, not the number moved: 2 stay in the pool
    // and the corps goes to 6. The sum is 8 before and after.
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    // Four infantry from the pool into the corps.
    EXPECT_EQ(update_xfer(kXfFrance, FACTOR_INFANTRY, 2, 6), 1);
    EXPECT_EQ(unit_info[kXfCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
    EXPECT_EQ(get_pool_factors(kXfFrance, FACTOR_INFANTRY), 2);
    // The count up to next turn is the 2 left over plus the 9 due then.
    EXPECT_EQ(force_pool_count(kXfFrance, kXfTurn + 1, FACTOR_INFANTRY), 11) << "next turn's 9 are untouched";
}

TEST_F(TransferTest, AReinforcementInTheSetupPhaseTakesThePoolAsItStandsNow)
{
    play_phase(PHASE_SETUP);
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    // The pool's 3 and the corps's 1 fill the corps to its maximum of 4.
    EXPECT_EQ(update_xfer(kXfFrance, FACTOR_CAVALRY, 0, 4), 1);
    EXPECT_EQ(force_pool_count(kXfFrance, -1, FACTOR_CAVALRY), 0) << "the three cavalry went into the corps";
    EXPECT_EQ(unit_info[kXfCorps].factors[FACTOR_CAVALRY][COUNTER::factor_current], 4);
}

TEST_F(TransferTest, ShipsTakenIntoAFleetLeaveThePortsReadyShipsAndKeepThoseBuilding)
{
    // Stamped with the turn before this one, these 3 are ready now; the 4 below are still
    // building.
    area_pool_add(kXfBrest, kXfTurn - 1, FACTOR_HEAVY_SHIPS, 3);
    area_pool_add(kXfBrest, kXfTurn + 1, FACTOR_HEAVY_SHIPS, 4);
    setup_xfer(kXfFrance, XTporttofleet, kXfBrest, kXfFleet);
    // The fleet has 1 and the port 3 ready ships; afterwards the port keeps 1 and the fleet has 3.
    EXPECT_EQ(update_xfer(kXfFrance, FACTOR_HEAVY_SHIPS, 1, 3), 1);
    EXPECT_EQ(unit_info[kXfFleet].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 3);
    EXPECT_EQ(area_pool_count(kXfBrest, kXfTurn, FACTOR_HEAVY_SHIPS), 1);
    // With -1 for the turn the ships still building count too: 1 + 4 = 5.
    EXPECT_EQ(area_pool_count(kXfBrest, -1, FACTOR_HEAVY_SHIPS), 5);
    EXPECT_EQ(update_xfer(kXfFrance, FACTOR_INFANTRY, 0, 1), 1);
    EXPECT_EQ(seam.messages.back().text, "Invalid Ship Value");
}

TEST_F(TransferTest, TheNthEnabledTypeCountsFromGuard)
{
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    // Counting starts at 1 and skips disabled types. Guard comes first but is not enabled, so
    // infantry is 1, militia 2 and cavalry 3, and a fourth does not exist.
    EXPECT_EQ(get_nth_xfer_type(1), FACTOR_INFANTRY);
    EXPECT_EQ(get_nth_xfer_type(3), FACTOR_CAVALRY);
    EXPECT_EQ(get_nth_xfer_type(4), -1);
    clear_xfer();
    EXPECT_EQ(any_xfer_type_enabled(), 0);
    EXPECT_EQ(xfer_to, -1);
}

TEST_F(TransferTest, ThePoolCountsAreRefreshedForMajorsAndTheirFreeStates)
{
    // Bavaria is a minor, so it is this relation to France that brings it into the refresh.
    nation_info[kXfFrance].relation[kXfBavaria] = RELATION_FREE_STATE;
    force_pool_add(kXfBavaria, 1, FACTOR_INFANTRY, 2);
    refresh_pool_counts();
    // The 9 infantry due next turn are left out, here and in the 6 + 4 + 3 = 13 land factors
    // below.
    EXPECT_EQ(pool_counts[kXfFrance][FACTOR_INFANTRY], 6);
    EXPECT_EQ(pool_counts[kXfBavaria][FACTOR_INFANTRY], 2);
    EXPECT_EQ(get_pool_land_factors(kXfFrance), 13);
}

}  // namespace
}  // namespace ardensk::test
