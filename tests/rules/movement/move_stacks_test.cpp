/*
 * Tests the shared move stack and the helpers around a unit's path, its reach and its nation's
 * free states. build_move_stack and add_to_move_stack fill the global list and keep its pace up to
 * date; the functions for movement left, owner and path copying then read it, so a test fills the
 * stack before calling them. Unused entries of the list hold -1. Several tests also compare a
 * snapshot with the change marks, since a record that is changed has to be marked.
 */
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/areas/reach_table.h"
#include "model/session/map_selection.h"
#include "model/tables/game_definition_file.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_record.h"
#include "rules/areas/path_search.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/move_step_context.h"
#include "rules/nations/nation_record.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class MoveStacks : public ContextTest {
protected:
    MoveStacks() { build(s); }

    // Makes the current phase one of the given type.
    void in_phase(int type)
    {
        // The phase number is an index into phase_defs, so both lines have to use the same entry.
        game_state.phase = 3;
        phase_defs[3].type = type;
    }

    // The allowance is always 4, and points is what remains of it, which lets the reset test tell
    // a refill from the old value.
    COUNTER& corps(int id, int nation, int area, int box, int points)
    {
        COUNTER& u = place(s, id, nation, kCorpsClass, area, box, {{FACTOR_INFANTRY, 4}});
        u.movement = 4;
        u.movement_points = static_cast<std::int8_t>(points);
        return u;
    }

    // Building the scenario touches no stack, and the tests count on an empty one: the first unit
    // added is expected in entry 0.
    ScenarioBuilder s;
};

// Of six units in Paris three are taken: the two French corps and the Bavarian one, whose nation
// is France's free state. The pace is the smallest of 4, 2 and 3. The depot's 0 or the Prussian's
// 1 would have lowered it, so the 2 also shows that neither counted.
TEST_F(MoveStacks, AStackMovesAtThePaceOfItsSlowestMemberAndDepotsSetNoPace)
{
    in_phase(PHASE_LAND_MOVE);
    corps(1, kFrance, kParis, 0, 4);
    corps(2, kFrance, kParis, 0, 2);
    place(s, 3, kFrance, kDepotClass, kParis, 0).movement_points = 0;
    corps(4, kBavaria, kParis, 0, 3);
    corps(5, kPrussia, kParis, 0, 1);  // Prussia is not France's free state
    place(s, 6, kFrance, kLeaderClass, kParis, 0);

    EXPECT_EQ(build_move_stack(kFrance, kParis, 0, 0, 1), 3);
    EXPECT_EQ(move_stack[0], 1);
    EXPECT_EQ(move_stack[1], 2);
    EXPECT_EQ(move_stack[2], 4);
    EXPECT_EQ(move_stack[3], -1);
    EXPECT_EQ(move_stack_left, 2);
    EXPECT_EQ(move_stack_formed, 1);

    int slowest = -1;
    // Returns the points and writes the number of the unit that sets them to the first argument;
    // here both happen to be 2. A second argument of 0 only reads, while 1 refills the members
    // first.
    EXPECT_EQ(stack_movement_left(slowest, 0), 2);
    EXPECT_EQ(slowest, 2);
}

TEST_F(MoveStacks, ADepotAloneGivesNoAllowanceAndNothingIsTakenWithoutALeadUnit)
{
    place(s, 3, kFrance, kDepotClass, kParis, 0);
    EXPECT_EQ(build_move_stack(kFrance, kParis, 0, 0, -1), 0) << "no lead unit";
    // The result is the entry the unit went into, not a count, so 0 means success.
    EXPECT_EQ(add_to_move_stack(3), 0);
    EXPECT_EQ(move_stack_left, kMoveStackNoAllowance);
    // The output is left untouched when no member sets a pace, so a caller has to give it a value
    // beforehand.
    int slowest = 77;
    EXPECT_EQ(stack_movement_left(slowest, 0), kMoveStackNoAllowance);
    EXPECT_EQ(slowest, 77) << "no member sets the pace";
}

struct FleetCase {
    int heavy, light, transports;
    int phase;
    bool taken;
};

void PrintTo(const FleetCase& c, std::ostream* os)
{
    print_fields(os, "heavy", c.heavy, "light", c.light, "transports", c.transports, "phase", c.phase);
}

class FightingShipsOnly : public MoveStacks, public ::testing::WithParamInterface<FleetCase> {};

// The fourth argument of build_move_stack, 1 here, asks for fighting ships only. Just one fleet
// stands in the box, so the count of 1 or 0 tells directly whether it was taken.
TEST_P(FightingShipsOnly, TakesOnlyWarshipsWithoutTransportsOutsideLandMovement)
{
    const FleetCase c = GetParam();
    in_phase(c.phase);
    COUNTER& fleet = place(s, 7, kFrance, kFleetClass, kChannel, 4);
    fleet.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = static_cast<std::int8_t>(c.heavy);
    fleet.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] = static_cast<std::int8_t>(c.light);
    fleet.factors[FACTOR_TRANSPORTS][COUNTER::factor_current] = static_cast<std::int8_t>(c.transports);
    EXPECT_EQ(build_move_stack(kFrance, kChannel, 4, 1, 7), c.taken ? 1 : 0);
}

// Heavy or light ships alone are enough, but a single transport rules the fleet out, even beside
// three heavy ships, and so does having no ships. In land movement the filter doesn't apply and
// four transports alone are taken.
INSTANTIATE_TEST_SUITE_P(Fleets, FightingShipsOnly,
                         ::testing::Values(FleetCase{2, 1, 0, PHASE_NAVAL_MOVE, true},
                                           FleetCase{0, 3, 0, PHASE_NAVAL_MOVE, true},
                                           FleetCase{0, 0, 4, PHASE_NAVAL_MOVE, false},
                                           FleetCase{3, 0, 1, PHASE_NAVAL_MOVE, false},
                                           FleetCase{0, 0, 0, PHASE_NAVAL_MOVE, false},
                                           FleetCase{0, 0, 4, PHASE_LAND_MOVE, true}));

TEST_F(MoveStacks, AddingIsRefusedForALeaderAndAFullStackAndTakesAUnitTwice)
{
    corps(1, kFrance, kParis, 0, 3);
    place(s, 6, kFrance, kLeaderClass, kParis, 0);
    EXPECT_EQ(add_to_move_stack(6), -1);
    // A refusal is -1, while 0 is a valid entry, so callers have to compare with -1 and not treat
    // the result as true or false.
    EXPECT_EQ(add_to_move_stack(550), -1);
    EXPECT_EQ(add_to_move_stack(1), 0);
    EXPECT_EQ(add_to_move_stack(1), 1) << "the same unit goes into a second entry";
    // Entries 0 and 1 are taken, so the loop fills the rest up to the last one. The same unit
    // serves for all of them because duplicates aren't filtered out.
    for (int i = 2; i < kMoveStackEntries; ++i) ASSERT_EQ(add_to_move_stack(1), i);
    EXPECT_EQ(add_to_move_stack(1), -1);
    EXPECT_EQ(move_stack_left, 3);
    clear_move_stack();
    EXPECT_EQ(move_stack[0], -1);
    EXPECT_EQ(move_stack_formed, 0);
    EXPECT_EQ(move_stack_left, kMoveStackNoAllowance);
}

TEST_F(MoveStacks, AResetRefillsTheMembersAndMarksThem)
{
    corps(1, kFrance, kParis, 0, 1);
    corps(2, kFrance, kParis, 0, 0);
    add_to_move_stack(1);
    add_to_move_stack(2);
    const ContextSnapshot before;
    int slowest = -1;
    // The refill comes before the minimum is taken: 1 and 0 both become 4, so the answer is 4 and
    // not 0. On a tie the first member is named as the slowest.
    EXPECT_EQ(stack_movement_left(slowest, 1), 4);
    EXPECT_EQ(slowest, 1);
    EXPECT_EQ(unit_info[2].movement_points, 4);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(MoveStacks, ThePathOfOneUnitIsCopiedToEveryMember)
{
    COUNTER& lead = corps(1, kFrance, kParis, 0, 3);
    corps(2, kFrance, kParis, 0, 3);
    add_to_move_stack(1);
    add_to_move_stack(2);
    // Three steps, then -1 to the end. All 36 entries are compared below, so anything left of the
    // member's old path behind the third step would be noticed.
    for (int i = 0; i < 36; ++i) {
        lead.move_path[i] = i < 3 ? kParis + i * 2 : -1;
        lead.move_slots[i] = i < 3 ? 0 : -1;
    }
    const ContextSnapshot before;
    copy_path_to_stack(1);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(unit_info[2].move_path[i], lead.move_path[i]);
        EXPECT_EQ(unit_info[2].move_slots[i], lead.move_slots[i]);
    }
    EXPECT_TRUE(before.unmarked_changes().empty());
}

struct OwnerCase {
    int nation;
    int lender;
    int owner;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { print_fields(os, "nation", c.nation, "lender", c.lender); }

class StackOwner : public MoveStacks, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(StackOwner, IsReadFromTheLastMember)
{
    const OwnerCase c = GetParam();
    // A Prussian corps goes in first, and no case expects Prussia as owner, so reading the first
    // member by mistake would fail every case.
    corps(1, kPrussia, kBerlin, 0, 3);
    corps(2, c.nation, kBerlin, 0, 3).lender = c.lender;
    add_to_move_stack(1);
    add_to_move_stack(2);
    int lender = 99;
    int nation = 99;
    EXPECT_EQ(move_stack_owner(lender, nation), c.owner);
    EXPECT_EQ(nation, c.owner);
    EXPECT_EQ(lender, c.lender);
}

// Bavaria's corps counts as France's because Bavaria is its free state, while Saxony answers for
// itself. A British corps with Prussia as lender still belongs to Britain, and the lender is given
// separately.
INSTANTIATE_TEST_SUITE_P(Owners, StackOwner,
                         ::testing::Values(OwnerCase{kFrance, -1, kFrance}, OwnerCase{kBavaria, -1, kFrance},
                                           OwnerCase{kSaxony, -1, kSaxony}, OwnerCase{kBritain, kPrussia, kBritain}));

TEST_F(MoveStacks, AnEmptyStackHasNoOwner)
{
    int lender = 5;
    int nation = 5;
    // Both outputs are overwritten with -1, unlike the slowest unit of stack_movement_left, which
    // keeps its old value when there is nothing to report.
    EXPECT_EQ(move_stack_owner(lender, nation), -1);
    EXPECT_EQ(lender, -1);
    EXPECT_EQ(nation, -1);
}

TEST_F(MoveStacks, TheLastAreaOfThePathBufferIsReadFromItsFirstTenEntries)
{
    EXPECT_EQ(path_last_area(), -1);
    path_buffer[0] = kParis;
    path_buffer[1] = kLorraine;
    // Entry 10 lies just past the ten that are read, so the answer stays Lorraine.
    path_buffer[10] = kMunich;
    EXPECT_EQ(path_last_area(), kLorraine);
    // Entries 2 to 8 are still empty, so the search can't stop at the first gap; it has to find
    // the last filled entry among the ten.
    path_buffer[9] = kBerlin;
    EXPECT_EQ(path_last_area(), kBerlin);
}

TEST_F(MoveStacks, TheStepOfTheUnitsAreaIsItsLastOccurrenceOnThePath)
{
    COUNTER& u = corps(1, kFrance, kLorraine, 0, 3);
    for (int& entry : u.move_path) entry = -1;
    EXPECT_EQ(path_step_of_area(1), -1);
    u.move_path[0] = kLorraine;
    u.move_path[1] = kParis;
    u.move_path[2] = kLorraine;
    // Lorraine stands at steps 0 and 2, and the later one counts, since that is where a unit that
    // came back is now.
    EXPECT_EQ(path_step_of_area(1), 2);
    EXPECT_EQ(path_step_of_area(-1), -1);
}

struct CompactCase {
    std::vector<int> path;
    std::vector<int> compacted;
    // The expected return value. In these cases it equals the number of repeats removed: six
    // entries cut to three give 3. It is 0 when nothing repeats, and also when the path is
    // replaced as a whole.
    int moves;
};

void PrintTo(const CompactCase& c, std::ostream* os) { print_fields(os, "path", c.path); }

class CompactPath : public MoveStacks, public ::testing::WithParamInterface<CompactCase> {};

// The unit stands in Munich. A path ending there loses its neighbouring repeats; one that ends
// elsewhere, or is empty, is replaced by the single entry Munich, so that the path always ends
// where the unit is.
TEST_P(CompactPath, DropsRepeatedAreasOrEmptiesAPathThatEndsElsewhere)
{
    const CompactCase& c = GetParam();
    COUNTER& u = corps(1, kFrance, kMunich, 0, 3);
    for (int i = 0; i < 36; ++i) {
        u.move_path[i] = i < static_cast<int>(c.path.size()) ? c.path[i] : -1;
        u.move_slots[i] = 9;
    }
    const ContextSnapshot before;
    EXPECT_EQ(compact_unit_path(1), c.moves);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(u.move_path[i], i < static_cast<int>(c.compacted.size()) ? c.compacted[i] : -1) << "entry " << i;
    EXPECT_TRUE(before.unmarked_changes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CompactPath,
    ::testing::Values(CompactCase{{kLorraine, kLorraine, kMunich}, {kLorraine, kMunich}, 1},
                      CompactCase{{kParis, kParis, kParis, kLorraine, kMunich, kMunich}, {kParis, kLorraine, kMunich}, 3},
                      CompactCase{{kParis, kLorraine, kMunich}, {kParis, kLorraine, kMunich}, 0},
                      CompactCase{{kParis, kLorraine}, {kMunich}, 0},  // does not end where the unit is
                      CompactCase{{}, {kMunich}, 0}));

TEST_F(MoveStacks, LeavingMoveModeClearsTheStackAndTheReachAndTellsTheMapWithoutTouchingItsSelection)
{
    corps(1, kFrance, kParis, 0, 3);
    unit_selected = 1;
    map_action_mode = 4;
    add_to_move_stack(1);
    // A leftover reach from the selected unit, which has to read as -1 after the mode is left.
    reach_table[kParis] = 3;
    MoveStepContext move;
    leave_move_mode(move);
    EXPECT_TRUE(move.map_end.leaves_move_mode);
    EXPECT_FALSE(move.map_end.deselects_unit);
    EXPECT_EQ(map_action_mode, 4) << "the map's twin leaves the mode";
    EXPECT_EQ(unit_selected, 1);
    EXPECT_EQ(move_stack[0], -1);
    EXPECT_EQ(move_stack_formed, 0);
    EXPECT_EQ(reach_of(kParis), -1);
}

// The two corps share Kent in different boxes, the French one in 2 and the British one in 0, and
// that is enough to mark the battle. Showing a reach is therefore no pure display call: it can
// change the area record.
TEST_F(MoveStacks, ShowingTheReachOfACorpsFacingEnemyCorpsMarksABattlePending)
{
    corps(1, kFrance, kKent, 2, 3);
    corps(2, kBritain, kKent, 0, 3);
    reach_table[kBerlin] = 2;
    const ContextSnapshot before;
    show_unit_reach(1);
    EXPECT_EQ(ainfo[kKent].battle_pending, 1);
    EXPECT_EQ(reach_of(kBerlin), -1) << "the reach of the unit before is cleared";
    // The unit's own area shows the points it has left, as nothing has been spent to get there.
    EXPECT_EQ(reach_of(kKent), 3);
    EXPECT_TRUE(before.unmarked_changes().empty());

    ainfo[kParis].battle_pending = 0;
    corps(3, kFrance, kParis, 0, 2);
    show_unit_reach(3);
    EXPECT_EQ(ainfo[kParis].battle_pending, 0);
    // For no unit the call returns before the old reach is cleared, so the 2 of unit 3 in Paris is
    // still there.
    show_unit_reach(-1);
    EXPECT_EQ(reach_of(kParis), 2) << "nothing for no unit";
}

TEST_F(MoveStacks, ConfirmingAFreeStateMakesItMutualAndReturnsTheProvinces)
{
    // Sets up both things to be repaired: Bavaria holds France's province, and its own side of the
    // relation is only neutral.
    province_info[kProvinceFrance].controller = kBavaria;
    nation_info[kBavaria].relation[kFrance] = RELATION_NEUTRAL;
    const ContextSnapshot before;
    confirm_free_state(kFrance, kBavaria);
    EXPECT_EQ(nation_info[kBavaria].relation[kFrance], RELATION_FREE_STATE);
    EXPECT_EQ(nation_info[kFrance].relation[kBavaria], RELATION_FREE_STATE);
    EXPECT_EQ(province_info[kProvinceFrance].controller, kFrance);
    EXPECT_EQ(province_info[kProvinceBavaria].controller, kBavaria);
    EXPECT_TRUE(before.unmarked_changes().empty());

    // Saxony holds the same province but is no free state of France, so neither the relation nor
    // the controller may change.
    province_info[kProvinceFrance].controller = kSaxony;
    confirm_free_state(kFrance, kSaxony);
    EXPECT_EQ(nation_info[kSaxony].relation[kFrance], RELATION_NEUTRAL) << "not a free state of France";
    EXPECT_EQ(province_info[kProvinceFrance].controller, kSaxony);
    // Nothing is read back after these two calls; they only have to return when given -1 or 100 as
    // a nation.
    confirm_free_state(-1, kSaxony);
    confirm_free_state(kFrance, 100);
}

}  // namespace
}  // namespace ardensk
