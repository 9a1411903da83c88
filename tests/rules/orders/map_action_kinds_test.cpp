// The legality test of every kind of map action: each kind runs its own
// tests in the fixed order, and the first that fails gives its error line;
// the 1812 and 1813 setups let France and Great Britain set up where they
// do not rule.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/context/game_context.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/map_action_checks.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace major_powers;

// Checks one situation after another against the legality test of map actions, covering kinds that
// depend on the selected unit and area as well as those between nations. The constructor builds a
// small world of nations, provinces, areas, units and phases in which many actions are possible. A
// row's arranging function then sets the selection and spoils or completes one condition, and the
// test compares the returned number. Only kind, acting nation and target are passed as arguments;
// the unit and area reach the check through the game context, so the arranging has to come first.
constexpr int kBavaria = 30;
constexpr int kParis = 1;        // France's city and port, province 0
constexpr int kChampagne = 2;    // France's, no city, no port
constexpr int kLondon = 3;       // Britain's city
constexpr int kVienna = 4;       // Austria's, province 1
constexpr int kSetupArea = 768;  // Britain's city, where France sets up in 1812
constexpr int kCorps = 10;
constexpr int kFleet = 11;
constexpr int kLeader = 12;
constexpr int kBritishCorps = 13;
constexpr int kDepot = 14;
// The phase numbers serve both as index into the phase table and as the id stored there, so the
// two have to stay equal.
constexpr int kSetupPhase = 0;
constexpr int kLandMovePhase = 1;

// The check takes no unit or area as argument and reads both from here. A unit of -1 means that
// none is selected.
void select(int unit, int area)
{
    game_context.selection.unit_selected = unit;
    game_context.selection.Edit_Area = area;
}

// Writes the war into both rows, since each nation holds its own view of the relation.
void war(int a, int b)
{
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

// Leaves the selection alone, for rows whose outcome does not depend on a chosen unit or area.
void nothing() {}
void no_unit() { select(-1, kParis); }
void corps() { select(kCorps, kParis); }
void fleet() { select(kFleet, kParis); }
void british_corps() { select(kBritishCorps, kLondon); }
void no_city() { select(-1, kChampagne); }
void london() { select(-1, kLondon); }
void setup_1812_in_768()
{
    select(-1, kSetupArea);
    game_state.phase = kSetupPhase;
    game_state.year = 1812;
}
// Repeats the 1812 case and changes only the year, which must be set after the call because the
// call writes 1812. The garrison allowed in 1812 is then refused with 15, so the year alone
// decides.
void setup_1805_in_768()
{
    setup_1812_in_768();
    game_state.year = 1805;
}
// Only the selected area changes; the fleet's record still places it in Paris. The refusal with 16
// therefore rests on the selected area having no port.
void fleet_in_champagne() { select(kFleet, kChampagne); }
void corps_at_port() { select(kCorps, kParis); }
// One heavy ship waits in the pool of Paris for turn 0, and the game stands at turn 1, so it is
// due. Without this entry the same fleet is refused with 18.
void fleet_with_ships_due()
{
    fleet();
    ainfo[kParis].pool_type[0] = FACTOR_HEAVY_SHIPS;
    ainfo[kParis].pool_qty[0] = 1;
    ainfo[kParis].pool_turn[0] = 0;
}
void unplaced_corps()
{
    corps();
    unit_info[kCorps].area = LOCATION_UNPLACED;
}
// State 2 alone is enough to refuse the undo with 74, without any change to the movement points.
void foraged_corps()
{
    corps();
    unit_info[kCorps].supply_state = 2;
}
void halted_corps()
{
    corps();
    unit_info[kCorps].move_flag = 1;
}
// Three rows build on each other: with no leader able to command the result is 25, with the
// leader's flag set it is -1, and with the corps already linked to that leader it is 26.
void corps_with_leader()
{
    corps();
    unit_info[kLeader].land_flag = 1;
    unit_info[kCorps].leader_link = kLeader;
}
void corps_and_leader()
{
    corps();
    unit_info[kLeader].land_flag = 1;
}
// Both kinds of ship go to 0, since either the 3 heavy or the 2 light ships of the fixture would
// still leave a fleet that has ships.
void empty_fleet()
{
    fleet();
    set_unit_factors(unit_info[kFleet], {{FACTOR_HEAVY_SHIPS, 0}, {FACTOR_LIGHT_SHIPS, 0}});
}
// With 2 of 4 points left the fleet counts as having moved, and loading is refused with 86.
void moved_fleet()
{
    fleet();
    unit_info[kFleet].movement = 4;
    unit_info[kFleet].movement_points = 2;
}
void leader() { select(kLeader, kParis); }
void depot() { select(kDepot, kParis); }
// Besides state 3 and the forage flag this case switches to the land move, as the fixture starts
// in the economic phase.
void foraging_corps()
{
    corps();
    game_state.phase = kLandMovePhase;
    unit_info[kCorps].supply_state = 3;
    unit_info[kCorps].forage_flag = 1;
}
// The position is held twice, in the unit's record and in the area's list of units, so both are
// written to have Vienna show the corps.
void corps_in_vienna()
{
    unit_info[kCorps].area = kVienna;
    ainfo[kVienna].loc_units[0][0] = kCorps;
}
// France's trade with Austria and Austria's American trade are both set here. The next function
// sets only the American trade, for the row about stopping it.
void austria_trades_with_americans()
{
    nation_info[kFrance].trade[kAustria] = 1;
    nation_info[kAustria].us_trade = 1;
}
void austria_trades_only_with_americans() { nation_info[kAustria].us_trade = 1; }
// Takes away the 20 the fixture gives France, so the gift fails on the money (38) and not on the
// target.
void france_broke() { nation_info[kFrance].money = 0; }
// Switches on the option that the constructor has already entered as off. France and Britain are
// at peace in this row, yet the result is 11 and not 35, so the option is tested before the war.
void option_10() { option_table[10].on = 1; }
// With the war in place the missing rule is what fails, giving 11.
void at_war_without_rule_8() { war(kFrance, kAustria); }

struct KindCase {
    const char* what;    ///< what the case shows
    int kind;            ///< the check's kind
    int acting;          ///< the acting nation
    int target;          ///< the target, -1 none
    void (*arrange)();   ///< the selection and records of the case
    int expected;        ///< -1 allowed, else the error line
};

// Gives gtest the description of the case to print in a failure.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.what; }

class MapActionKinds : public ContextTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Later steps refer to earlier ones by number: areas name their nation and province, and units
    // name their nation, class and area, so records are built in that order. France gets money, a
    // corps, a fleet with ships, a leader and a depot in Paris, so that a refusal comes from the
    // row's own change.
    MapActionKinds()
    {
        build.nation(kFrance, "France", NATION_KIND_MAJOR).money = 20;
        build.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        build.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        build.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        // Slots are freed with -1, because 0 would stand for a nation and make a slot look used.
        for (int nation : nation_info.used_indices())
            for (int& slot : nation_info[nation].manipulation_target) slot = -1;
        build.province(0, "Ile de France", kFrance);
        build.province(1, "Austria", kAustria);
        build.province(2, "Middlesex", kBritain);
        AINFO& paris = build.land_area(kParis, "Paris", kFrance, 0);
        set_text(paris.city_name, "Paris");
        // Paris is the only area given a port, which is what the rows on ships and fleets turn on.
        paris.port = 1;
        build.land_area(kChampagne, "Champagne", kFrance, 0);
        set_text(build.land_area(kLondon, "London", kBritain, 2).city_name, "London");
        set_text(build.land_area(kVienna, "Vienna", kAustria, 1).city_name, "Vienna");
        set_text(build.land_area(kSetupArea, "Plymouth", kBritain, 2).city_name, "Plymouth");
        build.unit_class(0, "Corps", UNIT_KIND_CORPS, kFrance);
        build.unit_class(1, "Fleet", UNIT_KIND_FLEET, kFrance);
        build.unit_class(2, "Leader", UNIT_KIND_LEADER, kFrance);
        build.unit_class(3, "Depot", UNIT_KIND_DEPOT, kFrance);
        build.unit_class(4, "British Corps", UNIT_KIND_CORPS, kBritain);
        set_unit_factors(build.unit(kCorps, "I Corps", kFrance, 0, kParis, AREALOC_FIELD_FIRST), {{FACTOR_INFANTRY, 5}});
        set_unit_factors(build.unit(kFleet, "Brest Fleet", kFrance, 1, kParis, AREALOC_FIELD_FIRST),
                         {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_LIGHT_SHIPS, 2}});
        build.unit(kLeader, "Ney", kFrance, 2, kParis, AREALOC_FIELD_FIRST).leader_link = -1;
        build.unit(kDepot, "Depot", kFrance, 3, kParis, AREALOC_FIELD_FIRST);
        set_unit_factors(build.unit(kBritishCorps, "Guards", kBritain, 4, kLondon, AREALOC_FIELD_FIRST),
                         {{FACTOR_INFANTRY, 4}});
        // No leader commands the corps at the start; 0 would be a unit number, so the empty link
        // has to be written as -1.
        unit_info[kCorps].leader_link = -1;
        build.option(10, "No British French Alliance", false);
        phase_defs[kSetupPhase].id = kSetupPhase;
        phase_defs[kSetupPhase].type = PHASE_SETUP;
        phase_defs[kLandMovePhase].id = kLandMovePhase;
        phase_defs[kLandMovePhase].type = PHASE_LAND_MOVE;
        phase_defs[2].id = 2;
        phase_defs[2].type = PHASE_ECONOMIC;
        // The economic phase is the default. Rows that need the setup or the land move switch the
        // phase in their arranging function.
        game_state.phase = 2;
        game_state.year = 1805;
        game_state.turn = 1;
        game_state.current_nation = kFrance;
    }
    ScenarioBuilder build;
};

TEST_P(MapActionKinds, TheFirstFailingTestOfTheKindGivesItsLine)
{
    const KindCase& c = GetParam();
    c.arrange();
    EXPECT_EQ(check_map_action(c.kind, c.acting, c.target), c.expected);
}

// Rows of one kind show which test comes first. Adding ships gives 16 without a port, 17 for a
// corps and 18 for an empty pool, although the pool is empty in all three rows, so port and unit
// type are tested before the pool. The last row passes a kind number that has no tests of its own
// and is therefore allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapActionKinds,
    ::testing::Values(
        KindCase{"declaring war on itself", kMapActionDeclareWar, kFrance, kFrance, nothing, 9},
        KindCase{"declaring war on nobody", kMapActionDeclareWar, kFrance, -1, nothing, 7},
        KindCase{"declaring war on Austria", kMapActionDeclareWar, kFrance, kAustria, nothing, -1},
        KindCase{"declaring war with a corps on its soil", kMapActionDeclareWar, kFrance, kAustria, corps_in_vienna, 107},
        KindCase{"a truce of France and Britain under option 10", kMapActionInformalPeace, kFrance, kBritain, option_10, 11},
        KindCase{"adding to no unit", kMapActionAddToUnit, kFrance, -1, no_unit, 0},
        KindCase{"adding to a British unit", kMapActionAddToUnit, kFrance, -1, british_corps, 24},
        KindCase{"adding to the corps", kMapActionAddToUnit, kFrance, -1, corps, -1},
        KindCase{"a garrison where there is no city", kMapActionCreateGarrison, kFrance, -1, no_city, 12},
        KindCase{"a garrison in a British city", kMapActionCreateGarrison, kFrance, -1, london, 15},
        KindCase{"a garrison in area 768 in the 1812 setup", kMapActionCreateGarrison, kFrance, -1, setup_1812_in_768, -1},
        KindCase{"a garrison in area 768 in the 1805 setup", kMapActionCreateGarrison, kFrance, -1, setup_1805_in_768, 15},
        KindCase{"ships where there is no port", kMapActionAddToFleet, kFrance, -1, fleet_in_champagne, 16},
        KindCase{"ships to a corps", kMapActionAddToFleet, kFrance, -1, corps_at_port, 17},
        KindCase{"ships from an empty pool", kMapActionAddToFleet, kFrance, -1, fleet, 18},
        KindCase{"ships due in the pool", kMapActionAddToFleet, kFrance, -1, fleet_with_ships_due, -1},
        KindCase{"removing no unit to the pool", kMapActionRemoveToPool, kFrance, -1, no_unit, 0},
        KindCase{"removing an unplaced unit", kMapActionRemoveToPool, kFrance, -1, unplaced_corps, 23},
        KindCase{"undoing a foraged move", kMapActionUndoMove, kFrance, -1, foraged_corps, 74},
        KindCase{"undoing a halted move", kMapActionUndoMove, kFrance, -1, halted_corps, 81},
        KindCase{"a leader where none may command", kMapActionSetLeader, kFrance, -1, corps, 25},
        KindCase{"a leader for a led corps", kMapActionSetLeader, kFrance, -1, corps_with_leader, 26},
        KindCase{"a leader for the corps", kMapActionSetLeader, kFrance, -1, corps_and_leader, -1},
        KindCase{"loading a corps", kMapActionLoadUnit, kFrance, -1, corps, 17},
        KindCase{"loading onto a fleet without ships", kMapActionLoadUnit, kFrance, -1, empty_fleet, 28},
        KindCase{"loading onto a fleet that moved", kMapActionLoadUnit, kFrance, -1, moved_fleet, 86},
        KindCase{"unloading a fleet that carries nothing", kMapActionUnloadUnit, kFrance, -1, fleet, 32},
        KindCase{"a leader joining a unit", kMapActionUnitToUnit, kFrance, -1, leader, 36},
        KindCase{"building ships where there is no port", kMapActionBuildShips, kFrance, -1, no_city, 16},
        KindCase{"building in a British area", kMapActionBuildLand, kFrance, -1, london, 15},
        KindCase{"a depot into the city", kMapActionMoveToCity, kFrance, -1, depot, 46},
        KindCase{"a foraging corps into the city", kMapActionMoveToCity, kFrance, -1, foraging_corps, 74},
        KindCase{"attacking a port with a corps", kMapActionAttackPort, kFrance, -1, corps, 17},
        KindCase{"trade beside an American trader", kMapActionTrade, kFrance, kAustria, austria_trades_with_americans, 39},
        KindCase{"stopping trade with an American trader", kMapActionStopTrade, kFrance, kAustria,
                 austria_trades_only_with_americans, 40},
        KindCase{"unassigning no leader", kMapActionUnassignLeader, kFrance, -1, corps, 41},
        KindCase{"a mission without light ships", kMapActionMission, kFrance, -1, corps, 46},
        KindCase{"a free state of an unconquered minor", kMapActionCreateFreeState, kFrance, kBavaria, nothing, 51},
        KindCase{"downgrading an uncontrolled minor", kMapActionDowngrade, kFrance, kBavaria, nothing, 52},
        KindCase{"a truce at peace", kMapActionInformalPeace, kFrance, kAustria, nothing, 35},
        KindCase{"a stack move with a British unit", kMapActionStackMove, kFrance, -1, british_corps, 24},
        KindCase{"an attack with no unit", kMapActionAttack, kFrance, -1, no_unit, 0},
        KindCase{"a gift from an empty treasury", kMapActionGiveMoney, kFrance, kAustria, france_broke, 38},
        KindCase{"a gift to a minor", kMapActionGiveMoney, kFrance, kBavaria, nothing, 94},
        KindCase{"access into a minor", kMapActionAccess, kFrance, kBavaria, nothing, 13},
        KindCase{"points without rule 8", kMapActionDeductVictoryPoints, kFrance, kAustria, at_war_without_rule_8, 11},
        KindCase{"a kind without tests", 54, kFrance, -1, nothing, -1}));

}  // namespace
}  // namespace ardensk
