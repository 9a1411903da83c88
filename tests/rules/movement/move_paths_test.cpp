// The step checks, move steps and undo of a unit's move, on a row of French
// areas 0..3 with a sea area 20 off the port of area 3 and Prussia's area 4.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include <cstdio>

#include "model/store/change_marks.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "rules/movement/move_checks.h"
#include "rules/movement/move_paths.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/context_snapshot.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Areas 0 to 3 form a chain of plain borders. Area 3 also touches Prussia's area 4 and, through
// its port, sea 20, with sea 21 beyond that. A unit in area 3 can therefore be tested against
// friendly, foreign and sea neighbours at once.
class MovePaths : public ContextTest {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        for (int a : {0, 1, 2, 3}) s.land_area(a, "France", MAJOR_FRANCE, 0);
        s.land_area(4, "Brandenburg", MAJOR_PRUSSIA, 1);
        s.sea_area(20, "Channel");
        // The weather zone matters to the winter test alone, which expects fleets to be kept out
        // of this sea.
        s.sea_area(21, "Skagerrak").weather_zone = WEATHER_ZONE_1;
        ainfo[3].port = PORT_SMALL;
        s.connect(0, 1, BORDER_PLAIN).connect(1, 2, BORDER_PLAIN).connect(2, 3, BORDER_PLAIN);
        s.connect(3, 4, BORDER_PLAIN).connect(3, 20, BORDER_PORT_LINK).connect(20, 21, BORDER_PLAIN);
        phase_defs[0].id = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.phase = 0;
        // A month outside winter, so the northern rule stays out of the way until a test sets
        // month 0.
        game_state.month = 5;
    }

    // Builds a corps that counts as unmoved: its start, its last moved position and its path all
    // name the area it stands in. The full allowance is 4, while points is what remains of it, so
    // a test can see a refill as a return to 4.
    COUNTER& corps(int id, int area, int points)
    {
        COUNTER& u = s.unit(id, "Corps", MAJOR_FRANCE, kCorpsClass, area, AREALOC_FIELD_FIRST);
        u.land_flag = 1;
        u.movement = 4;
        u.movement_points = static_cast<std::int8_t>(points);
        u.start_area = area;
        u.start_slot = AREALOC_FIELD_FIRST;
        u.moved_area = area;
        u.moved_slot = AREALOC_FIELD_FIRST;
        clear_move_path(id);
        return u;
    }

    // Sets no start position and clears no path, so such a fleet suits the step checks but not a
    // test of undo. Its current heavy ships make it a warship.
    COUNTER& fleet(int id, int area, int box)
    {
        COUNTER& u = s.unit(id, "Fleet", MAJOR_FRANCE, kFleetClass, area, box);
        u.naval_flag = 1;
        u.movement_points = 1;
        u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 2;
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(MovePaths, StepChecksGiveTheReasonOfARefusal)
{
    corps(1, 1, 2);
    EXPECT_EQ(check_move_into_area(2, 1), kStepAllowed);
    EXPECT_EQ(check_move_into_area(3, 1), kStepNotAdjacent);
    // A number that belongs to no area of this map gets the same answer as an area too far away.
    EXPECT_EQ(check_move_into_area(850, 1), kStepNotAdjacent);
    ainfo[2].move_cost = 3;
    EXPECT_EQ(check_move_into_area(2, 1), kStepNoMovement) << "2 points left, a step of 3";
    corps(2, 3, 4);
    EXPECT_EQ(check_move_into_area(20, 2), kStepWrongKind) << "a corps into the sea";
    EXPECT_EQ(check_move_into_area(4, 2), kStepNoEntry) << "a neutral's land";
    // War alone turns the refusal of this same step into permission.
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    EXPECT_EQ(check_move_into_area(4, 2), kStepAllowed) << "an enemy's land";
    // Area 2 still costs 3, which this corps can pay from its 4 points, so the refusal below comes
    // from the enemy in the opposing box, even for a step back onto French land.
    s.unit(9, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 3, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(check_move_into_area(2, 2), kStepBlocked) << "an enemy faces it";
}

TEST_F(MovePaths, AFullBoxRefusesTheStep)
{
    COUNTER& u = corps(1, 1, 2);
    // A box holds 30 units. With 29 inside, the corps alone fits as the thirtieth, but a corps
    // with a leader needs two places and would make 31.
    for (int i = 0; i < 29; ++i) s.unit(100 + i, "Corps", MAJOR_FRANCE, kCorpsClass, 2, AREALOC_FIELD_FIRST);
    EXPECT_EQ(check_move_into_area(2, 1), kStepAllowed);
    // No unit 50 is placed in this test; a link other than -1 is enough to claim the second place.
    u.leader_link = 50;
    EXPECT_EQ(check_move_into_area(2, 1), kStepBoxFull) << "29 units and its leader";
    u.leader_link = -1;
    s.unit(129, "Corps", MAJOR_FRANCE, kCorpsClass, 2, AREALOC_FIELD_FIRST);
    EXPECT_EQ(check_move_into_area(2, 1), kStepBoxFull);
}

TEST_F(MovePaths, FleetsPayOneAStepAndAvoidTheNorthInWinter)
{
    fleet(1, 20, AREALOC_PORT);
    // The fleet has a single point and the step is still allowed, so an area's move cost does not
    // count for fleets.
    ainfo[21].move_cost = 3;
    EXPECT_EQ(check_move_into_area(21, 1), kStepAllowed);
    game_state.month = 0;
    EXPECT_EQ(check_move_into_area(21, 1), kStepNorthernWinter);
}

TEST_F(MovePaths, AWarshipMaySailAtOnceIntoAPortWhereAnEnemyFleetLies)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    COUNTER& f = fleet(1, 20, AREALOC_PORT);
    // Without points the fleet can't pay even the one point of a step. The enemy fleet in the port
    // is what lets it in.
    f.movement_points = 0;
    s.unit(9, "Prussian Fleet", MAJOR_PRUSSIA, kFleetClass, 3, AREALOC_PORT);
    EXPECT_EQ(check_move_into_area(3, 1), kStepAllowed);
}

TEST_F(MovePaths, AStepMovesTheUnitAndItsLeaderAndPaysTheCost)
{
    COUNTER& u = corps(1, 0, 4);
    COUNTER& leader = s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 0, AREALOC_FIELD_FIRST);
    u.leader_link = 2;
    leader.leader_link = -128;
    // The leader keeps a path of its own, which gets the same steps as the corps, so it too has to
    // begin with just the starting area.
    clear_move_path(2);
    ContextSnapshot before;
    // A step that succeeds returns -1; other values, such as 68 or 1 in the tests below, give the
    // reason it was refused.
    EXPECT_EQ(move_unit_step(1, 1, AREALOC_FIELD_FIRST), -1);
    EXPECT_EQ(u.area, 1);
    EXPECT_EQ(u.movement_points, 3);
    EXPECT_EQ(u.move_path[1], 1);
    EXPECT_EQ(u.move_slots[1], u.slot);
    EXPECT_EQ(u.moved_area, 1);
    // The length counts the starting area: 0 and 1 make two entries after one step.
    EXPECT_EQ(get_path_length(1), 2);
    EXPECT_EQ(leader.area, 1);
    EXPECT_EQ(leader.move_path[1], 1);
    EXPECT_EQ(ainfo[0].loc_units[AREALOC_FIELD_FIRST][0], -1);
    EXPECT_TRUE(before.unmarked_changes().empty());

    // Undo puts both back and refills the paid movement.
    EXPECT_EQ(move_unit_step(1, 2, AREALOC_FIELD_FIRST), -1);
    // Undo goes back to the start of the move, not one step: from area 2 straight to area 0, with
    // the points back from 2 to 4 and the path cut to its first entry.
    undo_unit_move(1);
    EXPECT_EQ(u.area, 0);
    EXPECT_EQ(u.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(u.movement_points, 4);
    EXPECT_EQ(get_path_length(1), 1);
    EXPECT_EQ(u.move_path[0], 0);
    EXPECT_EQ(u.moved_area, 0);
    EXPECT_EQ(leader.area, 0);
    EXPECT_EQ(leader.moved_area, 0);
    EXPECT_EQ(ainfo[2].loc_units[AREALOC_FIELD_FIRST][0], -1);
    EXPECT_EQ(ainfo[0].loc_units[AREALOC_FIELD_FIRST][0], 1);
}

TEST_F(MovePaths, ARefusedStepLeavesTheUnitAndItsPath)
{
    COUNTER& u = corps(1, 3, 4);
    EXPECT_EQ(move_unit_step(1, 20, AREALOC_FIELD_FIRST), 68) << "a corps has no box at sea";
    EXPECT_EQ(u.area, 3);
    EXPECT_EQ(u.slot, AREALOC_FIELD_FIRST);
    // The box table is checked as well as the counter, because a unit taken out of its box before
    // the refusal would be missing here.
    EXPECT_EQ(ainfo[3].loc_units[AREALOC_FIELD_FIRST][0], 1);
    EXPECT_EQ(get_path_length(1), 1);
    EXPECT_EQ(u.movement_points, 4);
}

TEST_F(MovePaths, AFullPathIsRefusedWithAMessage)
{
    ScriptedSeam seam;
    COUNTER& u = corps(1, 0, 4);
    // With every entry filled there is no -1 left to end the path, so its length is the full
    // kMovePathSteps and another step has no place to go.
    for (int i = 0; i < kMovePathSteps; ++i) u.move_path[i] = 0;
    EXPECT_EQ(move_unit_step(1, 1, AREALOC_FIELD_FIRST), 1);
    EXPECT_EQ(u.area, 0);
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(get_path_length(1), kMovePathSteps);
}

TEST_F(MovePaths, UndoingAUnitThatHasNotMovedDoesNothing)
{
    // The corps has 2 of its 4 points. An undo that refilled them without a move to take back
    // would show up here.
    COUNTER& u = corps(1, 0, 2);
    ContextSnapshot before;
    undo_unit_move(1);
    set_move_to_start(1);
    EXPECT_EQ(u.area, 0);
    EXPECT_EQ(u.movement_points, 2);
    EXPECT_EQ(change_marks.changed_units[1], 0);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(MovePaths, TheMonthEndResetsEveryPath)
{
    COUNTER& u = corps(1, 0, 1);
    // Gives the path a second entry, so the length of 1 after the reset proves that it was cut
    // back.
    u.move_path[1] = 1;
    u.order_target = 7;
    std::snprintf(ainfo[2].note, sizeof ainfo[2].note, "%s", "held");
    reset_all_move_paths();
    EXPECT_EQ(u.movement_points, 4);
    EXPECT_EQ(get_path_length(1), 1);
    EXPECT_EQ(u.order_target, -1);
    EXPECT_STREQ(ainfo[2].note, "");
    // Clearing the note changes the area record, so the area needs its mark just as a unit would.
    EXPECT_EQ(change_marks.changed_areas[2], 1);
}

TEST_F(MovePaths, ALeaderOnItsOwnIsNotLostByAReturnToTheStart)
{
    ScriptedSeam seam;
    COUNTER& leader = s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 1, AREALOC_FIELD_FIRST);
    leader.start_area = 0;
    leader.start_slot = AREALOC_FIELD_FIRST;
    leader.moved_area = 1;
    leader.moved_slot = AREALOC_FIELD_FIRST;
    // The leader has no corps to travel with. The return is reported in a message and not carried
    // out, and the leader stays listed in area 1 although its start was area 0.
    set_move_to_start(2);
    EXPECT_EQ(seam.count_messages("ENDAREA=1 ENDLOC=0 UNUM=2"), 1);
    EXPECT_EQ(leader.area, 1);
    EXPECT_EQ(ainfo[1].loc_units[AREALOC_FIELD_FIRST][0], 2);
}

}  // namespace
}  // namespace ardensk
