// The scenario editor's unit commands, headless: the create items and
// delete, the place buttons, the availability date and its reset.
#include "ui/editor/editor_units.h"

#include "editor_fixture.h"
#include "model/areas/area_boxes.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/units/unit_counters.h"
#include "ui/editor/editor_nations.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk::test {
namespace {

using namespace query_scenario;
using query_scenario::kParis;  // the test map's Paris, not the classic scenario's

// Records 0 to 4 stay free below these two, so a newly created unit takes record 0.
constexpr int kCorps = 5;
constexpr int kPooled = 7;

class UnitPlacement : public EditorTest {
protected:
    UnitPlacement()
    {
        ScenarioBuilder s;
        build_store();
        place(s, kCorps, kFrance, kInfantryClass, kParis, 0, {{FACTOR_INFANTRY, 6}});
        s.unit_off_map(kPooled, "Fr II Inf", kFrance, kInfantryClass, LOCATION_FORCE_POOL);
        editor_pick_nation(editor, "France");
        editor_fill_unit_list(editor, kFrance);
    }

    // Works for units on the list filled last, which the constructor makes for France.
    void pick(int unit) { editor.unit_line = editor_line_of_unit(editor, unit); }

    ScenarioEditor editor;
};

struct CreateCase {
    int item;
    int kind;
    int class_index;
    // Whether the outcome asks for the panel to be arranged anew; among these items the light
    // fleet and the leader do.
    bool arranges_panel;
};

class CreateItems : public UnitPlacement, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateItems, MakeAUnitOfTheirKindAndPickItsLine)
{
    const CreateCase c = GetParam();
    const EditorUnitOutcome outcome = editor_create_unit(editor, c.item);
    ASSERT_TRUE(outcome.list_changed);
    EXPECT_EQ(outcome.arrange_panel, c.arranges_panel);
    const int unit = editor_picked_unit(editor);
    // Stops here on -1, which would otherwise be used as an index into unit_info below.
    ASSERT_NE(unit, -1);
    EXPECT_EQ(unit_kind(unit), c.kind);
    EXPECT_EQ(unit_info[unit].class_index, c.class_index);
    EXPECT_EQ(unit_info[unit].nation, kFrance);
}

INSTANTIATE_TEST_SUITE_P(
    EachItem, CreateItems,
    ::testing::Values(CreateCase{CREATE_INFANTRY, UNIT_KIND_CORPS, kInfantryClass, false},
                      CreateCase{CREATE_CAVALRY, UNIT_KIND_CORPS, kCavalryClass, false},
                      CreateCase{CREATE_HEAVY_FLEET, UNIT_KIND_FLEET, kHeavyFleetClass, false},
                      CreateCase{CREATE_LIGHT_FLEET, UNIT_KIND_FLEET, kLightFleetClass, true},
                      CreateCase{CREATE_TRANSPORT_FLEET, UNIT_KIND_FLEET, kTransportClass, false},
                      CreateCase{CREATE_LEADER, UNIT_KIND_LEADER, kLeaderClass, true},
                      CreateCase{CREATE_DEPOT, UNIT_KIND_DEPOT, kDepotClass, false}));

TEST_F(UnitPlacement, ANewUnitInAFreedLowerRecordIsPickedOnItsOwnLine)
{
    editor_create_unit(editor, CREATE_INFANTRY);
    EXPECT_EQ(editor_picked_unit(editor), 0);
    EXPECT_EQ(editor.unit_line, 0);
    EXPECT_EQ(editor.unit_lines[1], kCorps);
}

TEST_F(UnitPlacement, ADepotIsForMajorPowersOnly)
{
    // Saxony is a minor, so the depot is refused with a beep.
    editor_pick_nation(editor, "Saxony");
    const EditorUnitOutcome outcome = editor_create_unit(editor, CREATE_DEPOT);
    EXPECT_FALSE(outcome.list_changed);
    EXPECT_EQ(seam.beeps, 1);
    // Record 0 is still the first free one, which shows that the refused depot took no record.
    EXPECT_EQ(find_free_unit_slot(), 0);
}

TEST_F(UnitPlacement, DeletePicksTheFirstLine)
{
    pick(kPooled);
    ASSERT_TRUE(editor_delete_unit(editor).list_changed);
    EXPECT_FALSE(unit_info.used(kPooled));
    EXPECT_EQ(editor.unit_line, 0);
    EXPECT_EQ(editor_picked_unit(editor), kCorps);
}

TEST_F(UnitPlacement, PlaceInReserveTakesTheCorpsOffTheMapIntoThePool)
{
    pick(kCorps);
    ASSERT_TRUE(editor_place_off_map(editor, LOCATION_FORCE_POOL).show_unit);
    EXPECT_EQ(unit_info[kCorps].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(editor_location_text(kCorps), "Ready To Be Bought");
    // The area code and the box of the old area must change together; with the box entry left
    // behind, Paris would still hold a unit whose record says force pool.
    EXPECT_EQ(box_index_of_unit(kParis, 0, kCorps), -1);
}

// The editor places nothing itself: it hides, selects the unit and puts the map in its placing
// mode, so the next step belongs to the map.
TEST_F(UnitPlacement, PlaceOnMapHandsAnUnplacedUnitToTheMap)
{
    pick(kPooled);
    EXPECT_TRUE(editor_place_on_map(editor).hide_editor);
    EXPECT_EQ(map_action_mode, MAP_MODE_PLACE_BUILDS);
    EXPECT_EQ(unit_selected, kPooled);
}

// The unit has to leave the map by another way first; the refusal gives one message and leaves the
// map in its select mode.
TEST_F(UnitPlacement, PlaceOnMapRefusesAUnitOnTheMapAlready)
{
    pick(kCorps);
    EXPECT_FALSE(editor_place_on_map(editor).hide_editor);
    EXPECT_EQ(seam.count_messages("Unit Already On Map! Try Relocating From Map."), 1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
}

// Dates are typed as two digits of month and four of year, and numbered in months from January
// 1805 as 0. June 1807 is 2 * 12 + 5 = 29, and the area field stores -1000 - 29 = -1029.
TEST_F(UnitPlacement, JuneOf1807IsAvailabilityNumber29)
{
    pick(kPooled);
    EXPECT_EQ(editor_date_entered(editor, "061807"), std::optional<std::string>("Avail:June-1807"));
    EXPECT_EQ(unit_info[kPooled].area, -1029);
}

TEST_F(UnitPlacement, ADateForAUnitOnTheMapTakesItOffTheMapFirst)
{
    pick(kCorps);
    // January 1806 is number 12, stored as -1012, and the box in Paris must be emptied as well.
    ASSERT_TRUE(editor_date_entered(editor, "011806"));
    EXPECT_EQ(unit_info[kCorps].area, -1012);
    EXPECT_EQ(box_index_of_unit(kParis, 0, kCorps), -1);
}

class BadDates : public UnitPlacement, public ::testing::WithParamInterface<const char*> {};

// A refused date returns no text, leaves the unit in the force pool and gives exactly one message.
TEST_P(BadDates, AreRefusedWithAMessage)
{
    pick(kPooled);
    EXPECT_FALSE(editor_date_entered(editor, GetParam()));
    EXPECT_EQ(unit_info[kPooled].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(seam.messages.size(), 1u);
}

// In order: month 0, month 13, too short, a letter among the digits, January 1805, which would be
// number 0, and a year before the count begins.
INSTANTIATE_TEST_SUITE_P(Texts, BadDates, ::testing::Values("001807", "131807", "0618", "06x807", "011805", "061790"));

// January 1807 is number 24, so 5 (June 1805) and 20 (September 1806) lie in earlier years and
// become unplaced, while 37 (February 1808) keeps its date. The result counts the units changed,
// here 2.
TEST_F(UnitPlacement, TheResetMakesUnitsOfEarlierYearsReadyAndKeepsLaterDates)
{
    ScenarioBuilder s;
    s.unit_off_map(20, "Fr 1805", kFrance, kInfantryClass, -1000 - 5);
    s.unit_off_map(21, "Fr 1806", kFrance, kInfantryClass, -1000 - 20);
    s.unit_off_map(22, "Fr 1808", kFrance, kInfantryClass, -1000 - 37);
    // The answer is queued before the call, because the question is asked inside it.
    seam.answer(ANSWER_YES);
    EXPECT_EQ(editor_offer_availability_reset(1807), 2);
    EXPECT_EQ(unit_info[20].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[21].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[22].area, -1037);
    EXPECT_EQ(seam.questions[0].text, "Reset ALL Unit Availability Dates.\nThis Action CANNOT Be Reversed.\n\nProceed?");
}

TEST_F(UnitPlacement, TheResetAnsweredNoChangesNothing)
{
    ScenarioBuilder s;
    s.unit_off_map(20, "Fr 1805", kFrance, kInfantryClass, -1000 - 5);
    seam.answer(ANSWER_NO);
    EXPECT_EQ(editor_offer_availability_reset(1807), 0);
    EXPECT_EQ(unit_info[20].area, -1005);
}

}  // namespace
}  // namespace ardensk::test
