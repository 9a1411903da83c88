// The lists of marked nations and units that the dialogs fill.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_marks.h"
#include "rules/units/unit_marks.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The functions under test write their answers into the global arrays unit_marks and nation_marks,
// and some take their input from globals such as unit_selected and Edit_Area. Tests therefore set
// those globals first, often plant an old mark to tell a cleared entry from an untouched one, then
// call and read the arrays. The last two tests go the other way, from marks or relations into
// nation records, and use a snapshot to check that changes are marked.
class MarkLists : public ContextTest {
protected:
    void SetUp() override { build(s); }

    // Places a corps with movement left, the land flag set and no battle, so that a test's own
    // variation decides whether it is marked. The counter is returned by reference, which lets a
    // caller go on to set its lender.
    COUNTER& mobile(int id, int nation, int area, int box, int infantry)
    {
        COUNTER& u = place(s, id, nation, kCorpsClass, area, box, {{FACTOR_INFANTRY, infantry}});
        u.movement = 4;
        u.land_flag = 1;
        u.battle_state = 0;  // not engaged in a battle
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(MarkLists, LoadableUnitsAreThoseAFleetCouldTakeAboard)
{
    place(s, 25, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
    // The marking call receives only a nation and an area, so the fleet to be loaded has to be
    // selected beforehand. Its transport factor of 4 takes the corps of 1 infantry but not the one
    // of 40.
    unit_selected = 25;
    mobile(30, kBritain, kKent, AREALOC_FIELD_FIRST, 1);
    mobile(31, kBritain, kKent, AREALOC_FIELD_FIRST, 40);
    mobile(32, kPrussia, kKent, AREALOC_FIELD_FIRST, 1);
    mobile(33, kBritain, kLondon, AREALOC_FIELD_FIRST, 1);
    place(s, 34, kBritain, kGarrisonClass, kKent, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 1}}).land_flag = 1;
    clear_unit_marks();
    // The planted marks separate two outcomes: unit 31 goes from 7 to 0 because Kent is processed,
    // while unit 33 keeps its 1 because London has no port and is left alone.
    unit_marks[33] = 1;
    unit_marks[31] = 7;
    mark_loadable_units(kBritain, kKent);
    mark_loadable_units(kBritain, kLondon);
    EXPECT_EQ(unit_marks[30], 1) << "a small corps";
    EXPECT_EQ(unit_marks[31], 0) << "one too big for the fleet";
    EXPECT_EQ(unit_marks[32], 0) << "a Prussian corps at peace";
    EXPECT_EQ(unit_marks[33], 1) << "no port: the mark stays as it was";
    EXPECT_EQ(unit_marks[34], 0) << "a garrison";
}

TEST_F(MarkLists, AFriendlyUnitLentByANationAtPeaceWithTheEnemyIsUnmarked)
{
    struct Case {
        const char* what;
        int holder;
        int lender;
        int lender_to_enemy;
        int expected;
    };
    // The last two rows have the same lender at peace with France and differ in the holder. The
    // British unit loses its mark, while the one held by Saxony, here a creatable free state of
    // Britain, keeps it.
    const Case cases[] = {
        {"unlent", kBritain, -1, RELATION_NEUTRAL, 1},
        {"lent by a nation at war with the enemy", kBritain, kPrussia, RELATION_WAR, 1},
        {"lent by a nation at peace with it", kBritain, kPrussia, RELATION_NEUTRAL, 0},
        {"the same in a creatable state's army", kSaxony, kPrussia, RELATION_NEUTRAL, 1},
    };
    for (const Case& c : cases) {
        // Each case writes a lender and a relation, so the scenario is built again to keep them
        // out of the next case.
        build(s);
        nation_info[kSaxony].kind = NATION_KIND_CREATABLE;
        nation_info[kSaxony].relation[kBritain] = RELATION_FREE_STATE;
        mobile(30, c.holder, kKent, AREALOC_FIELD_FIRST, 2).lender = c.lender;
        // An unlent unit has lender -1, which must not be used as an index into nation_info.
        if (c.lender != -1) nation_info[c.lender].relation[kFrance] = static_cast<std::int8_t>(c.lender_to_enemy);
        clear_unit_marks();
        mark_friendly_units_at(kBritain, kKent, 0, kFrance, 1);
        EXPECT_EQ(unit_marks[30], c.expected) << c.what;
    }
    clear_unit_marks();
    // Unit 30 was marked by the last case with the same nation, area and enemy, so only the final
    // argument can account for the 0.
    mark_friendly_units_at(kBritain, kKent, 0, kFrance, 0);
    EXPECT_EQ(unit_marks[30], 0) << "a count of 0 marks nothing";
}

TEST_F(MarkLists, TheSelectedUnitsAndTheGarrisonToBeCreated)
{
    struct Case {
        int area;
        int arg1;
        int arg2;
        int marked;
        int mark;
    };
    // With both arguments -1, slot 0 receives the mark 2, while a unit named by either argument
    // receives 1. In the second row unit 30 is marked although it stands in Kent and Edit_Area is
    // London.
    const Case cases[] = {
        {kLondon, -1, -1, 0, 2},  // the first free slot: the garrison to be created
        {kLondon, 30, -1, 30, 1},
        {kKent, -1, 31, 31, 1},
    };
    place(s, 30, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST);
    place(s, 31, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST);
    for (const Case& c : cases) {
        Edit_Area = c.area;
        action_arg1 = c.arg1;
        action_arg2 = c.arg2;
        // The old mark is planted anew in each pass, so every case proves the clearing.
        unit_marks[40] = 1;
        mark_selected_units();
        EXPECT_EQ(unit_marks[c.marked], c.mark) << c.area << " " << c.arg1;
        EXPECT_EQ(unit_marks[40], 0) << "cleared first";
    }
}

TEST_F(MarkLists, NationMarksFollowRelationsDeclarationsAndPeaceRequests)
{
    nation_info[kFrance].relation[kBavaria] = RELATION_ALLIED;
    mark_allied_nations(kFrance);
    EXPECT_EQ(nation_marks[kBavaria], 1);
    EXPECT_EQ(nation_marks[kBritain], 0);

    nation_info[kFrance].dow_received[kBritain] = 1;
    nation_info[kFrance].dow_received[kPrussia] = 2;
    mark_war_declarers(kFrance);
    EXPECT_EQ(nation_marks[kBritain], 1);
    EXPECT_EQ(nation_marks[kPrussia], 0) << "2 is not a declaration to mark";
    EXPECT_EQ(nation_marks[kBavaria], 0) << "cleared first";

    nation_info[kFrance].peace_request[kSaxony] = 2;
    clear_nation_marks();
    // Taken after the test's own direct writes, so that the final check covers only what
    // store_nation_marks changes.
    const ContextSnapshot unmarked;
    store_nation_marks(kFrance);
    EXPECT_EQ(nation_info[kFrance].peace_request[kSaxony], 2) << "all marks 0 change nothing";
    nation_marks[kBritain] = 1;
    nation_marks[kPrussia] = 3;
    store_nation_marks(kFrance);
    EXPECT_EQ(nation_info[kFrance].peace_request[kBritain], 1);
    EXPECT_EQ(nation_info[kFrance].peace_request[kPrussia], 3);
    // A mark of 0 leaves the stored request alone even when other nations are marked in the same
    // call.
    EXPECT_EQ(nation_info[kFrance].peace_request[kSaxony], 2);
    EXPECT_TRUE(unmarked.unmarked_changes().empty());
}

TEST_F(MarkLists, AFreeStateOfTheNationIsMarkedChanged)
{
    const ContextSnapshot before;
    // Bavaria is France's free state, hence 1. Britain has none here, and nation -1 is accepted
    // and gives 0.
    EXPECT_EQ(mark_free_states_changed(kFrance), 1);
    EXPECT_EQ(mark_free_states_changed(kBritain), 0);
    EXPECT_EQ(mark_free_states_changed(-1), 0);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

}  // namespace
}  // namespace ardensk
