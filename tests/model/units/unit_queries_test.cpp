// The unit queries as tables of cases on a crowded Kent, with the siege,
// the phase and the insurrection reserves set up where a case needs them.
#include <gtest/gtest.h>

#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "model/units/unplaced_units.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_entry_rules.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/result_cases.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Runs the unit queries against a shared scenario in which Kent holds British and French units and
// Bavaria is a free state of France. Most tests gather calls and expected values in a table for
// expect_results; later ones change a record and ask again, so a changed answer can be traced to
// that one write. The queries differ in how they say no: some return 0 and others -1, and a caller
// must not treat the two alike.
class UnitQueries : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        crowd_kent(s);
    }
    ScenarioBuilder s;
};

TEST_F(UnitQueries, OneTableOfTheUnitQueries)
{
    // The three Paris corps sit at the limits of the queries. Twenty infantry give size class 2,
    // one artillery more makes 21 and class 3, and a single infantry is too little to spare a
    // factor.
    place(s, 30, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 20}});
    place(s, 31, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 20}, {FACTOR_ARTILLERY, 1}});
    place(s, 32, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 1}});
    // The value 9 differs from 8, the answer for an area without a garrison, so the two rows
    // cannot be confused.
    unit_info[24].standing_orders = 9;
    expect_results({
        {"the nation's own unit", unit_is_hostile(kFrance, 26, kBritain), 1},
        {"a free state fights for its controller", unit_is_hostile(kBritain, 27, kBritain), 1},
        {"a British corps against France", unit_is_hostile(kSaxony, 20, kFrance), 1},
        {"a lent corps whose sides are at peace", unit_is_hostile(kFrance, 23, kPrussia), -1},
        {"a free slot", unit_is_hostile(kFrance, 99, kBritain), -1},
        {"a number outside the table", unit_is_hostile(kFrance, 600, kBritain), -1},
        {"a place without battle", location_free_of_battle(kKent, 0), 1},
        {"nobody engaged", location_has_engaged_unit(kKent, 0), 0},
        {"nobody foraged", location_has_foraged_unit(kKent, 2), 0},
        {"two units of one area", units_can_meet(20, 26), 1},
        {"areas differ", units_can_meet(20, 30), -1},
        {"no second unit", units_can_meet(20, -1), -1},
        {"not besieged", unit_is_besieged(24), 0},
        {"a fleet", get_unit_size_class(25), 3},
        {"a Cossack", get_unit_size_class(22), 1},
        {"a garrison", get_unit_size_class(24), 1},
        {"a corps of 20 land factors", get_unit_size_class(30), 2},
        {"a corps of 21", get_unit_size_class(31), 3},
        {"cavalry maxima only", is_cavalry_corps(22), 1},
        {"infantry and cavalry", is_cavalry_corps(20), 0},
        {"no unit", is_cavalry_corps(-1), 0},
        {"infantry to spare", get_spare_factor_type(20), FACTOR_INFANTRY},
        {"militia to spare", get_spare_factor_type(21), FACTOR_MILITIA},
        {"one infantry is not spared", get_spare_factor_type(32), -1},
        {"a garrison spares nothing", get_spare_factor_type(24), -1},
        {"regular corps of both field boxes", count_regular_corps_in_area(kFrance, kKent), 5},
        {"the first garrison's orders", get_garrison_orders(kKent), 9},
        {"no garrison", get_garrison_orders(kParis), 8},
        {"Britain's units", count_friendly_units_at(kKent, 0, kBritain), 6},
        {"France's and its free state's", count_friendly_units_at(kKent, 0, kFrance), 3},
        {"a French corps at sea", get_unit_area_if_enemy(26), -1},
    });
}

TEST_F(UnitQueries, OnlyTheBoxesAUnitMayStandIn)
{
    // Each pair is a box and the expected answer, which is the box itself or -1. The values lie at
    // the edges: 5, 7 and 11 are accepted, while 6 and 12 are refused.
    const int boxes[][2] = {{0, 0}, {5, 5}, {6, -1}, {7, 7}, {11, 11}, {12, -1}, {-1, -1}, {19, -1}};
    for (const auto& b : boxes) EXPECT_EQ(valid_unit_box(b[0]), b[1]) << b[0];
}

TEST_F(UnitQueries, EngagedHaltedAndForagedUnitsMarkTheirPlace)
{
    // One unit is enough to mark a whole place: unit 20 is engaged in box 0, and unit 26 is halted
    // in box 2, where unit 27 has foraged.
    unit_info[20].battle_state = 1;
    unit_info[26].move_flag = 1;
    unit_info[27].supply_state = 3;
    unit_info[27].forage_flag = 1;
    expect_results({
        {"engaged", location_free_of_battle(kKent, 0), -1},
        {"halted", location_free_of_battle(kKent, 2), -1},
        {"an engaged unit", location_has_engaged_unit(kKent, 0), 1},
        {"a unit whose forage failed", location_has_foraged_unit(kKent, 2), 1},
    });
    unit_info[26].supply_state = -1;
    unit_info[27].supply_state = -1;
    // This corps is out of supply as well but is not on the map, so the count stays at 2, for
    // units 26 and 27.
    s.unit_off_map(33, "Fr 33", kFrance, kCorpsClass, LOCATION_UNPLACED).supply_state = -1;
    EXPECT_EQ(count_unsupplied_corps(kFrance), 2) << "placed corps of France and its free state";
}

TEST_F(UnitQueries, TheSiegePartsTheBesiegedFromTheBesiegers)
{
    // Britain holds the city and the siege flag is set, which puts garrison 24 inside and the
    // French corps in box 3 outside.
    ainfo[kKent].city_controller = kBritain;
    ainfo[kKent].siege = 1;
    place(s, 34, kFrance, kCorpsClass, kKent, 3, {{FACTOR_INFANTRY, 4}});
    // units_can_meet depends on the order of its arguments here: the garrison can meet the
    // besieger, but not the other way round. Corps 20, which had infantry to spare in the first
    // table, now has none.
    expect_results({
        {"the garrison faces the besiegers", unit_is_besieged(24), 1},
        {"the besiegers are not besieged", unit_is_besieged(34), 0},
        {"from the besiegers' box", units_can_meet(34, 24), -1},
        {"from the city", units_can_meet(24, 34), 1},
        {"enemies in the city: nothing to spare", get_spare_factor_type(20), -1},
    });
}

TEST_F(UnitQueries, UnitsInAreaZeroOrTwoNeverMeet)
{
    // The pairs are units 40 and 41 in area 0, and 42 and 43 in area 2. Each pair shares area and
    // box, so it is the area number that keeps them from meeting.
    for (int area : {0, 2}) {
        s.land_area(area, "Edge", kFrance, kProvinceFrance);
        place(s, 40 + area, kFrance, kCorpsClass, area, 0, {{FACTOR_INFANTRY, 1}});
        place(s, 41 + area, kFrance, kCorpsClass, area, 0, {{FACTOR_INFANTRY, 1}});
        EXPECT_EQ(units_can_meet(40 + area, 41 + area), -1) << area;
    }
    // Units 40 and 41 do stand there and are French, yet area 0 counts none.
    EXPECT_EQ(count_friendly_units_at(0, 0, kFrance), 0);
}

TEST_F(UnitQueries, WhoMayMoveInThePhase)
{
    // The phase number is an index into phase_defs, so both the entry's type and the current phase
    // have to be set.
    phase_defs[0].type = PHASE_LAND_MOVE;
    game_state.phase = 0;
    // The answer has three levels: 0 for a unit the nation does not control, 1 for one it controls
    // but cannot move now, and 3 for one it may move. France gets 3 for the corps of its free
    // state.
    expect_results({
        {"a corps in a land move", unit_control_state(kBritain, 20), 3},
        {"a fleet in a land move", unit_control_state(kBritain, 25), 1},
        {"another nation's corps", unit_control_state(kFrance, 20), 0},
        {"a free state's corps", unit_control_state(kFrance, 27), 3},
    });
    // Having no movement points lowers the corps from 3 to 1, so control itself remains.
    unit_info[20].movement_points = 0;
    EXPECT_EQ(unit_control_state(kBritain, 20), 1) << "no points left";
    phase_defs[0].type = PHASE_NAVAL_MOVE;
    EXPECT_EQ(unit_control_state(kBritain, 25), 3);
}

TEST_F(UnitQueries, ABlockaderStrongEnoughHoldsTheFleetInPort)
{
    EXPECT_EQ(get_blockading_nation(25), -1) << "the French squadron is outweighed";
    // Only the current heavy ships of the French squadron are raised, and that turns the answer
    // from no blockade to France.
    unit_info[28].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 10;
    EXPECT_EQ(get_blockading_nation(25), kFrance);
    EXPECT_EQ(get_blockading_nation(26), -1) << "not a fleet";
    EXPECT_EQ(get_blockading_nation(-1), -1);
}

TEST_F(UnitQueries, AUnitAloneOnTheSoilOfAMinorAtWar)
{
    relate(kFrance, kSaxony, RELATION_WAR);
    place(s, 35, kFrance, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(get_unit_area_if_enemy(35), kDresden);
    // A second French corps in the area changes the answer for unit 35, though nothing about unit
    // 35 itself has changed.
    place(s, 36, kFrance, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(get_unit_area_if_enemy(35), -1) << "two units of its side";
    place(s, 37, kFrance, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(get_unit_area_if_enemy(37), -1) << "not at war with Bavaria";
}

TEST_F(UnitQueries, AustrianInsurrectionWaitsForAnInvasion)
{
    // Austria gets a capital, a province and a land area that refer to each other by the numbers
    // 18 and 6, so that an enemy corps can later stand on its soil.
    s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR).capital_area = 18;
    s.province(6, "Austria", MAJOR_AUSTRIA);
    s.land_area(18, "Vienna", MAJOR_AUSTRIA, 6);
    COUNTER& rising = s.unit_off_map(90, "Landsturm", MAJOR_AUSTRIA, kCorpsClass, LOCATION_UNPLACED);
    set_text(rising.type_code, "1500000000000000");
    rising.factors[FACTOR_MILITIA][COUNTER::factor_current] = 3;
    // Unit 91 has 5 infantry and comes after unit 90. The search still answers -1, which shows
    // that it ends at the insurrection unit and does not pass on to the next one.
    s.unit_off_map(91, "Au 91", MAJOR_AUSTRIA, kCorpsClass, LOCATION_UNPLACED)
        .factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
    // Unit 92 has no land factors and is passed over, so France's search reaches 93 with its 2
    // cavalry.
    s.unit_off_map(92, "Fr 92", kFrance, kCorpsClass, LOCATION_UNPLACED);
    s.unit_off_map(93, "Fr 93", kFrance, kCorpsClass, LOCATION_UNPLACED)
        .factors[FACTOR_CAVALRY][COUNTER::factor_current] = 2;
    expect_results({
        {"no invasion: no insurrection", find_ready_insurrection_unit(MAJOR_AUSTRIA), -1},
        {"the scan stops at the insurrection unit", find_unplaced_unit(MAJOR_AUSTRIA), -1},
        {"the first unplaced unit with land factors", find_unplaced_unit(kFrance), 93},
    });
    // War and a French corps in Vienna together make the invasion. Unit 90 then becomes ready, and
    // the general search returns it too.
    relate(kFrance, MAJOR_AUSTRIA, RELATION_WAR);
    place(s, 94, kFrance, kCorpsClass, 18, 0, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(find_ready_insurrection_unit(MAJOR_AUSTRIA), 90);
    EXPECT_EQ(find_unplaced_unit(MAJOR_AUSTRIA), 90);
}

TEST_F(UnitQueries, ACarriedUnitLandsWhereItsSideIsLetIn)
{
    place(s, 38, kFrance, kCorpsClass, kChannel, 4, {{FACTOR_INFANTRY, 3}});
    COUNTER& lent = place(s, 39, kSaxony, kCorpsClass, kChannel, 4, {{FACTOR_INFANTRY, 3}});
    // The rows are evaluated from top to bottom. The one on access first grants France entry to
    // Prussia and then repeats the Berlin question, so it must follow the row that expects a
    // refusal, and the access stays granted afterwards.
    expect_results({
        {"its own land", unit_may_enter_area(38, kBrest), 1},
        {"an enemy's land", unit_may_enter_area(38, kKent), 1},
        {"a free state's land", unit_may_enter_area(38, kMunich), 1},
        {"a neutral's land", unit_may_enter_area(38, kBerlin), -1},
        {"access opens it", (nation_info[kPrussia].access[kFrance] = 1, unit_may_enter_area(38, kBerlin)), 1},
        {"a Saxon unit at home", unit_may_enter_area(39, kDresden), 1},
    });
    // The reference lent still points at the record of unit 39, so this write is seen by the
    // queries that follow.
    lent.lender = kPrussia;
    EXPECT_EQ(unit_may_enter_area(39, kParis), -1) << "neither lender nor holder at war with France";
    // War between the holder, Saxony, and France is enough to open Paris, although the lender,
    // Prussia, is still at peace with France.
    relate(kSaxony, kFrance, RELATION_WAR);
    EXPECT_EQ(unit_may_enter_area(39, kParis), 1) << "its holder is at war with the controller";
    EXPECT_EQ(unit_may_enter_area(-1, kParis), -1);
}

}  // namespace
}  // namespace ardensk
