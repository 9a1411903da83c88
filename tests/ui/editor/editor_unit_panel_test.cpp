// The scenario editor's unit list and unit panel, headless: what the panel
// shows for a leader, a corps and a fleet, the factor pair rules, the
// attribute codes and home provinces, and the name kept behind its prefix.
#include "ui/editor/editor_units.h"

#include "editor_fixture.h"
#include "model/store/store.h"
#include "ui/editor/editor_nations.h"

namespace ardensk::test {
namespace {

using namespace query_scenario;
// The test map's places, not the classic scenario's.
using query_scenario::kKent;
using query_scenario::kParis;

constexpr int kLeader = 3;
constexpr int kCorps = 5;
constexpr int kOtherCorps = 6;
constexpr int kFleet = 8;

// Gives France a leader, two corps and a fleet in the store, adds a British corps, and fills the
// editor's list for France. The tests then either read a unit through editor_show_unit, which
// takes a unit index, or change one through the store calls, which find their unit by the picked
// line.
class EditorUnitPanel : public EditorTest {
protected:
    EditorUnitPanel()
    {
        ScenarioBuilder s;
        build_store();
        // A unit off the map carries a location code where a placed unit has its area; the panel
        // turns that code into words.
        s.unit_off_map(kLeader, "Fr General I", kFrance, kLeaderClass, LOCATION_UNPLACED);
        place(s, kCorps, kFrance, kInfantryClass, kParis, 0, {{FACTOR_GUARD, 5}, {FACTOR_INFANTRY, 6}});
        COUNTER& other = s.unit_off_map(kOtherCorps, "Fr II Inf", kFrance, kInfantryClass, LOCATION_FORCE_POOL);
        // A maximum that differs from the 5 guards of kCorps, so that figures carried over from
        // one unit to the other would show.
        other.factors[FACTOR_GUARD][COUNTER::factor_maximum] = 3;
        s.unit_off_map(kFleet, "Fr I Hvy Flt", kFrance, kHeavyFleetClass, LOCATION_OUT_OF_GAME);
        // A foreign unit that must stay out of the French list.
        place(s, 9, kBritain, kCorpsClass, kKent, 0);
        for (int unit : {kCorps, kOtherCorps}) unit_info[unit].land_flag = 1;
        unit_info[kFleet].naval_flag = 1;
        editor_pick_nation(editor, "France");
        // Filling returns the texts of the lines and also sets editor.unit_lines, which maps a
        // line to its unit index. No line is picked afterwards.
        lines = editor_fill_unit_list(editor, kFrance);
    }

    // The store calls take no unit index and work on editor.unit_line, so a test has to pick its
    // unit here before it writes. The unit must be on the list filled last.
    void pick(int unit) { editor.unit_line = editor_line_of_unit(editor, unit); }

    ScenarioEditor editor;
    std::vector<std::string> lines;
};

TEST_F(EditorUnitPanel, TheUnitListHoldsTheNationsUnitsInIndexOrder)
{
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(editor.unit_lines[0], kLeader);
    EXPECT_EQ(editor.unit_lines[3], kFleet);
    // The entry behind the last line holds -1, so a line past the end names no unit.
    EXPECT_EQ(editor.unit_lines[4], -1);
    EXPECT_EQ(editor.unit_line, -1);
    EXPECT_EQ(editor_picked_unit(editor), -1);
}

TEST_F(EditorUnitPanel, ACorpsShowsItsOwnFactorsWhateverTheUnitBeforeIt)
{
    // The other corps is shown first on purpose: its guard maximum is 3, and the view of kCorps
    // after it must read 5 of 5, with nothing left from the earlier call.
    const EditorUnitView before = editor_show_unit(kOtherCorps);
    EXPECT_EQ(before.maximum[FACTOR_GUARD], 3);
    const EditorUnitView view = editor_show_unit(kCorps);
    EXPECT_TRUE(view.land);
    EXPECT_EQ(view.current[FACTOR_GUARD], 5);
    EXPECT_EQ(view.maximum[FACTOR_GUARD], 5);
    EXPECT_EQ(view.location, "Paris");
    EXPECT_EQ(view.attribute, 0);
    EXPECT_FALSE(view.homes_shown);
}

// One row for each arrangement of the panel: exactly one of the three flags is true, and the
// location is the text expected beside it.
struct ArrangementCase {
    int unit;
    bool leader, land, naval;
    const char* location;
};

// Takes the units from the fixture and the row from the parameter; googletest builds a new fixture
// for each row, so the cases do not affect one another.
class EditorUnitArrangements : public EditorUnitPanel, public ::testing::WithParamInterface<ArrangementCase> {};

TEST_P(EditorUnitArrangements, FitTheKindOfUnit)
{
    const ArrangementCase c = GetParam();
    const EditorUnitView view = editor_show_unit(c.unit);
    EXPECT_EQ(view.leader, c.leader);
    EXPECT_EQ(view.land, c.land);
    EXPECT_EQ(view.naval, c.naval);
    EXPECT_EQ(view.location, c.location);
}

// The rows also cover the location texts: a real area gives its name, while the unplaced, force
// pool and out of game codes give fixed phrases.
INSTANTIATE_TEST_SUITE_P(EachKind, EditorUnitArrangements,
                         ::testing::Values(ArrangementCase{kLeader, true, false, false, "Ready To Be Placed"},
                                           ArrangementCase{kCorps, false, true, false, "Paris"},
                                           ArrangementCase{kOtherCorps, false, true, false, "Ready To Be Bought"},
                                           ArrangementCase{kFleet, false, false, true, "Out Of Game"}));

TEST_F(EditorUnitPanel, ChangingSRStoresOnlyTheStrategicRating)
{
    pick(kLeader);
    // Read before the change, because the fixture sets no rating itself and the test needs the
    // value that must survive.
    const int tactical = unit_info[kLeader].tactical_rating;
    editor_store_rating(editor, RATING_SR, 4);
    EXPECT_EQ(unit_info[kLeader].strategic_rating, 4);
    EXPECT_EQ(unit_info[kLeader].tactical_rating, tactical);
    // A tactical rating has an upper limit of 6, so the 9 is stored as 6 and not refused.
    editor_store_rating(editor, RATING_TR, 9);
    EXPECT_EQ(unit_info[kLeader].tactical_rating, 6);
}

// The last argument tells whether the current edit was the one changed, and the result is the
// current value after the call. With 6 current and 4 maximum, false leaves the 6 standing above
// the new maximum; true applies the check, and since 6 exceeds 4 the current value becomes 0, not
// 4.
TEST_F(EditorUnitPanel, ALoweredMaximumKeepsTheCurrentValueUntilTheCurrentEditChanges)
{
    pick(kCorps);
    unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 6;
    EXPECT_EQ(editor_store_factor_pair(editor, FACTOR_INFANTRY, 6, 4, false), 6);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 4);
    EXPECT_EQ(editor_store_factor_pair(editor, FACTOR_INFANTRY, 6, 4, true), 0);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
}

TEST_F(EditorUnitPanel, FactorsAbove127AreLimitedToTheirByte)
{
    pick(kCorps);
    // The pair is valid as typed, 200 of 255, and both end at 127, the largest signed byte.
    // Comparing the typed 200 with a maximum already cut to 127 would make the current value 0 by
    // the rule of the test above.
    editor_store_factor_pair(editor, FACTOR_CAVALRY, 200, 255, true);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_CAVALRY][COUNTER::factor_maximum], 127);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_CAVALRY][COUNTER::factor_current], 127);
}

// Clearing the homes and showing them are separate results: attribute 0 clears and hides them, 1
// and 2 clear and show them, 3 and 4 keep and show them.
struct AttributeCase {
    int attribute;
    const char* code;
    bool homes_cleared;
    bool homes_shown;
};

class EditorUnitAttributes : public EditorUnitPanel, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(EditorUnitAttributes, WriteTheirCodeAndClearTheHomesWhereTheyShould)
{
    const AttributeCase c = GetParam();
    pick(kCorps);
    // A home is entered first so that clearing it to -1 can be told from leaving it alone.
    unit_info[kCorps].home_provinces[0] = kProvinceFrance;
    // The return value tells the panel whether to show the home provinces for the new attribute.
    EXPECT_EQ(editor_store_attribute(editor, c.attribute), c.homes_shown);
    EXPECT_STREQ(unit_info[kCorps].type_code, c.code);
    EXPECT_EQ(unit_info[kCorps].home_provinces[0], c.homes_cleared ? -1 : kProvinceFrance);
}

// The second digit of the code does not follow the attribute number: 1 writes 14, 2 writes 11, 3
// writes 12 and 4 writes 15.
INSTANTIATE_TEST_SUITE_P(EachAttribute, EditorUnitAttributes,
                         ::testing::Values(AttributeCase{0, "0000000000000000", true, false},
                                           AttributeCase{1, "1400000000000000", true, true},
                                           AttributeCase{2, "1100000000000000", true, true},
                                           AttributeCase{3, "1200000000000000", false, true},
                                           AttributeCase{4, "1500000000000000", false, true}));

TEST_F(EditorUnitPanel, TickedHomeProvincesFillTheFirstEntries)
{
    pick(kCorps);
    // Attribute 2 comes first because storing it clears the first home; the ticked names are
    // written after that.
    editor_store_attribute(editor, 2);
    // A name that matches no province is skipped without leaving a gap, so England lands in entry
    // 1 although it is third in the list.
    editor_store_home_provinces(editor, 2, {"Brandenburg", "Nowhere", "England"});
    EXPECT_EQ(unit_info[kCorps].home_provinces[0], kProvincePrussia);
    EXPECT_EQ(unit_info[kCorps].home_provinces[1], kProvinceBritain);
    for (int k = 2; k < 10; ++k) EXPECT_EQ(unit_info[kCorps].home_provinces[k], -1);
    const EditorUnitView view = editor_show_unit(kCorps);
    EXPECT_TRUE(view.homes_shown);
    EXPECT_EQ(view.attribute, 2);
    // Lines and ticks run in parallel: Ile de France is offered but not ticked, so its tick is 0.
    EXPECT_EQ(view.home_lines, (std::vector<std::string>{"Ile de France", "Brandenburg", "England"}));
    EXPECT_EQ(view.home_ticks, (std::vector<int>{0, 1, 1}));
}

TEST_F(EditorUnitPanel, AGuerrillaUnitShowsNoAttributeAndItsHomes)
{
    // Written straight into the record, since none of the five attributes produces this code. The
    // view answers -1 for the attribute but still shows the homes.
    set_text(unit_info[kCorps].type_code, "1300000000000000");
    const EditorUnitView view = editor_show_unit(kCorps);
    EXPECT_EQ(view.attribute, -1);
    EXPECT_TRUE(view.homes_shown);
}

TEST_F(EditorUnitPanel, ATypedNameKeepsTheNationLettersInFront)
{
    // The record holds "Fr II Inf". The panel drops the "Fr " for editing, and storing puts it
    // back, so the typed text must not include it.
    pick(kOtherCorps);
    EXPECT_EQ(editor_show_unit(kOtherCorps).name, "II Inf");
    editor_store_unit_name(editor, "Davout");
    EXPECT_STREQ(unit_info[kOtherCorps].name, "Fr Davout");
}

TEST_F(EditorUnitPanel, WithoutAPickedUnitNothingIsWritten)
{
    // The fixture leaves unit_line at -1, and both store calls must then return without touching a
    // record or the caption.
    editor_store_unit_name(editor, "Nobody");
    editor_store_rating(editor, RATING_MOVE, 2);
    EXPECT_STREQ(unit_info[kOtherCorps].name, "Fr II Inf");
    EXPECT_EQ(editor.caption, kEditorCaption);
}

}  // namespace
}  // namespace ardensk::test
