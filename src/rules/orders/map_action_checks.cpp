/*
 * Decides whether an action on the map is legal and, if not, which error line explains it. A kind
 * of action is looked up in a table that flags numbered tests; these run in one fixed order, and
 * the first that fails supplies the answer. The tests fall into three groups, on nations, areas
 * and units, and share one record of what the call looks at. Setup exceptions can end the run
 * early with a pass. The result is -1 for a legal action, so callers must compare with -1 and not
 * with 0, which is itself an error line.
 */
#include "rules/orders/map_action_checks.h"

#include <bitset>
#include <initializer_list>

#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/context/game_context.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "model/units/unit_record.h"
#include "rules/diplomacy/war_between.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_factors.h"

namespace ardensk {
namespace {

// The tests, by the number that names each; they run in the order of
// kTestOrder, not by number.
constexpr int kTestCount = 49;
using TestSet = std::bitset<kTestCount>;

// The number the checks of informal peace add their fixed test under.
constexpr int kInformalPeaceBritainAndFrance = -2;

// Where several tests would fail, the earliest here picks the message: manipulating a major power
// that is also the acting nation gives 14 from test 0, not 9 from test 1. A test flagged in the
// table but absent from this list would never run.
constexpr int kTestOrder[] = {0,  1,  2,  kInformalPeaceBritainAndFrance, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                              14, 15, 16, 17, 18, 19, 21, 23, 25, 26, 27, 28, 30, 31, 33, 34, 35, 36, 38, 39,
                              40, 41, 45, 46, 47, 48};

// The list is only a view of its numbers, so copying an entry does not copy them; the lookup hands
// out pointers into the table instead.
struct KindTests {
    int kind;                         ///< the check_map_action kind
    std::initializer_list<int> tests; ///< the tests it flags
};

// The order of numbers within a row has no effect, since they become bits of a set. A new test
// needs a number below kTestCount, a place in kTestOrder and a case in its group's function; a
// unit or area test must also be named in is_unit_test or is_area_test, or it lands among the
// nation tests and passes unnoticed.
const KindTests kKindTable[] = {
    {kMapActionManipulation, {0, 1, 2, 4, 5, 33, 34}},
    {kMapActionDeclareWar, {1, 2, 4, 5, 46, 48}},
    {kMapActionAddToUnit, {7, 14, 35}},
    {kMapActionCreateGarrison, {8, 9, 35}},
    {kMapActionAddToFleet, {7, 9, 10, 11, 12, 35}},
    {kMapActionRemoveToPool, {7, 13, 14}},
    {kMapActionUndoMove, {7, 14, 36, 38}},
    {kMapActionSetLeader, {7, 14, 15, 16}},
    {kMapActionLoadUnit, {11, 14, 17, 40}},
    {kMapActionUnloadUnit, {11, 14, 17, 18}},
    {kMapActionUnitToUnit, {7, 14, 21, 35}},
    {kMapActionBuildShips, {9, 10}},
    {kMapActionBuildLand, {9}},
    {kMapActionMoveToCity, {7, 14, 39, 45}},
    {kMapActionAttackPort, {10, 11, 14}},
    {kMapActionTrade, {1, 2, 5, 6, 25}},
    {kMapActionStopTrade, {1, 2, 5, 6, 26}},
    {kMapActionUnassignLeader, {7, 14, 27}},
    {kMapActionMission, {7, 14, 28}},
    {kMapActionCreateFreeState, {0, 1, 2, 30}},
    {kMapActionDowngrade, {0, 1, 2, 31}},
    {kMapActionMoveFromCity, {7, 14, 39, 45}},
    {kMapActionInformalPeace, {1, 2, 6, 19}},
    {kMapActionRemoveSpecialToPool, {7, 14}},
    {kMapActionStackMove, {7, 14}},
    {kMapActionAttack, {7, 14}},
    {kMapActionGiveMoney, {1, 2, 23, 41}},
    {kMapActionAccess, {1, 2, 5, 6}},
    {kMapActionDeductVictoryPoints, {1, 2, 6, 19, 47}},
};

// The 1812 and 1813 setups let France and Great Britain set up in places
// they do not control.
constexpr int kSpanishHomeNation = 69;
constexpr int kFrench1812Provinces[] = {0, 1, 2, 3, 4, 5, 7, 72, 77};
constexpr int kFrench1812Area = kPillau;
constexpr int kBritishSetupAreas[] = {33, 37};
constexpr int kFrench1813Areas[] = {42, 45, 47, 51, 146, 151, 154, 158, 716};
constexpr int kVictoryPointRule = 8;

bool one_of(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

template <std::size_t N>
bool one_of(int value, const int (&values)[N])
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

// Judges game_state.current_nation, not the acting nation of the call, and only in the setup phase
// for an area in use. In 1812 France may use an area for its nation, its province or its own
// number; the other cases go by area number alone.
bool setup_exception(int area_index)
{
    if (current_phase_type() != PHASE_SETUP) return false;
    const AINFO* area = ainfo.find(area_index);
    if (area == nullptr) return false;
    const int year = game_state.year;
    const int current = game_state.current_nation;
    if ((year == 1812 || year == 1813) && current == MAJOR_GREAT_BRITAIN) return one_of(area_index, kBritishSetupAreas);
    if (year == 1812 && current == MAJOR_FRANCE)
        return area->nation == kSpanishHomeNation || one_of(area->province, kFrench1812Provinces) ||
               area_index == kFrench1812Area;
    if (year == 1813 && current == MAJOR_FRANCE) return one_of(area_index, kFrench1813Areas);
    return false;
}

bool britain_and_france(int a, int b)
{
    return (a == MAJOR_FRANCE && b == MAJOR_GREAT_BRITAIN) || (a == MAJOR_GREAT_BRITAIN && b == MAJOR_FRANCE);
}

// Whether the acting nation commands units of the nation: its own, those
// of a nation it controls, and those of a nation whose capital is held by
// a creatable state it controls.
bool commands_units_of(int acting, int nation)
{
    // Without this, an acting nation of -1 would match a nation whose controlling power is -1.
    if (acting < 0) return false;
    if (nation == acting || controlling_power(nation) == acting) return true;
    const int holder = free_state_of_capital(nation);
    return holder != -1 && controlling_power(holder) == acting;
}

// Looks for a partner other than the nation itself that it trades with and whose us_trade is 1;
// one is enough.
bool trades_with_american_trader(int nation)
{
    const NATION* n = nation_info.find(nation);
    if (n == nullptr) return false;
    for (int partner : nation_info.used_indices())
        if (partner != nation && n->trade[partner] == 1 && nation_info[partner].us_trade == 1) return true;
    return false;
}

int class_kind_of(const COUNTER& unit)
{
    return unit_classes.used(unit.class_index) ? unit_classes[unit.class_index].kind : -1;
}

int ship_factors(const COUNTER& unit, int which)
{
    return unit.factors[FACTOR_HEAVY_SHIPS][which] + unit.factors[FACTOR_LIGHT_SHIPS][which] +
           unit.factors[FACTOR_TRANSPORTS][which];
}

// What one call looks at.
struct Action {
    int kind;
    int acting;
    int target;
    int unit;                 ///< the unit checked when it is in use, else -1
    const COUNTER* counter;   ///< that unit, or nullptr
    int area;                 ///< the area checked, -1 none
    const AINFO* area_record; ///< that area when in use, or nullptr
};

bool manipulates(int acting, int target)
{
    for (int slot : nation_info[acting].manipulation_target)
        if (slot == target) return true;
    return false;
}

// The three ship types are added up for the current turn, so a single ship of one type is enough.
bool pool_has_ships(int area)
{
    int count = 0;
    for (int type : {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS})
        count += area_pool_count(area, game_state.turn, type);
    return count >= 1;
}

bool has_special_type(int unit)
{
    for (int type = 1; type <= 5; ++type)
        if (unit_has_special_type(unit, type) == 1) return true;
    return false;
}

// A missing unit or a leader fails before anything is counted, as if no friendly unit were there.
bool no_friendly_unit(const Action& a)
{
    if (a.counter == nullptr || class_kind_of(*a.counter) == UNIT_KIND_LEADER) return true;
    return count_friendly_units_at(a.area, 0, game_state.current_nation) == 0;
}

// The nation tests; `fails` is set when the test's condition holds.
int nation_test(int test, const Action& a, bool& fails)
{
    const int acting = a.acting;
    const int target = a.target;
    switch (test) {
    // A target not in use passes here and is caught by test 2, which the kinds that flag this test
    // flag as well.
    case 0: fails = nation_info.used(target) && nation_kind_of(target) != NATION_KIND_MINOR; return 14;
    case 1: fails = acting == target; return 9;
    case 2: fails = !nation_info.used(target); return 7;
    case kInformalPeaceBritainAndFrance:
        fails = a.kind == kMapActionInformalPeace && britain_and_france(acting, target) &&
                no_british_french_alliance_option_on();
        return 11;
    case 4: fails = cannot_receive_dow(target) == 1; return 5;
    case 5:
        // Relations have a direction: this reads the acting nation's towards the target, while
        // tests 30, 31 and 41 read the target's towards the acting nation.
        fails = one_of(relation_of(acting, target), {RELATION_WAR, RELATION_DOW_PENDING, RELATION_DOW_PENDING_ALLY});
        return 10;
    case 6: fails = !is_major_power(target); return 13;
    case 19: fails = relation_of(acting, target) != RELATION_WAR; return 35;
    case 23: fails = nation_info[game_state.current_nation].money < 1; return 38;
    case 25: fails = trades_with_american_trader(acting); return 39;
    case 26: fails = nation_info[target].trade[acting] != 1 && nation_info[target].us_trade == 1; return 40;
    case 30: fails = relation_of(target, acting) != RELATION_CONQUERED; return 51;
    case 31:
        fails = !one_of(relation_of(target, acting),
                        {RELATION_INFLUENCED, RELATION_ALLIED, RELATION_FREE_STATE, RELATION_CONQUERED});
        return 52;
    case 33:
        // Fails only when both slots are taken; one free slot lets another target in.
        fails = nation_info[acting].manipulation_target[0] != -1 && nation_info[acting].manipulation_target[1] != -1;
        return 66;
    case 34: fails = manipulates(acting, target); return 67;
    // Major powers pass whatever the relation; a minor passes only as a free state of the acting
    // nation.
    case 41: fails = !is_major_power(target) && relation_of(target, acting) != RELATION_FREE_STATE; return 94;
    case 46: fails = area_of_province_held(target, acting) != -1; return 107;
    case 47: fails = nation_special_rule(acting, kVictoryPointRule) == 0; return 11;
    case 48: fails = unit_in_own_province(acting, target) != -1; return 111;
    default: fails = false; return -1;
    }
}

// The area tests.
int area_test(int test, const Action& a, bool& fails)
{
    switch (test) {
    case 8: fails = a.area_record == nullptr || field_equals(a.area_record->city_name, "None"); return 12;
    case 9: {
        const int controller = a.area_record != nullptr ? a.area_record->controller : -1;
        // Compares with the local nation, not the acting one. An area not in use counts as having
        // controller -1, and editor mode waives the test.
        fails = controlling_power(controller) != get_local_nation() && game_context.selection.editor_mode == 0;
        return 15;
    }
    case 10: fails = a.area_record == nullptr || a.area_record->port == 0; return 16;
    case 12: fails = !pool_has_ships(a.area); return 18;
    default: fails = false; return -1;
    }
}

// The unit tests; a test of a unit fails when none is selected.
int unit_test(int test, const Action& a, bool& fails)
{
    const COUNTER* u = a.counter;
    const bool none = u == nullptr;
    switch (test) {
    case 7: fails = none; return 0;
    case 11: fails = none || class_kind_of(*u) != UNIT_KIND_FLEET; return 17;
    // Passes only a unit without strength, since -1 from the query means strength is left.
    case 13: fails = none || unit_has_no_strength(a.unit) == -1; return 23;
    case 14: fails = none || !commands_units_of(a.acting, u->nation); return 24;
    case 15: fails = none || find_leader_for_unit(a.unit) == -1; return 25;
    case 16: fails = none || u->leader_link != -1; return 26;
    case 17: fails = none || ship_factors(*u, COUNTER::factor_current) == 0; return 28;
    case 18: fails = none || carries_units(a.unit) == 0; return 32;
    case 21: fails = no_friendly_unit(a); return 36;
    case 27: fails = none || u->leader_link == -1; return 41;
    // Reads the maximum factors, so a fleet whose light ships are all lost for now still passes.
    case 28: fails = none || u->factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_maximum] <= 0; return 46;
    case 35: fails = !none && has_special_type(a.unit); return 71;
    case 36: fails = !none && one_of(u->supply_state, {2, 3, 4}); return 74;
    case 38: fails = !none && u->move_flag == 1; return 81;
    case 39: fails = !none && one_of(class_kind_of(*u), {UNIT_KIND_DEPOT, UNIT_KIND_GARRISON}); return 46;
    // A unit with 3 of 4 movement points left fails, one with all 4 passes. A unit with no
    // movement allowance passes too, as it has no points to have spent.
    case 40: fails = !none && u->movement > 0 && u->movement_points < u->movement; return 86;
    case 45:
        // Narrower than test 36: only in land movement, only for states 2 and 3, and only with the
        // forage flag set.
        fails = !none && current_phase_type() == PHASE_LAND_MOVE && one_of(u->supply_state, {2, 3}) &&
                u->forage_flag == 1;
        return 74;
    default: fails = false; return -1;
    }
}

bool is_unit_test(int test)
{
    // This list must name the same tests as the cases of unit_test, because it alone routes a
    // number there.
    return one_of(test, {7, 11, 13, 14, 15, 16, 17, 18, 21, 27, 28, 35, 36, 38, 39, 40, 45});
}

bool is_area_test(int test)
{
    return one_of(test, {8, 9, 10, 12});
}

const KindTests* find_kind(int kind)
{
    for (const KindTests& entry : kKindTable)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

}  // namespace

// Runs the same tests on the unit and area the player has selected on the map.
int check_map_action(int kind, int acting, int target)
{
    return check_map_action_on(kind, acting, target, game_context.selection.unit_selected,
                               game_context.selection.Edit_Area);
}

int check_map_action_on(int kind, int acting, int target, int unit, int area)
{
    const KindTests* entry = find_kind(kind);
    // A kind without a row in the table has no tests and is therefore legal.
    if (entry == nullptr) return -1;
    TestSet flagged;
    for (int test : entry->tests) flagged.set(static_cast<std::size_t>(test));
    const Action a{kind, acting, target, unit_info.used(unit) ? unit : -1, unit_info.find(unit), area, ainfo.find(area)};
    for (int test : kTestOrder) {
        const bool fixed = test == kInformalPeaceBritainAndFrance;
        // The fixed test is told apart before the set is asked: its number is -2, which as an
        // unsigned index would lie far outside the set and make test() throw.
        if (fixed ? kind != kMapActionInformalPeace : !flagged.test(static_cast<std::size_t>(test))) continue;
        // A setup exception ends the whole check as legal, not just the control test. For making a
        // garrison, test 8 has already run by then, and test 35 on a special unit is passed over.
        if (test == 9 && setup_exception(area)) return -1;
        bool fails = false;
        const int code = is_unit_test(test) ? unit_test(test, a, fails)
                         : is_area_test(test) ? area_test(test, a, fails)
                                              : nation_test(test, a, fails);
        if (fails) return code;
    }
    return -1;
}

}  // namespace ardensk
