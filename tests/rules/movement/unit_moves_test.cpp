/*
 * Checks how single units, leaders and whole boxes change place, and how restacking and path
 * clearing tidy the records afterwards. Each test puts units into areas 10 and 11, makes its calls
 * and reads the result back from the globals. A unit's position is kept twice, in its own area and
 * slot and in the box lists of the area record, so several tests look at both. A return value of 1
 * does not prove that something moved, which is why the position is checked beside it.
 */
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/unit_moves.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using UnitMoves = PlacementScenario;

TEST_F(UnitMoves, MovingACorpsTakesItsLeaderAlong)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, 0);
    // The link from corps 1 to unit 2 is what takes the leader along; standing in the same box is
    // not enough, as the box move further down shows.
    corps.leader_link = 2;
    corps.supply_state = 1;
    EXPECT_EQ(move_unit(1, 11, 2), 1);
    EXPECT_EQ(corps.area, 11);
    EXPECT_EQ(unit_info[2].area, 11);
    EXPECT_EQ(corps.slot, AREALOC_FIELD_FIRST) << "on own ground without enemies";
    EXPECT_EQ(unit_info[2].slot, corps.slot);
    // Box 0 held both units, so -1 in its first place shows that the leader left the list as well
    // as the corps.
    EXPECT_EQ(ainfo[10].loc_units[0][0], -1);
    EXPECT_EQ(change_marks.changed_units[1], 1);
    EXPECT_EQ(change_marks.changed_units[2], 1);
    EXPECT_EQ(corps.supply_state, 1);

    // For a move off the map the pool constant stands for both area and box. Supply is reset to 0
    // here, while the move from area 10 to 11 kept it at 1.
    EXPECT_EQ(move_unit(1, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL), 1);
    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(corps.supply_state, 0);
    EXPECT_EQ(unit_info[2].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(ainfo[11].loc_units[2][0], -1);
}

TEST_F(UnitMoves, LeadersAreNotMovedAndRefusedMovesFail)
{
    s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, 0);
    // A leader given to move_unit is passed over with a 1, without a move or a change mark; the 0
    // below is for unit 550, which this test never sets up.
    EXPECT_EQ(move_unit(2, 11, 0), 1);
    EXPECT_EQ(unit_info[2].area, 10);
    EXPECT_EQ(change_marks.changed_units[2], 0);

    s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    EXPECT_EQ(move_unit(550, 11, 0), 0);
}

TEST_F(UnitMoves, ARefusedMoveKeepsTheUnitAndItsLeaderWhereTheyStood)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_OPPOSING);
    COUNTER& leader = s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, AREALOC_FIELD_OPPOSING);
    // Command is recorded on both sides: the corps holds the leader's number, the leader a
    // negative mark of its own. When the leader later moves alone, both must fall back to -1.
    corps.leader_link = 2;
    leader.leader_link = -128;
    EXPECT_EQ(move_unit(1, 20, AREALOC_FIELD_FIRST), 0) << "a corps has no box at sea";
    EXPECT_EQ(corps.area, 10);
    EXPECT_EQ(corps.slot, AREALOC_FIELD_OPPOSING);
    // The order within the box survives the refusal too: corps first, leader second.
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_OPPOSING][0], 1);
    EXPECT_EQ(leader.area, 10);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_OPPOSING][1], 2);

    // The leader alone refused at sea stays too, and still commands.
    EXPECT_EQ(move_leader(2, 20, AREALOC_FIELD_FIRST), 0);
    EXPECT_EQ(leader.area, 10);
    EXPECT_EQ(corps.leader_link, 2);
    // Moved on its own it no longer commands.
    EXPECT_EQ(move_leader(2, 11, AREALOC_FIELD_FIRST), 1);
    EXPECT_EQ(leader.area, 11);
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(leader.leader_link, -1);
    EXPECT_EQ(move_leader(1, 11, 0), 1) << "a corps is not a leader";
    EXPECT_EQ(corps.area, 10);
}

TEST_F(UnitMoves, EverythingOfANationLeavesABoxButLeadersAndFieldShyGarrisons)
{
    s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_CITY_FIRST);
    s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, AREALOC_CITY_FIRST);
    s.unit(3, "Paris", MAJOR_FRANCE, kGarrisonClass, 10, AREALOC_CITY_FIRST);
    s.unit(4, "Bavarian Corps", kBavaria, kCorpsClass, 10, AREALOC_CITY_FIRST);
    EXPECT_EQ(move_units_between(MAJOR_FRANCE, 10, AREALOC_CITY_FIRST, 11, AREALOC_FIELD_FIRST), 1);
    EXPECT_EQ(unit_info[1].area, 11);
    EXPECT_EQ(unit_info[2].area, 10);
    EXPECT_EQ(unit_info[3].area, 10);
    EXPECT_EQ(unit_info[4].area, 10);
    // With -1 for the nation the filter is off, so the Bavarian corps that the French call left
    // behind now goes too.
    EXPECT_EQ(move_units_between(-1, 10, AREALOC_CITY_FIRST, 11, AREALOC_FIELD_FIRST), 1);
    EXPECT_EQ(unit_info[4].area, 11);
}

TEST_F(UnitMoves, RestackingPutsTheCurrentNationsUnitsIntoTheirBoxes)
{
    game_state.current_nation = MAJOR_FRANCE;
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_OPPOSING);
    COUNTER& leader = s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, AREALOC_FIELD_OPPOSING);
    COUNTER& lost = s.unit(3, "II Corps", MAJOR_FRANCE, kCorpsClass, 11, AREALOC_FIELD_FIRST);
    // Written straight into the unit, so area 11's box list still holds it. Restacking trusts the
    // list and sets the unit's area back to 11.
    lost.area = LOCATION_FORCE_POOL;
    restack_all_units();
    EXPECT_EQ(corps.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(leader.slot, AREALOC_FIELD_OPPOSING) << "leaders stay";
    EXPECT_EQ(lost.area, 11);
    EXPECT_EQ(lost.slot, AREALOC_FIELD_FIRST);
}

TEST_F(UnitMoves, ClearingThePathKeepsOnlyWhereTheUnitStands)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, 2);
    // Fills all 36 steps with a stale area, so that an entry the clearing missed would show. Entry
    // 0 must become the present place, area 10 and box 2, and the rest -1.
    for (int i = 0; i < 36; ++i) corps.move_path[i] = 5;
    clear_move_path(1);
    EXPECT_EQ(corps.move_path[0], 10);
    EXPECT_EQ(corps.move_slots[0], 2);
    EXPECT_EQ(corps.move_path[1], -1);
    EXPECT_EQ(corps.move_path[35], -1);
    EXPECT_EQ(corps.move_slots[35], -1);
}

}  // namespace
}  // namespace ardensk
