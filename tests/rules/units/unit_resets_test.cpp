/*
 * Drives the unit deletion, reset and validation routines against a small map and reads back the
 * global tables they change. SetUp fills the nations, unit classes, areas and current phase; a
 * test then places counters through the scenario builder, spoils some fields, calls a routine and
 * checks the result. A unit's place is held twice, in the counter's own area and slot and in the
 * loc_units list of its box, and several tests turn on the two disagreeing. The builder's COUNTER
 * references point at the live records, so they show each change without a new lookup.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_resets.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kWarsaw = 76;

// The movement allowances set here are the numbers the turn-reset tests expect back, 6 for a fleet
// and 5 for a leader. The corps allowance of 4 that they also expect is not set in this fixture.
class UnitResets : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kWarsaw, "Warsaw", NATION_KIND_CREATABLE);
        add_french_classes(s);
        unit_classes[kFleetClass].movement = 6;
        unit_classes[kGarrisonClass].movement = 0;
        unit_classes[kLeaderClass].movement = 5;
        unit_classes[kDepotClass].movement = 0;
        // The last argument is the province. Paris is area 10 in province 3, so the links test can
        // tell which of the two a corps stored in home_area.
        s.land_area(10, "Paris", MAJOR_FRANCE, 3);
        s.land_area(11, "Munich", kBavaria, 7);
        s.sea_area(20, "Channel");
        set_phase_type(PHASE_LAND_MOVE);
    }

    // Rewrites entry 2 in place and makes it current, so a test can call it again halfway to go
    // from a land to a naval move phase.
    void set_phase_type(int type)
    {
        game_state.phase = 2;
        phase_defs[2].id = 2;
        phase_defs[2].type = type;
    }

    ScenarioBuilder s;
};

TEST_F(UnitResets, DeletingAPlacedGarrisonFreesItsSlotAndBoxEntry)
{
    COUNTER& g = s.unit(5, "Paris", MAJOR_FRANCE, kGarrisonClass, 10, AREALOC_CITY_FIRST);
    // Both links get real values first, so the -1 read afterwards is the work of the deletion and
    // not a default.
    g.leader_link = 9;
    g.cargo[0] = 12;
    delete_unit_counter(5);
    EXPECT_EQ(g.id, -1);
    EXPECT_STREQ(g.name, "5");
    EXPECT_EQ(g.leader_link, -1);
    EXPECT_EQ(g.cargo[0], -1);
    EXPECT_EQ(g.area, -1);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_FIRST][0], -1);
    EXPECT_EQ(g.nation, MAJOR_FRANCE) << "other fields stay";

    // A corps keeps its name when deleted; the garrison above had its name replaced by its slot
    // number, "5".
    COUNTER& corps = s.unit(6, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    delete_unit_counter(6);
    EXPECT_STREQ(corps.name, "I Corps");
}

TEST_F(UnitResets, FreeingTrailingSlotsKeepsEveryNamedUnit)
{
    // Every slot holds a named unit, though none is on the map, so the first call must free
    // nothing.
    for (int i = 0; i < kUnitCount; ++i) s.unit_off_map(i, "Corps", MAJOR_FRANCE, kCorpsClass, -1);
    free_trailing_unit_slots();
    EXPECT_EQ(unit_info.count_used(), kUnitCount);

    // A gap left by the editor, then more units, then junk without names.
    unit_info[100].id = -1;
    // Zeroing the record empties its name. Even slots then have id 0 and odd ones -1, so the
    // nameless tail is met both as used and as already free.
    for (int i = 300; i < kUnitCount; ++i) {
        std::memset(static_cast<void*>(&unit_info[i]), 0, sizeof(COUNTER));
        unit_info[i].id = i % 2 == 0 ? 0 : -1;
    }
    free_trailing_unit_slots();
    // Slots 0 to 299 are 300 records; less the gap at 100, that leaves 299 in use.
    EXPECT_EQ(unit_info.count_used(), 299);
    EXPECT_TRUE(unit_info.used(299));
    EXPECT_FALSE(unit_info.used(300));
    // Only the id of slot 100 was changed above, so the empty name shows that a free slot inside
    // the kept range is wiped as well.
    EXPECT_STREQ(unit_info[100].name, "");
    EXPECT_STREQ(unit_info[200].name, "Corps");
}

TEST_F(UnitResets, LinksResetRemembersWhereAPlacedUnitStands)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    COUNTER& fleet = s.unit(2, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    COUNTER& loose = s.unit_off_map(3, "Loose", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    for (COUNTER* u : {&corps, &fleet, &loose}) {
        u->leader_link = 7;
        u->cargo[3] = 8;
        u->attack_chit = 2;
        u->defense_chit = 1;
        // 99 is a marker that should survive only on the unit without a place. The corps in area
        // 10 gets its province 3, while the fleet in sea area 20 gets the area number itself.
        u->home_area = 99;
    }
    reset_all_unit_links();
    EXPECT_EQ(corps.home_area, 3) << "a corps remembers its province";
    EXPECT_EQ(fleet.home_area, 20);
    EXPECT_EQ(loose.home_area, 99);
    for (COUNTER* u : {&corps, &fleet, &loose}) {
        EXPECT_EQ(u->leader_link, -1);
        EXPECT_EQ(u->cargo[3], -1);
        EXPECT_EQ(u->attack_chit, 255);
        EXPECT_EQ(u->defense_chit, 255);
    }
}

TEST_F(UnitResets, TurnResetRefreshesTheNationsUnitsAndItsFreeStates)
{
    COUNTER& own = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    COUNTER& free_state = s.unit(2, "Warsaw Corps", kWarsaw, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    // Shares the area with the French corps, so a reset that chose units by place instead of
    // nation would show up here.
    COUNTER& foreign = s.unit(3, "British Corps", MAJOR_GREAT_BRITAIN, kCorpsClass, 10, AREALOC_FIELD_OPPOSING);
    COUNTER& fleet = s.unit(4, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    // The relation is read from Warsaw's entry toward France, and it is what brings a counter of
    // another nation into the French reset.
    nation_info[kWarsaw].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    for (COUNTER* u : {&own, &free_state, &foreign, &fleet}) {
        u->movement_points = 0;
        u->forage_status = 1;
        u->supply_state = 2;
        u->move_flag = 1;
        u->start_area = u->moved_area = 99;
        // Two stale steps: entry 0 must be overwritten with the present area, and entry 5 must be
        // cleared to -1 so no old path is left behind the new start.
        u->move_path[0] = 77;
        u->move_path[5] = 78;
    }
    reset_units_for_turn(MAJOR_FRANCE);

    for (COUNTER* u : {&own, &free_state}) {
        EXPECT_EQ(u->movement_points, 4) << u->name;
        EXPECT_EQ(u->forage_status, 0);
        EXPECT_EQ(u->supply_state, 0);
        EXPECT_EQ(u->move_flag, 0);
        EXPECT_EQ(u->start_area, 10);
        EXPECT_EQ(u->moved_area, 10);
        EXPECT_EQ(u->start_slot, AREALOC_FIELD_FIRST);
        EXPECT_EQ(u->moved_slot, AREALOC_FIELD_FIRST);
        EXPECT_EQ(u->move_path[0], 10);
        EXPECT_EQ(u->move_slots[0], AREALOC_FIELD_FIRST);
        EXPECT_EQ(u->move_path[5], -1);
    }
    EXPECT_EQ(foreign.movement_points, 0);
    EXPECT_EQ(foreign.move_flag, 1);
    EXPECT_EQ(fleet.movement_points, 0) << "fleets wait for a naval move phase";
    EXPECT_EQ(fleet.move_flag, 1);

    // Nothing but the phase type changes before the second call, so the fleet's refill from 0 to 6
    // is due to the naval phase alone.
    set_phase_type(PHASE_NAVAL_MOVE);
    reset_units_for_turn(MAJOR_FRANCE);
    EXPECT_EQ(fleet.movement_points, 6);
    EXPECT_EQ(fleet.move_flag, 0);
    EXPECT_EQ(fleet.move_path[0], 20);
}

TEST_F(UnitResets, AUnitThatKeepsItsPointsIsNotRefilledButLosesTheFlag)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    corps.movement_points = 1;
    // Flag 2 is what holds the single point, not the count being above 0: the Bavarian corps in
    // the next test goes from 4 to 6 and back over repeated calls. The reset clears the flag, so
    // the hold is used up by this call.
    corps.move_flag = 2;
    reset_units_for_turn(MAJOR_FRANCE);
    EXPECT_EQ(corps.movement_points, 1);
    EXPECT_EQ(corps.move_flag, 0);
}

TEST_F(UnitResets, AMinorsCorpsMovesFurtherWhileItsPatronControlsIt)
{
    NATION& bavaria = nation_info[kBavaria];
    // A patron and a bonus are not enough by themselves. Until the relation toward France is set
    // below, the corps stays at its class allowance of 4; afterwards it gets 4 + 2 = 6.
    bavaria.patron_major = MAJOR_FRANCE;
    bavaria.patron_move_bonus = 2;
    COUNTER& corps = s.unit(1, "Bavarian Corps", kBavaria, kCorpsClass, 11, AREALOC_FIELD_FIRST);
    COUNTER& leader = s.unit(2, "Wrede", kBavaria, kLeaderClass, 11, AREALOC_FIELD_FIRST);

    reset_units_for_turn(kBavaria);
    EXPECT_EQ(corps.movement_points, 4) << "not controlled by France";

    bavaria.relation[MAJOR_FRANCE] = RELATION_FREE_STATE;  // France's free state
    reset_units_for_turn(kBavaria);
    EXPECT_EQ(corps.movement_points, 6);
    EXPECT_EQ(leader.movement_points, 5) << "only corps get the bonus";

    // A negative bonus counts as none: the corps returns to 4 and does not drop to 3.
    bavaria.patron_move_bonus = -1;
    reset_units_for_turn(kBavaria);
    EXPECT_EQ(corps.movement_points, 4);
}

TEST_F(UnitResets, UnplacingEveryUnitLeavesTheBoxListsAlone)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, AREALOC_FIELD_FIRST);
    COUNTER& leader = s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, AREALOC_FIELD_FIRST);
    corps.leader_link = 2;
    reset_unit_locations();
    EXPECT_EQ(corps.area, -1);
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(leader.area, -1);
    // A leader's link is not cleared to -1 like the corps' link but set to the commanding value.
    EXPECT_EQ(leader.leader_link, kLeaderLinkCommanding);
    // The box still lists unit 1 although its area is now -1, so the lists have to be cleared
    // separately before the two records agree again.
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_FIRST][0], 1);
}

TEST_F(UnitResets, NormalizingKeepsCurrentFactorsWithinZeroAndTheMaximum)
{
    COUNTER& corps = s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    // The maximum comes before the current value: 9 of 6 is cut to 6, -2 of 4 is raised to 0, and
    // 2 of 3 stays.
    set_factor(corps, FACTOR_INFANTRY, 6, 9);
    set_factor(corps, FACTOR_CAVALRY, 4, -2);
    set_factor(corps, FACTOR_ARTILLERY, 3, 2);
    COUNTER& freed = s.unit_off_map(2, "Freed", MAJOR_FRANCE, kCorpsClass, -1);
    set_factor(freed, FACTOR_INFANTRY, 1, 9);
    freed.id = -1;
    normalize_unit_factors();
    EXPECT_EQ(current(1, FACTOR_INFANTRY), 6);
    EXPECT_EQ(current(1, FACTOR_CAVALRY), 0);
    EXPECT_EQ(current(1, FACTOR_ARTILLERY), 2);
    EXPECT_EQ(current(2, FACTOR_INFANTRY), 9) << "free slots are left alone";
}

TEST_F(UnitResets, ValidationMovesFieldGarrisonsIntoTheirCity)
{
    std::strcpy(ainfo[10].city_name, "Paris");
    COUNTER& g = s.unit(1, "Paris", MAJOR_FRANCE, kGarrisonClass, 10, AREALOC_FIELD_OPPOSING);
    // The move must show in the counter's slot and in both box lists, and unit 1 must be marked as
    // changed.
    validate_units();
    EXPECT_EQ(g.area, 10);
    EXPECT_EQ(g.slot, AREALOC_CITY_FIRST);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_FIRST][0], 1);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_OPPOSING][0], -1);
    EXPECT_EQ(change_marks.changed_units[1], 1);
}

TEST_F(UnitResets, ValidationRelistsPlacedUnitsMissingFromTheirBox)
{
    ScriptedSeam seam;
    // The builder writes area 10 into the record without listing the unit in a box, which is the
    // mismatch validation has to mend.
    COUNTER& corps = s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10);
    corps.slot = AREALOC_FIELD_FIRST;
    COUNTER& lost = s.unit_off_map(2, "II Corps", MAJOR_FRANCE, kCorpsClass, 10);
    lost.slot = 9;  // a land area has no box 9
    validate_units();
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_FIRST][0], 1);
    EXPECT_EQ(seam.count_messages("ERROR, Could Not Validate Unit 2"), 1);
    // One message in total means that corps 1 was relisted without a report.
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(lost.area, 10);
}

TEST_F(UnitResets, ValidationGivesUnitsOffTheMapTheirListedPlaceBack)
{
    COUNTER& listed = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 11, AREALOC_FIELD_OPPOSING);
    // Overwriting the area after placing leaves the box list as the only record of where the unit
    // stood.
    listed.area = LOCATION_FORCE_POOL;
    listed.slot = -5;
    COUNTER& carried = s.unit(2, "II Corps", MAJOR_FRANCE, kCorpsClass, 11, AREALOC_FIELD_OPPOSING);
    // This unit is still listed in area 11 too, but being aboard outranks the list.
    carried.area = LOCATION_ABOARD;
    carried.carrier = 4;
    carried.slot = 4;
    COUNTER& unlisted = s.unit_off_map(3, "III Corps", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    validate_units();
    EXPECT_EQ(listed.area, 11);
    EXPECT_EQ(listed.slot, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(carried.area, LOCATION_ABOARD) << "a unit aboard its carrier stays aboard";
    EXPECT_EQ(unlisted.area, LOCATION_FORCE_POOL);
}

}  // namespace
}  // namespace ardensk
