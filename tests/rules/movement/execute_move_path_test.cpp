/*
 * Plans a move on a small map, lets execute_move_path carry it out, and checks where the unit
 * ends, what it paid, which records are marked and what the player was asked. plan() fills the
 * shared path buffer, the unit's own path and the destination, and walk() passes that destination
 * on, so plan() has to run first. Answers to questions are queued in the seam before walk(),
 * because the questions come up during the move. The derived suites vary the movement points, the
 * answer about a depot and a blockade.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "ai/moves/unit_moves.h"
#include "model/areas/area_record.h"
#include "model/areas/path_buffer.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "rules/movement/execute_move_path.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_stacks.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The movers of the suite, and the map's move mode.
enum : int { kCorps = 1, kLeader = 2, kFleet = 5 };
constexpr int kMoveMode = 1;

// The small map of the queries, France to move in its land movement phase,
// a French corps in Paris with its four movement points.
class ExecuteMovePath : public ContextTest {
protected:
    ExecuteMovePath()
    {
        build(s);
        // The current phase is entry 0 of phase_defs, so a test changes phase by overwriting the
        // type of that entry alone.
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = kFrance;
        place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 5}});
        // Entering Lorraine costs one point, so the route Paris, Lorraine, Munich costs 1 + 2 = 3
        // and a corps with four points keeps one.
        ainfo[kMunich].move_cost = 2;
    }

    // Plans the unit's move along the areas as the map does: the route in
    // the path buffer and in the unit's planned path, its last area picked
    // as the destination, the unit selected in move mode.
    void plan(int unit, std::initializer_list<int> areas)
    {
        // The path buffer is shared, so areas of an earlier plan have to go before new ones are
        // appended.
        path_clear();
        // A failed ASSERT returns from plan() only. The calling test goes on, with the destination
        // and selection not yet set.
        for (int a : areas) ASSERT_GE(path_append(a), 0);
        clear_move_path(unit);
        // The count includes the area the unit starts from: Paris, Lorraine, Munich gives 3.
        ASSERT_EQ(unit_orders_from_path(unit), static_cast<int>(areas.size()));
        destination = path_last();
        Edit_Area = destination;
        unit_selected = unit;
        map_action_mode = kMoveMode;
    }

    // Carries out the planned move toward the destination.
    MovePathResult walk(int unit) { return execute_move_path(unit, destination, map_end); }

    // Whether the move's end leaves the map in its move mode.
    bool stays_in_move_mode() const { return !map_end.leaves_move_mode; }

    // Stays -1 until plan() has set it from the last area of the path buffer.
    int destination = -1;
    // What the move wants the map to do afterwards. The rule reports it here and leaves
    // map_action_mode as it is, so tests have to look at this member to learn whether move mode
    // ends.
    MoveMapEnd map_end;

    ScenarioBuilder s;
    // Supplies the queued answers and records the questions asked, so a test can also prove that
    // none came up.
    ScriptedSeam seam;
};

struct PlainMoveCase {
    const char* name;
    int points;            ///< movement points before the move
    int left;              ///< movement points after it
    bool still_in_move;    ///< the map stays in move mode
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// message, where it would otherwise dump the bytes of the struct.
void PrintTo(const PlainMoveCase& c, std::ostream* os) { *os << c.name; }

class PlainMove : public ExecuteMovePath, public ::testing::WithParamInterface<PlainMoveCase> {};

TEST_P(PlainMove, EndsWherePlannedWithItsMovementPaid)
{
    const PlainMoveCase& c = GetParam();
    COUNTER& corps = unit_info[kCorps];
    corps.movement_points = static_cast<std::int8_t>(c.points);
    plan(kCorps, {kParis, kLorraine, kMunich});

    walk(kCorps);

    EXPECT_EQ(corps.area, kMunich);
    EXPECT_EQ(corps.movement_points, c.left) << "one point into Lorraine, two into Munich";
    EXPECT_EQ(corps.moved_area, kMunich);
    EXPECT_EQ(corps.moved_slot, corps.slot);
    EXPECT_EQ(change_marks.changed_units[kCorps], 1);
    EXPECT_EQ(stays_in_move_mode(), c.still_in_move);
    EXPECT_EQ(map_action_mode, kMoveMode) << "the map's twin leaves the mode";
    EXPECT_TRUE(seam.questions.empty());
}

// The route costs 3. With 4 points 1 is left and the map stays in move mode; with 3 nothing is
// left and the mode ends. With 2 the corps still reaches Munich, and its points stop at 0 instead
// of going to -1.
INSTANTIATE_TEST_SUITE_P(Points, PlainMove,
                         ::testing::Values(PlainMoveCase{"PointsLeft", 4, 1, true},
                                           PlainMoveCase{"AllPointsUsed", 3, 0, false},
                                           PlainMoveCase{"NeverBelowZero", 2, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExecuteMovePath, APlainMoveMarksEveryRecordItChanges)
{
    COUNTER& leader = place(s, kLeader, kFrance, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    unit_info[kCorps].leader_link = kLeader;
    plan(kCorps, {kParis, kLorraine, kMunich});
    // Planning writes to the unit too. Clearing the marks here and taking the snapshot next makes
    // the comparison cover the walk alone.
    clear_change_marks();
    const ContextSnapshot snapshot;

    walk(kCorps);

    EXPECT_EQ(leader.area, kMunich) << "the leader goes along with the corps it commands";
    EXPECT_EQ(leader.moved_area, kMunich);
    EXPECT_TRUE(snapshot.unmarked_changes().empty()) << ::testing::PrintToString(snapshot.unmarked_changes());
}

TEST_F(ExecuteMovePath, MeetingAnUnprotectedEnemyLeaderCapturesItAndHaltsTheMover)
{
    // The leader stands alone in Lorraine, halfway along the route, so the capture comes from
    // passing through and not from arriving at the destination.
    COUNTER& general = place(s, 30, kBritain, kLeaderClass, kLorraine, AREALOC_FIELD_FIRST);
    plan(kCorps, {kParis, kLorraine, kMunich});

    walk(kCorps);

    const COUNTER& corps = unit_info[kCorps];
    EXPECT_EQ(general.area, -8) << "taken prisoner";
    // For a prisoner, slot holds a nation number instead of a box, so it can't be used as an index
    // into the area's boxes.
    EXPECT_EQ(general.slot, kFrance) << "held by the captor";
    EXPECT_EQ(corps.move_flag, 1) << "halted this phase";
    EXPECT_EQ(change_marks.changed_units[30], 1);
}

struct DepotCase {
    const char* name;
    int answer;
    int end_area;    ///< where the corps ends
    int left;        ///< its movement points after the move
    int supply;      ///< its supply state after the move
    bool in_move;    ///< the map stays in move mode
};

void PrintTo(const DepotCase& c, std::ostream* os) { *os << c.name; }

class DepotOnTheWay : public ExecuteMovePath, public ::testing::WithParamInterface<DepotCase> {};

TEST_P(DepotOnTheWay, IsDestroyedAndSuppliesTheMoverOnAYes)
{
    const DepotCase& c = GetParam();
    COUNTER& depot = place(s, 31, kBritain, kDepotClass, kLorraine, AREALOC_FIELD_FIRST);
    COUNTER& corps = unit_info[kCorps];
    // Five points make the two answers easy to tell apart: a yes drops them to 0 in Lorraine, a no
    // pays 1 + 2 and leaves 2 in Munich.
    corps.movement_points = 5;
    plan(kCorps, {kParis, kLorraine, kMunich});
    seam.answer(c.answer);

    walk(kCorps);

    EXPECT_EQ(depot.area, LOCATION_FORCE_POOL) << "destroyed either way";
    EXPECT_EQ(change_marks.changed_units[31], 1);
    ASSERT_EQ(seam.questions.size(), 1u);
    // Only this part of the text is compared, so the wording around it can change without breaking
    // the test.
    EXPECT_NE(seam.questions[0].text.find("Unprotected Great Britain Depot!"), std::string::npos);
    EXPECT_EQ(corps.area, c.end_area);
    EXPECT_EQ(corps.movement_points, c.left);
    EXPECT_EQ(corps.supply_state, c.supply);
    // The flag is set after both answers, even when the corps goes on to Munich and still has
    // points left.
    EXPECT_EQ(corps.move_flag, 1);
    EXPECT_EQ(stays_in_move_mode(), c.in_move);
}

INSTANTIATE_TEST_SUITE_P(Answers, DepotOnTheWay,
                         ::testing::Values(DepotCase{"YesStopsThereSupplied", ANSWER_YES, kLorraine, 0, 4, false},
                                           DepotCase{"NoMovesOn", ANSWER_NO, kMunich, 2, 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The corps still walks the whole route in a naval phase. What depends on the phase is the
// treatment of the depot it passes, which stays in place and raises no question.
TEST_F(ExecuteMovePath, DepotsAreLeftAloneOutsideTheLandMovementPhase)
{
    phase_defs[0].type = PHASE_NAVAL_MOVE;
    const COUNTER& depot = place(s, 31, kBritain, kDepotClass, kLorraine, AREALOC_FIELD_FIRST);
    plan(kCorps, {kParis, kLorraine, kMunich});

    walk(kCorps);

    EXPECT_EQ(depot.area, kLorraine);
    EXPECT_EQ(unit_info[kCorps].area, kMunich);
    EXPECT_TRUE(seam.questions.empty());
}

// A French fleet in Brest's port, a British squadron in the blockade box
// off it; the fleet is to sail into the Channel.
class BlockadedFleet : public ExecuteMovePath {
protected:
    // Runs after the base constructor and so replaces the land phase set there. The move is
    // planned here too, which leaves a test only the answer to queue and the walk to start.
    BlockadedFleet()
    {
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        place(s, kFleet, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 3}});
        place(s, 32, kBritain, kFleetClass, kBrest, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 4}});
        plan(kFleet, {kBrest, kChannel});
    }
};

TEST_F(BlockadedFleet, ANoToRunningTheBlockadeEndsTheMoveBeforeAnythingMoves)
{
    seam.answer(ANSWER_NO);
    // Read after planning, so the later comparison shows that the refused run cost nothing,
    // whatever number the fleet started with.
    const int points = unit_info[kFleet].movement_points;

    walk(kFleet);

    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_NE(seam.questions[0].text.find("Attempt To Run Blockade On Brest"), std::string::npos);
    const COUNTER& fleet = unit_info[kFleet];
    EXPECT_EQ(fleet.area, kBrest);
    EXPECT_EQ(fleet.slot, AREALOC_PORT);
    EXPECT_EQ(fleet.movement_points, points);
    EXPECT_EQ(unit_info[32].area, kBrest);
    EXPECT_EQ(ainfo[kBrest].battle_pending, 0);
    // A refused blockade run is no finished move, so the player keeps the fleet in move mode.
    EXPECT_TRUE(stays_in_move_mode());
}

TEST_F(BlockadedFleet, AYesFightsTheBlockadersOffThePortItLeaves)
{
    seam.answer(ANSWER_YES);

    walk(kFleet);

    ASSERT_EQ(seam.questions.size(), 1u);
    // The battle belongs to Brest, the port being left, and not to the Channel the fleet was
    // heading for.
    EXPECT_EQ(ainfo[kBrest].battle_pending, 1);
    EXPECT_EQ(change_marks.changed_areas[kBrest], 1);
    // This rules out the Channel only; it doesn't fix where the fleet ends.
    EXPECT_NE(unit_info[kFleet].area, kChannel) << "the fleet fights instead of sailing on";
}

TEST_F(ExecuteMovePath, AComputerPlayedNationsUnitGoesToItsOrderedDestination)
{
    player_info[kFrance].type = PLAYER_TYPE_EASY_AI;
    COUNTER& corps = unit_info[kCorps];
    corps.land_flag = 1;
    // For this order the field carries the destination area, which is handed to ai_move_unit
    // below. It differs from the planned Lorraine on purpose, so the final area shows which of the
    // two was followed.
    corps.intercept_mode = kMunich;
    plan(kCorps, {kParis, kLorraine});

    // For a computer player execute_move_path moves nothing and says so in its result. The caller
    // then has to make the move through ai_move_unit.
    ASSERT_EQ(walk(kCorps), MovePathResult::computer_moves);
    EXPECT_EQ(corps.area, kParis) << "the planned move is not the computer's";
    ai_move_unit(kFrance, kCorps, corps.intercept_mode);

    EXPECT_EQ(corps.area, kMunich) << "the computer's order, not the planned Lorraine";
    EXPECT_EQ(corps.movement_points, 1) << "one point into Lorraine, two into Munich";
    EXPECT_TRUE(stays_in_move_mode());
    EXPECT_TRUE(seam.questions.empty());
}

}  // namespace
}  // namespace ardensk
