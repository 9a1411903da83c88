/*
 * Checks how strength factors move from the pools into units, and when a unit counts as empty or
 * without strength. A draw combines the unit's room, what the pool holds by the current turn and
 * the rules for nation and type, then updates the unit and the pool together. Fleets in a home
 * port draw on that port's own ships, and a nation's embarkation port ties the draw to what its
 * fleet can carry. The tests share one fixture with France, Bavaria, an inland area and a port,
 * and set up pools and factors themselves.
 */
#include <gtest/gtest.h>

#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/units/unit_factors.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Pool entries are dated against this turn: earlier ones can be drawn, and one dated a turn later
// cannot.
constexpr int kTurn = 5;

class UnitFactors : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        // Both pools are emptied so that the expected totals count only the entries a test adds.
        empty_pool(MAJOR_FRANCE);
        empty_pool(kBavaria);
        // With -1 no area is an embarkation port, so the ordinary draw rules apply until a test
        // names one.
        nation_info[MAJOR_FRANCE].amphib_embark_area = -1;
        nation_info[kBavaria].amphib_embark_area = -1;
        add_french_classes(s);
        s.land_area(10, "Paris", MAJOR_FRANCE, 3);
        AINFO& brest = s.land_area(12, "Brest", MAJOR_FRANCE, 4);
        brest.port = PORT_MEDIUM;
        game_state.turn = kTurn;
    }
    ScenarioBuilder s;
};

TEST_F(UnitFactors, InfantryAndMilitiaShareOneCapacity)
{
    COUNTER& u = s.unit_off_map(1, "Corps", MAJOR_FRANCE, kCorpsClass, -1);
    set_factor(u, FACTOR_INFANTRY, 6, 0);
    set_factor(u, FACTOR_MILITIA, 6, 2);
    set_factor(u, FACTOR_CAVALRY, 3, 1);
    // Both outputs start at a value no answer uses, so the checks also show that the call writes
    // them, even for a type outside the range.
    int cur = -9;
    int room = -9;
    // The second result is the highest level the type may reach, not what can still be added.
    // Infantry gets 6 less the 2 militia, so 4; militia gets 6 less 0 infantry, so 6 although 2
    // are already there. Cavalry shares with nobody and keeps its full 3.
    get_unit_factors(1, FACTOR_INFANTRY, cur, room);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(room, 4);
    get_unit_factors(1, FACTOR_MILITIA, cur, room);
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(room, 6);
    get_unit_factors(1, FACTOR_CAVALRY, cur, room);
    EXPECT_EQ(cur, 1);
    EXPECT_EQ(room, 3);
    get_unit_factors(1, FACTOR_TYPE_COUNT, cur, room);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(room, 0);
}

// A count of -1 leaves the amount to the rules, while a positive count is a request that room and
// pool can still cut down. A pool of 0 means that no entry is made at all.
struct PoolDrawCase {
    const char* what;
    int nation;
    int factor_type;
    int maximum;
    int current;
    int pool;
    int count;
    int expected_added;
};

void PrintTo(const PoolDrawCase& c, std::ostream* os) { *os << c.what; }

class PoolDraws : public UnitFactors, public ::testing::WithParamInterface<PoolDrawCase> {};

TEST_P(PoolDraws, AddAsManyAsTheRulesAllow)
{
    const PoolDrawCase c = GetParam();
    COUNTER& u = s.unit(1, "Corps", c.nation, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    set_factor(u, c.factor_type, c.maximum, c.current);
    if (c.pool > 0) pool_entry(c.nation, 4, c.factor_type, c.pool, kTurn - 2);

    EXPECT_EQ(add_factors_from_pool(c.nation, 1, c.factor_type, c.count), c.expected_added) << c.what;
    EXPECT_EQ(current(1, c.factor_type), c.current + c.expected_added) << c.what;
    // What the unit gains must be exactly what the pool loses, so nothing is created or lost in a
    // draw.
    EXPECT_EQ(force_pool_count(c.nation, kTurn, c.factor_type), c.pool - c.expected_added) << c.what;
}

// Shares are rounded down: a French corps with 1 of 10 infantry has room for 9 and takes 4, where
// a Bavarian one takes all 9. With 4 of 6 cavalry a request for 3 is cut to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolDraws,
    ::testing::Values(PoolDrawCase{"militia: a third of the room", MAJOR_FRANCE, FACTOR_MILITIA, 9, 0, 5, -1, 3},
                      PoolDrawCase{"a major's infantry: half the room", MAJOR_FRANCE, FACTOR_INFANTRY, 10, 1, 20, -1, 4},
                      PoolDrawCase{"a minor's infantry: all the room", kBavaria, FACTOR_INFANTRY, 10, 1, 20, -1, 9},
                      PoolDrawCase{"no more than the pool holds", kBavaria, FACTOR_INFANTRY, 10, 0, 4, -1, 4},
                      PoolDrawCase{"a count as asked", MAJOR_FRANCE, FACTOR_CAVALRY, 6, 0, 5, 2, 2},
                      PoolDrawCase{"an empty pool gives nothing", MAJOR_FRANCE, FACTOR_CAVALRY, 6, 0, 0, -1, 0},
                      PoolDrawCase{"a full unit takes nothing", MAJOR_FRANCE, FACTOR_CAVALRY, 6, 6, 5, -1, 0},
                      PoolDrawCase{"a count asked past the room is cut to it", kBavaria, FACTOR_CAVALRY, 6, 4, 5, 3, 2},
                      PoolDrawCase{"a count asked past the pool is cut to it", kBavaria, FACTOR_CAVALRY, 6, 0, 2, 4, 2},
                      PoolDrawCase{"a full unit takes no count asked", kBavaria, FACTOR_INFANTRY, 2, 2, 5, 1, 0}));

TEST_F(UnitFactors, PoolEntriesAreSetToWhatIsLeft)
{
    COUNTER& u = s.unit(1, "Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    set_factor(u, FACTOR_MILITIA, 9, 0);
    pool_entry(MAJOR_FRANCE, 0, FACTOR_MILITIA, 2, 1);
    pool_entry(MAJOR_FRANCE, 1, FACTOR_MILITIA, 3, 2);
    pool_entry(MAJOR_FRANCE, 2, FACTOR_MILITIA, 7, kTurn + 1);  // not yet available
    // A third of the room of 9 is 3, and the two available entries hold 2 + 3 = 5. The 2 left over
    // are kept in the first entry, the second is freed, and the one dated next turn keeps its 7.
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 1, FACTOR_MILITIA, -1), 3);
    const NATION& n = nation_info[MAJOR_FRANCE];
    EXPECT_EQ(n.pool_qty[0], 2);
    EXPECT_EQ(n.pool_turn[1], -1) << "the other available entry is freed";
    EXPECT_EQ(n.pool_qty[2], 7);
    EXPECT_EQ(change_marks.changed_units[1], 1);
    EXPECT_EQ(change_marks.changed_nations[MAJOR_FRANCE], 1);

    // Drawing the last factors frees the entry.
    set_factor(u, FACTOR_MILITIA, 20, 0);
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 1, FACTOR_MILITIA, 2), 2);
    EXPECT_EQ(n.pool_turn[0], -1);
}

TEST_F(UnitFactors, NothingForAnUnplacedUnitOrATypeItCannotHold)
{
    COUNTER& loose = s.unit_off_map(1, "Loose", MAJOR_FRANCE, kCorpsClass, -1);
    set_factor(loose, FACTOR_INFANTRY, 6, 0);
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 5, 0);
    // An unplaced unit gives -1, while the other refusals here give 0, so a caller can tell them
    // apart.
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 1, FACTOR_INFANTRY, -1), -1);

    // No infantry maximum, over its shared capacity with militia.
    COUNTER& u = s.unit(2, "Militia", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    set_factor(u, FACTOR_INFANTRY, 0, 0);
    set_factor(u, FACTOR_MILITIA, 4, 2);
    // The 2 militia already exceed an infantry maximum of 0, so the room would come out below
    // zero. The draw must still be 0 and take nothing from the unit or add to the pool.
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 2, FACTOR_INFANTRY, 3), 0);
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 2, FACTOR_INFANTRY, -1), 0);
    EXPECT_EQ(current(2, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, kTurn, FACTOR_INFANTRY), 5);
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 550, FACTOR_INFANTRY, -1), 0);

    // A garrison full of infantry and militia takes no infantry asked of it.
    COUNTER& garrison = s.unit(3, "Garrison", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_CITY_FIRST);
    set_factor(garrison, FACTOR_INFANTRY, 2, 2);
    set_factor(garrison, FACTOR_MILITIA, 1, 1);
    // The shared limit for infantry is 2 less 1 militia, which is below the 2 already there; a
    // request for 1 must not turn into a loss.
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 1), 0);
    EXPECT_EQ(current(3, FACTOR_INFANTRY), 2);
}

TEST_F(UnitFactors, AFleetAtHomeRefitsFromItsPortsShips)
{
    COUNTER& fleet = s.unit(1, "Fleet", MAJOR_FRANCE, kFleetClass, 12, AREALOC_PORT);
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 6, 2);
    ainfo[12].pool_type[0] = FACTOR_HEAVY_SHIPS;
    ainfo[12].pool_qty[0] = 3;
    ainfo[12].pool_turn[0] = kTurn - 1;
    EXPECT_EQ(fleet_can_refit_in_port(12, 1), 1);
    // The room is 6 - 2 = 4 and the port holds 3, so all 3 are taken. No ships were put in the
    // nation's pool, so they can only come from the port, whose entry is freed and whose area is
    // marked as changed.
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 1, FACTOR_HEAVY_SHIPS, -1), 3);
    EXPECT_EQ(current(1, FACTOR_HEAVY_SHIPS), 5);
    EXPECT_EQ(ainfo[12].pool_turn[0], -1);
    EXPECT_EQ(change_marks.changed_areas[12], 1);

    // Ships stamped with this turn are not ready yet.
    ainfo[12].pool_type[0] = FACTOR_HEAVY_SHIPS;
    ainfo[12].pool_qty[0] = 3;
    ainfo[12].pool_turn[0] = kTurn;
    // The fleet has 5 of 6 heavy ships and so still has room; the 0 comes from the date of the
    // ships.
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 1, FACTOR_HEAVY_SHIPS, -1), 0);
    // Nor does a fleet refit in a port its nation does not control.
    ainfo[12].pool_turn[0] = kTurn - 1;
    // The ships are dated back to last turn first, so that only the change of controller differs
    // from the refit that was allowed.
    ainfo[12].controller = kBavaria;
    EXPECT_EQ(fleet_can_refit_in_port(12, 1), 0);
}

struct EmbarkCase {
    int transports;
    int factor_type;
    int asked;
    int expected_added;
};

void PrintTo(const EmbarkCase& c, std::ostream* os)
{
    print_fields(os, "transports", c.transports, "factor_type", c.factor_type, "asked", c.asked);
}

class EmbarkationPort : public UnitFactors, public ::testing::WithParamInterface<EmbarkCase> {};

TEST_P(EmbarkationPort, LimitsWhatACorpsTakesToWhatTheFleetCarries)
{
    const EmbarkCase c = GetParam();
    // Naming area 12 turns the carrying limit on for a corps standing there.
    nation_info[MAJOR_FRANCE].amphib_embark_area = 12;
    COUNTER& corps = s.unit(1, "Corps", MAJOR_FRANCE, kCorpsClass, 12, AREALOC_FIELD_FIRST);
    set_factor(corps, FACTOR_INFANTRY, 10, 1);
    set_factor(corps, FACTOR_CAVALRY, 6, 1);  // load 1 + 2 x 1 = 3
    COUNTER& fleet = s.unit(2, "Fleet", MAJOR_FRANCE, kFleetClass, 12, AREALOC_PORT);
    fleet.intercept_mode = -1;
    fleet.battle_state = 0;
    set_factor(fleet, FACTOR_TRANSPORTS, 9, c.transports);
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 9, 1);
    // The 2 light ships add only 1 to the capacity, and the heavy ship adds 1 as well.
    set_factor(fleet, FACTOR_LIGHT_SHIPS, 9, 2);  // capacity 2 x transports + 1 + 1
    // A stock of 20 keeps the pool from being the limit in any of the cases.
    pool_entry(MAJOR_FRANCE, 0, c.factor_type, 20, 0);
    EXPECT_EQ(add_factors_from_pool(MAJOR_FRANCE, 1, c.factor_type, c.asked), c.expected_added);
}

// With 2 transports the capacity is 4 + 1 + 1 = 6 and the load is 3, so 3 infantry go in even
// though only 1 was asked for: the requested count does not set the amount here. With no
// transports the capacity of 2 is already below the load, and the result is 0, not a negative
// number.
INSTANTIATE_TEST_SUITE_P(Cases, EmbarkationPort,
                         ::testing::Values(EmbarkCase{2, FACTOR_INFANTRY, 1, 3},   // capacity 6, load 3
                                           EmbarkCase{2, FACTOR_CAVALRY, -1, 0},   // above 5: no cavalry
                                           EmbarkCase{1, FACTOR_CAVALRY, -1, 1},   // capacity 4
                                           EmbarkCase{0, FACTOR_INFANTRY, -1, 0}));  // capacity 2 < load

// The two answers are listed apart because neither follows from the other.
struct StrengthCase {
    const char* what;
    int class_index;
    int area;
    int infantry;
    int militia;
    int cavalry;
    int ships;
    int is_empty;          // 1: unit_is_empty gives the unit, 0: -1
    int has_no_strength;  // 1 or -1
};

void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.what; }

class Strength : public UnitFactors, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(Strength, EmptyAndStrengthless)
{
    const StrengthCase c = GetParam();
    // Areas from 0 up stand on the map; negative ones are places off it, which need the other
    // builder call.
    COUNTER& u = c.area >= 0 ? s.unit(3, "Unit", MAJOR_FRANCE, c.class_index, c.area, AREALOC_FIELD_FIRST)
                             : s.unit_off_map(3, "Unit", MAJOR_FRANCE, c.class_index, c.area);
    set_factor(u, FACTOR_INFANTRY, 9, c.infantry);
    set_factor(u, FACTOR_MILITIA, 9, c.militia);
    set_factor(u, FACTOR_CAVALRY, 9, c.cavalry);
    set_factor(u, FACTOR_TRANSPORTS, 9, c.ships);
    // The first call answers with the unit number or -1, and the second with 1 or -1. Since -1
    // counts as true in C++, neither result can be used directly as a condition.
    EXPECT_EQ(unit_is_empty(3), c.is_empty == 1 ? 3 : -1) << c.what;
    EXPECT_EQ(unit_has_no_strength(3), c.has_no_strength) << c.what;
}

// A placed leader is not empty but has no strength, even with 3 infantry. A corps with only ships
// is the reverse, empty but not strengthless. Location matters too: without factors, a corps at -1
// is not empty while one at -5 is.
INSTANTIATE_TEST_SUITE_P(
    Cases, Strength,
    ::testing::Values(StrengthCase{"garrison without foot", kGarrisonClass, 10, 0, 0, 2, 0, 1, 1},
                      StrengthCase{"garrison with militia", kGarrisonClass, 10, 0, 1, 0, 0, 0, -1},
                      StrengthCase{"unplaced garrison without foot", kGarrisonClass, -1, 0, 0, 0, 0, 1, -1},
                      StrengthCase{"placed corps without factors", kCorpsClass, 10, 0, 0, 0, 0, 1, 1},
                      StrengthCase{"unplaced corps without factors", kCorpsClass, -1, 0, 0, 0, 0, 0, -1},
                      StrengthCase{"corps in the pool without factors", kCorpsClass, -5, 0, 0, 0, 0, 1, 1},
                      StrengthCase{"corps with cavalry", kCorpsClass, 10, 0, 0, 1, 0, 0, -1},
                      StrengthCase{"corps with only ships", kCorpsClass, 10, 0, 0, 0, 2, 1, -1},
                      StrengthCase{"fleet without ships", kFleetClass, 10, 0, 0, 0, 0, 1, 1},
                      StrengthCase{"fleet with transports", kFleetClass, 10, 0, 0, 0, 1, 0, -1},
                      StrengthCase{"placed leader", kLeaderClass, 10, 0, 0, 0, 0, 0, 1},
                      StrengthCase{"leader with factors", kLeaderClass, 10, 3, 0, 0, 0, 0, 1},
                      StrengthCase{"depot without foot", kDepotClass, 10, 0, 0, 3, 0, 0, 1},
                      StrengthCase{"depot with infantry", kDepotClass, 10, 2, 0, 0, 0, 0, -1}));

TEST_F(UnitFactors, AFleetCarryingADepotHasNoStrength)
{
    COUNTER& fleet = s.unit(1, "Fleet", MAJOR_FRANCE, kFleetClass, 12, AREALOC_PORT);
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 5, 5);
    // The same full fleet is asked before and after loading, so the cargo is the only cause of the
    // change.
    EXPECT_EQ(unit_has_no_strength(1), -1);
    set_factor(s.unit_off_map(2, "Depot", MAJOR_FRANCE, kDepotClass, LOCATION_ABOARD), FACTOR_INFANTRY, 2, 2);
    // The cargo entry holds the depot's unit number. The last entry touched is not the first in
    // the list, so the check must look further than the start.
    fleet.cargo[4] = 2;
    EXPECT_EQ(unit_has_no_strength(1), 1);
    EXPECT_EQ(unit_has_no_strength(5), -1) << "a free slot";
}

}  // namespace
}  // namespace ardensk
