/*
 * Checks what a press on the overview picture, a double click on the map and a changed selection
 * do to the shared game state. Most tests place counters on a small board, set globals such as
 * unit_selected, Edit_Area, map_action_mode and the phase type, queue answers and call
 * map_double_click. They then look at the returned outcome, which names what to redraw, open or
 * start, and at the counters themselves. The globals carry over from one click to the next, so the
 * table-driven tests set or clear again what the case before them changed.
 */
#include "ui/map_pointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_record.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_map_window.h"
#include "ui/piracy_screen.h"
#include "ui/unit_pick_list.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Starts with France to move in a land movement phase. game_state.phase stays 2 throughout, so a
// test gets another phase by overwriting phase_defs[2].type before it clicks.
class MapPointer : public ContextTest {
protected:
    MapPointer()
    {
        build(s);
        game_state.current_nation = kFrance;
        game_state.phase = 2;
        phase_defs[2].id = 2;
        phase_defs[2].type = PHASE_LAND_MOVE;
    }

    ScenarioBuilder s;
    // Takes the place of the message boxes: answer() queues a reply, while questions and beeps
    // record what the code under test did.
    ScriptedSeam seam;
};

TEST(OverviewPress, TheViewFrameIsCentredOnThePressAndKeptOnThePicture)
{
    // The frame is 40 by 30 on a picture of 200 by 150, so a press at (100, 80) gives 100 - 20 =
    // 80 and 80 - 15 = 65. At the right, 199 - 20 = 179 is cut to 159. The bottom is looser: 149 -
    // 15 = 134 stands although the frame then reaches 164, and 200 - 15 = 185 is cut to 150.
    const OverviewScale scale{4, 5, 30};
    struct Case {
        int x, y;
        MapPoint frame;
        const char* what;
    };
    for (const Case& c : {Case{100, 80, {80, 65}, "centred"}, Case{5, 5, {0, 0}, "the top left corner"},
                          Case{199, 80, {159, 65}, "the right edge"},
                          Case{100, 149, {80, 134}, "below the bottom by up to the view height"},
                          Case{100, 200, {80, 150}, "not beyond it"}}) {
        const MapPoint frame = overview_press(c.x, c.y, 40, 30, 200, 150, scale);
        EXPECT_EQ(frame.x, c.frame.x) << c.what;
        EXPECT_EQ(frame.y, c.frame.y) << c.what;
        // The press also scrolls the main map, by the frame's corner times the scale: (80, 65)
        // becomes 320 and 325.
        EXPECT_EQ(map_scroll_x, c.frame.x * 4) << c.what;
        EXPECT_EQ(map_scroll_y, c.frame.y * 5) << c.what;
    }
}

TEST_F(MapPointer, PoliticalShadingSwitchesOnlyWhenTheOptionExists)
{
    EXPECT_EQ(toggle_political_shading(), -1) << "no option: nothing changes";
    // The option is added switched on, so the first toggle returns 0 and the second 1: the result
    // is the state after the switch.
    s.option(5, "Political Shading", true);
    EXPECT_EQ(toggle_political_shading(), 0);
    EXPECT_EQ(toggle_political_shading(), 1);
}

TEST_F(MapPointer, ADoubleClickWithNothingSelectedOnlyRefreshes)
{
    unit_selected = -1;
    Edit_Area = -1;
    // Mode 2 is the one in which a picked-up unit is put down; without a unit it must lead to
    // nothing.
    map_action_mode = 2;
    const MapDoubleClick outcome = map_double_click();
    EXPECT_FALSE(outcome.redraw);
    EXPECT_FALSE(outcome.pick_popup);
    // The value for a click that has no unit to show; the forced march test gets the unit's number
    // here.
    EXPECT_EQ(outcome.unit_panel, -2);
    EXPECT_EQ(seam.beeps, 0);
    // The same empty click does ask for something in editor mode, so an empty selection is no
    // early way out for every mode.
    editor_mode = 1;
    EXPECT_TRUE(map_double_click().open_editor);
}

TEST_F(MapPointer, AForcedMarchIsOfferedOncePerTurnAndAddsOnePoint)
{
    COUNTER& corps = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
    corps.land_flag = 1;
    corps.movement_points = 3;
    corps.start_area = kLorraine;
    unit_selected = 30;
    Edit_Area = kLorraine;
    // 6 and 7 are the Windows message box results for yes and no.
    seam.answer(6);
    const MapDoubleClick outcome = map_double_click();
    EXPECT_EQ(corps.forage_status, 1);
    EXPECT_EQ(corps.movement_points, 4);
    EXPECT_EQ(outcome.unit_panel, 30);
    EXPECT_TRUE(outcome.reach);
    // A second yes is queued so that a repeated offer would be accepted and show up as 5 points.
    seam.answer(6);
    map_double_click();
    EXPECT_EQ(corps.movement_points, 4) << "offered once per unit and turn";
    EXPECT_EQ(seam.questions.size(), 1u) << "the second double click asked nothing";
}

TEST_F(MapPointer, DecliningAForcedMarchChangesNothing)
{
    COUNTER& corps = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
    corps.land_flag = 1;
    corps.movement_points = 3;
    unit_selected = 30;
    Edit_Area = kLorraine;
    seam.answer(7);
    map_double_click();
    // Accepting changes both forage_status and movement_points, so declining has to leave both as
    // they were.
    EXPECT_EQ(corps.forage_status, 0);
    EXPECT_EQ(corps.movement_points, 3);
}

TEST_F(MapPointer, ADoubleClickOnACarrierListsItsCargo)
{
    COUNTER& fleet = place(s, 31, kFrance, kFleetClass, kBrest, 4, {{FACTOR_TRANSPORTS, 4}});
    place(s, 32, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 2}});
    remove_from_area(kParis, 0, 32);  // aboard the fleet, in no box
    // The carrier refers to its cargo by unit number, and the pick list is expected to hold that
    // same number.
    fleet.cargo[0] = 32;
    unit_selected = 31;
    Edit_Area = kBrest;
    const MapDoubleClick outcome = map_double_click();
    EXPECT_TRUE(outcome.pick_popup);
    ASSERT_EQ(unit_pick_count(), 1);
    EXPECT_EQ(picked_units[0], 32);
}

TEST_F(MapPointer, APickedUpUnitIsPutDownInTheSelectedArea)
{
    phase_defs[2].type = PHASE_SETUP;
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}}).land_flag = 1;
    unit_selected = 30;
    map_action_mode = 2;
    // previous_edit_area is where the corps was picked up and Edit_Area where it is put down. As
    // the two differ, the corps moves and both the selection and the mode are cleared.
    previous_edit_area = kLorraine;
    Edit_Area = kParis;
    const MapDoubleClick outcome = map_double_click();
    EXPECT_EQ(unit_info[30].area, kParis);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(map_action_mode, 0);
    EXPECT_TRUE(outcome.area_panel);
}

TEST_F(MapPointer, APickedUpUnitPutBackWhereItWasTakenFromDoesNotMove)
{
    phase_defs[2].type = PHASE_SETUP;
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}}).land_flag = 1;
    unit_selected = 30;
    map_action_mode = 2;
    // With both areas the same there is nothing to move: the mode drops to 0, but unlike after a
    // real put-down the unit stays selected.
    previous_edit_area = Edit_Area = kLorraine;
    map_double_click();
    EXPECT_EQ(unit_info[30].area, kLorraine);
    EXPECT_EQ(unit_selected, 30);
    EXPECT_EQ(map_action_mode, 0) << "the pick-up falls back to no mode";
}

TEST_F(MapPointer, AChangedSelectionRedrawsTheStacksOfBothAreas)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0);
    place(s, 31, kFrance, kCorpsClass, kParis, 0);
    struct Case {
        const char* name;
        int selected, previous;
        std::vector<std::string> calls;
    } cases[] = {
        {"unchanged", 30, 30, {}},
        {"from a unit in another area", 30, 31, {"area units 12 1", "area units 10 1"}},
        {"from a unit in the selected area", 31, 30, {"area units 12 1"}},
        {"from none", 30, -1, {"area units 12 1"}},
    };
    // Lorraine is area 12 and Paris area 10 in the recorded calls. The area in Edit_Area is
    // redrawn first, even when the selected unit stands elsewhere, as in the third case. The
    // previous unit's area follows only if it is a different one, so no stack is drawn twice.
    Edit_Area = kLorraine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that its list of calls starts empty.
        RecordingMapWindow window;
        unit_selected = c.selected;
        previous_unit_selected = c.previous;
        redraw_selection_stacks(window);
        EXPECT_EQ(window.calls, c.calls);
    }
}

// The unit's type_code picks the question, and a yes moves the unit to area -5. A Freikorps with a
// leader is asked about twice, and a no to the second question cancels the whole stand-down: both
// stay in Lorraine although the first answer was yes.
TEST_F(MapPointer, AStandDownSendsTheSpecialUnitToTheForcePool)
{
    struct Case {
        const char* name;
        const char* type_code;
        bool with_leader;
        // Queued in the order in which the questions come, one answer for each question.
        std::vector<int> answers;
        const char* question;  ///< the first question asked, nullptr none
        int area;              ///< the unit's area afterwards
    } cases[] = {
        {"a feudal unit", kFeudalCode, false, {ANSWER_YES}, "Stand Down Feudal Unit. Unit Can Be Placed Next Month.", -5},
        {"an insurrection unit declined", kInsurrectionCode, false, {ANSWER_NO}, "Stand Down Insurrection Unit.",
         kLorraine},
        {"a Freikorps and its leader", kFreikorpsCode, true, {ANSWER_YES, ANSWER_YES}, "Stand Down Freikorps Unit.",
         -5},
        {"a Freikorps whose leader is kept", kFreikorpsCode, true, {ANSWER_YES, ANSWER_NO},
         "Stand Down Freikorps Unit.", kLorraine},
        {"an ordinary corps is offered a forced march instead", kOrdinaryUnitCode, false, {ANSWER_NO},
         "Forced March Will Add 1 To Your Move AND 1 To Forage Die Rolls.", kLorraine},
    };
    // Each case takes two new numbers, 30 and 31, then 32 and 33, whether or not it has a leader.
    // Units that stay in Lorraine are not removed, so a reused number would meet its earlier
    // counter.
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int unit = id++;
        const int leader = id++;
        COUNTER& u = place(s, unit, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
        u.land_flag = 1;
        set_text(u.type_code, c.type_code);
        if (c.with_leader) {
            place(s, leader, kFrance, kLeaderClass, kLorraine, 0);
            // The link is kept on both sides, each counter holding the number of the other.
            u.leader_link = leader;
            unit_info[leader].leader_link = unit;
        }
        unit_selected = unit;
        Edit_Area = kLorraine;
        // Emptied so that questions[0] is the first question of this case.
        seam.questions.clear();
        for (int answer : c.answers) seam.answer(answer);
        map_double_click();
        ASSERT_FALSE(seam.questions.empty());
        EXPECT_EQ(seam.questions[0].text, std::string(c.question) + "\nProceed?");
        EXPECT_EQ(u.area, c.area);
        if (c.with_leader) {
            EXPECT_EQ(unit_info[leader].area, c.area) << "the leader goes with it or stays";
        }
    }
}

// The "Piracy" and "Antipiracy" screens over the map, one fleet control each.
class MissionScreens : public MapPointer {
protected:
    MissionScreens()
    {
        for (int screen : {0, 1}) {
            SCREEN& m = screens[screen];
            m = SCREEN{};
            set_text(m.name, screen == 0 ? "Piracy" : "Antipiracy");
            set_text(m.control_name[0], "Units");
            // Fills the two-dimensional table as one run of 300 numbers. -1 marks a place without
            // a unit, which is also what the tests expect once a fleet has gone.
            std::fill(&m.control_unit[0][0], &m.control_unit[0][0] + 300, -1);
        }
        ainfo[kBrest].city_controller = kFrance;  // France's one held port
    }
};

TEST_F(MissionScreens, ADoubleClickTakesTheFleetOffItsMission)
{
    struct Case {
        const char* name;
        // Area -3 is piracy and -4 anti-piracy. A start_area equal to the area means that the
        // fleet was on its mission before this turn: it returns to the held port, Brest, with 0
        // points. Any other start_area makes it an assignment of this turn, which is undone: the
        // fleet is back in Kent, say, with its 3 points.
        int area, start_area;
        int answer;
        // If false, Brest goes to Britain and France has no port left. The question is still
        // asked, but after a yes the fleet stays at -3 with 3 points and the status line gets
        // error 47.
        bool port_held;
        const char* question;
        int area_after;
        int points_after;
    } cases[] = {
        {"on piracy since before", -3, -3, ANSWER_YES, true, "Leave Piracy Mission.", kBrest, 0},
        {"sent to piracy this turn", -3, kKent, ANSWER_YES, true, "Undo Piracy Mission Assignment.", kKent, 3},
        {"on anti-piracy since before", -4, -4, ANSWER_YES, true, "Leave Anti-Piracy Mission.", kBrest, 0},
        {"sent to anti-piracy this turn", -4, kBrest, ANSWER_YES, true, "Undo Anti-Piracy Mission Assignment.",
         kBrest, 3},
        {"declined", -3, -3, ANSWER_NO, true, "Leave Piracy Mission.", -3, 3},
        {"no port to return to", -3, -3, ANSWER_YES, false, "Leave Piracy Mission.", -3, 3},
    };
    phase_defs[2].type = PHASE_NAVAL_MOVE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COUNTER& f = s.unit_off_map(40, "Raider", kFrance, kFleetClass, c.area);
        f.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] = 2;
        f.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_maximum] = 2;
        f.start_area = c.start_area;
        f.movement_points = 3;
        ainfo[kBrest].city_controller = c.port_held ? kFrance : kBritain;
        // These two must agree: list screen 4 goes with screens[0] for piracy, 5 with screens[1]
        // for anti-piracy.
        map_list_screen = c.area == -3 ? 4 : 5;
        active_screen = c.area == -3 ? 0 : 1;
        // The fleet is found through the mission screen's cursor; unit_selected is not set in this
        // test.
        screens[active_screen].unit_at_cursor = 40;
        seam.questions.clear();
        seam.answer(c.answer);
        // Resets the status line, since its error_number is read after the click.
        show_status("");
        map_double_click();
        ASSERT_EQ(seam.questions.size(), 1u);
        EXPECT_EQ(seam.questions[0].text, std::string(c.question) + "\nProceed?");
        EXPECT_EQ(f.area, c.area_after);
        EXPECT_EQ(f.movement_points, c.points_after);
        EXPECT_EQ(status_line().error_number, c.port_held ? -1 : 47);
        // A fleet back on the map occupies a slot in its area, which has to be freed before the
        // next case sets up unit 40 again.
        if (f.area >= 0) {
            EXPECT_EQ(screens[active_screen].control_unit[0][0], -1) << "the screen is filled again without it";
            remove_from_area(f.area, f.slot, 40);
        }
    }
}

TEST_F(MissionScreens, TheScreenListsTheMissionFleetsOfTheNationAndItsFreeStates)
{
    // Only fleet 40 gets a place. Fleet 41 belongs to a free state and finds the single control
    // taken, 42 is on the other mission, and 43 is British.
    s.unit_off_map(40, "Raider", kFrance, kFleetClass, -3);
    s.unit_off_map(41, "Bavarian Raider", kBavaria, kFleetClass, -3);
    s.unit_off_map(42, "Patrol", kFrance, kFleetClass, -4);
    s.unit_off_map(43, "British Raider", kBritain, kFleetClass, -3);
    fill_piracy_screen(kFrance, 0);
    EXPECT_EQ(screens[0].control_unit[0][0], 40);
    EXPECT_EQ(screens[0].control_unit[0][1], -1) << "one control: the free state's fleet goes on no page";
    EXPECT_STREQ(screens[0].label_text[0], nation_info[kFrance].name);
    // The second label names Britain although no British fleet is listed.
    EXPECT_STREQ(screens[0].label_text[1], nation_info[kBritain].name);
    EXPECT_EQ(screens[0].label_visible[1], 1);
    // The second argument picks the screen and with it the mission area, so 1 lists the fleet at
    // -4.
    fill_piracy_screen(kFrance, 1);
    EXPECT_EQ(screens[1].control_unit[0][0], 42);
}

TEST_F(MapPointer, AddingFactorsRunsTheActionOfTheUnitsKind)
{
    struct Case {
        const char* name;
        int class_index;
        int phase_type;
        int nation;
        // Class and phase together choose the action: a fleet gives "addtounit" in setup but
        // "addtofleet" in builds. A garrison names no nation in forces_due, and a free state's
        // corps names its own nation both there and in free_state_panel.
        const char* action;
        int forces_due;
        int free_state_panel;
    } cases[] = {
        {"a corps", kCorpsClass, PHASE_BUILDS, kFrance, "addtounit", kFrance, -1},
        {"a depot", kDepotClass, PHASE_BUILDS, kFrance, "addtounit", kFrance, -1},
        {"a garrison", kGarrisonClass, PHASE_SETUP, kFrance, "addtogarrison", -1, -1},
        {"a fleet in setup", kFleetClass, PHASE_SETUP, kFrance, "addtounit", kFrance, -1},
        {"a fleet without reinforcements due", kFleetClass, PHASE_BUILDS, kFrance, "addtofleet", kFrance, -1},
        {"a free state's corps", kCorpsClass, PHASE_BUILDS, kBavaria, "addtounit", kBavaria, kBavaria},
        {"outside setup and builds", kCorpsClass, PHASE_ECONOMIC, kFrance, "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(s, 30, c.nation, c.class_index, kLorraine, 0);
        phase_defs[2].type = c.phase_type;
        unit_selected = 30;
        // Equal areas and mode 0 keep this click from being taken for a put-down.
        Edit_Area = previous_edit_area = kLorraine;
        map_action_mode = 0;
        const MapDoubleClick outcome = map_double_click();
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(outcome.forces_due, c.forces_due);
        EXPECT_EQ(outcome.free_state_panel, c.free_state_panel);
        // Slot 0 has to be empty again before the next case places unit 30 there.
        remove_from_area(kLorraine, 0, 30);
    }
}

}  // namespace
}  // namespace ardensk
