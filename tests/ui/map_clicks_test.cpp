// The map's click dispatch, headless: presses on the small map of the
// queries with a recording map window.
#include "ui/map_clicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cstring>

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/util/version.h"
#include "model/units/unit_names.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_map_window.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/map_view.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The id of the corps the fixture places. Tests use it to index unit_info and to compare with
// unit_selected, and the recorded "unit panel 1" call carries the same number.
constexpr int kCorps = 1;
constexpr int kLeft = MAP_BUTTON_LEFT;
constexpr int kRight = MAP_BUTTON_RIGHT;

// Map pixels on the query map: every area is a 110-pixel square around
// its centre, its boxes 0..6 in two rows of 24-pixel squares above it.
struct Point {
    // Map pixels, with y growing downwards.
    int x, y;
};
// Areas lie thirty to a row at 120-pixel steps. Paris is area 10, so its point is x = 60 + 10 *
// 120 = 1260 and y = 60 + 0 + 40 = 100. The extra 40 drops the point below the area's middle,
// still inside its square but clear of the boxes, so a press there hits the area and no stack.
Point centre_of(int area) { return {60 + (area % 30) * 120, 60 + (area / 30) * 120 + 40}; }
// A box's anchor is its lower left corner, and the square runs right and up from it. Five pixels
// in on both axes is therefore inside the box, away from the edges, which do not count as hits.
Point square_of(int area, int box)
{
    const MAP_POINT anchor = ainfo[area].loc_pos[box];
    return {anchor.x + 5, anchor.y - 5};
}

// France to play in its land movement phase; a French corps with four
// movement points in Paris's field box.
class MapClicks : public ContextTest {
protected:
    // The order matters: the builder sets up the map and nations first, then the phase and player
    // are chosen, and only then is the corps placed. Derived fixtures run their own constructors
    // afterwards and can rely on the corps being in Paris.
    MapClicks()
    {
        build_held_in_summer(s);
        // Phase index 0 is current throughout, so changing the type in phase_defs[0] changes the
        // phase being played.
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = kFrance;
        COUNTER& corps = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 5}});
        // Both movement fields are set, but the tests adjust and check movement_points, which is
        // what a move uses up.
        corps.movement = 4;
        corps.movement_points = 4;
        corps.land_flag = 1;
        // The position in the list is the error number: index 19 holds the text that error 19 must
        // show. The other entries stay empty, so a different error would give an empty status
        // text.
        auto lines = std::vector<std::string>(100, "");
        lines[19] = "Area Not Reachable!";
        set_program_text_lines(TEXT_ERRORS, lines);
    }

    // Sends the press through the real dispatcher, with the recorder standing in for the map
    // window.
    void press(int button, Point p) { map_press(window, button, p.x, p.y); }
    // Works because game_state.phase stays 0. It changes just the phase type and leaves the map
    // mode, selection and reach as they were.
    void phase(int type) { phase_defs[0].type = type; }

    ScenarioBuilder s;
    ScriptedSeam seam;
    // Keeps the window requests as strings such as "area panel 10", which tests count by their
    // exact text.
    RecordingMapWindow window;
};

// One press has to do the whole chain: find the box, select its unit and area, enter move mode
// because the unit has points in a land movement phase, fill the reach table and ask the window
// for panels and cursor.
TEST_F(MapClicks, ASquarePressInMode0SelectsItsUnitAndStartsItsMove)
{
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    EXPECT_EQ(unit_selected, kCorps);
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(picked_stack_slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(map_action_mode, MAP_MODE_MOVE) << "a unit with movement points in its movement phase";
    // A reach value of zero or more marks an area the unit can get to; a negative value means out
    // of reach.
    EXPECT_GE(reach_table[kLorraine], 0) << "its reach is shown";
    EXPECT_EQ(window.count("unit panel 1"), 1);
    EXPECT_EQ(window.count("area panel 10"), 1);
    EXPECT_EQ(window.count("cursor drag"), 1);
}

// The forage value must be in place before the press, because selecting the corps is what writes
// the supply line.
TEST_F(MapClicks, SelectingACorpsInLandMovementShowsItsSupplyLine)
{
    ainfo[kParis].forage = 3;
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    EXPECT_EQ(status_line().text, "[FORAGE] Auto!    [DEPOT] None") << "no depot, but forage enough for any roll";
}

TEST_F(MapClicks, APressBesideTheSquaresSelectsTheAreaAndDropsTheUnit)
{
    // The unit is selected by hand and the mode is left alone, so the next press is handled as a
    // selection. Selecting it by a press would enter move mode, and the click on Lorraine would
    // then move the corps.
    unit_selected = kCorps;
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(Edit_Area, kLorraine);
    EXPECT_EQ(picked_stack_slot, -1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(window.count("unit panel -1"), 1);
    EXPECT_EQ(window.count("area panel 12"), 1);

    // Lorraine is still selected from the press before, so a dispatcher that reset the area on a
    // miss would be noticed here.
    press(kLeft, {5, 5});
    EXPECT_EQ(Edit_Area, kLorraine) << "a press outside every area changes no area";
}

// The step into Lorraine costs one point. Four points leave three and the unit can go on; one
// point leaves none, and that is what ends the move mode.
struct ReachableMoveCase {
    const char* name;
    int points;  ///< the corps' movement points before the move
    int left;    ///< its points after the step into Lorraine
    int mode;    ///< the map's mode after the move
};

// Inherits the whole click fixture, so each case starts from a freshly built map.
class ReachableMove : public MapClicks, public ::testing::WithParamInterface<ReachableMoveCase> {};

TEST_P(ReachableMove, AClickOnAReachableAreaMovesTheUnitThroughTheMovementRules)
{
    const ReachableMoveCase& c = GetParam();
    // The points have to be set before the first press, since selecting the unit decides on move
    // mode and works out the reach from them.
    unit_info[kCorps].movement_points = static_cast<std::int8_t>(c.points);
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    ASSERT_EQ(map_action_mode, MAP_MODE_MOVE);
    // The same kind of press as a plain area selection, but in move mode it is taken as the target
    // of the move.
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(unit_info[kCorps].area, kLorraine);
    EXPECT_EQ(unit_info[kCorps].movement_points, c.left);
    EXPECT_EQ(Edit_Area, kLorraine);
    EXPECT_EQ(unit_selected, kCorps) << "the selection stays with the unit that moved";
    EXPECT_EQ(map_action_mode, c.mode) << "the move mode ends with the last movement point";
}

// The last argument names each case after its name field. GoogleTest accepts only letters, digits
// and underscores in such names, so they have no spaces, unlike the free-text names in the local
// case tables below.
INSTANTIATE_TEST_SUITE_P(Points, ReachableMove,
                         ::testing::Values(ReachableMoveCase{"PointsLeft", 4, 3, MAP_MODE_MOVE},
                                           ReachableMoveCase{"LastPointSpent", 1, 0, MAP_MODE_SELECT}),
                         [](const auto& p) { return std::string(p.param.name); });

// Clicking the starting area again is the way to call off a move: it drops the selection and costs
// no points.
TEST_F(MapClicks, ASecondClickOnTheStartingAreaEndsTheMoveModeWithoutMoving)
{
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    press(kLeft, centre_of(kParis));
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(unit_info[kCorps].movement_points, 4);
}

TEST_F(MapClicks, AnUnreachableAreaShowsError19AndKeepsTheAreaSelectedBefore)
{
    // A single point reaches Lorraine but not Berlin, so the second press fails on reach while the
    // unit is still able to move.
    unit_info[kCorps].movement_points = 1;
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    press(kLeft, centre_of(kBerlin));
    EXPECT_EQ(status_line().error_number, 19);
    EXPECT_EQ(status_line().text, "Area Not Reachable!");
    EXPECT_EQ(seam.beeps, 1);
    // The refused click must not leave Berlin selected: the area has to stay the one the unit
    // stands in, so that the next click continues the same move.
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(map_action_mode, MAP_MODE_MOVE) << "the unit may still be moved elsewhere";
}

// The mode and the missing unit are set by hand to form a state that normal presses do not lead to
// here. The dispatcher must check for -1 before using the selection as a unit index, then leave
// the mode.
TEST_F(MapClicks, MoveModeWithoutASelectedUnitBeepsAndEndsTheMode)
{
    Edit_Area = kParis;
    map_action_mode = MAP_MODE_MOVE;
    unit_selected = -1;
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
}

// Together with the next test this fixes the order on a right click: the unit is dropped and
// remembered as the previous one, then a waiting interaction is looked for, and mode 0 is the
// fallback when none waits.
TEST_F(MapClicks, ARightClickWithAUnitSelectedOpensAWaitingInteractionInsteadOfMode0)
{
    // The selection has to come before the phase changes, because the corps enters move mode only
    // in its movement phase.
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    ASSERT_EQ(map_action_mode, MAP_MODE_MOVE);
    phase(PHASE_LAND_COMBAT);  // messages stay pending in a land combat phase
    // The call returns the slot used, and a negative result means nothing was stored. Without this
    // check the test could go on with no message waiting.
    ASSERT_GE(add_pending_interaction(kFrance, INTERACTION_KIND_MESSAGE, kLorraine, 0, 0, "A battle awaits"), 0);
    press(kRight, centre_of(kParis));
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(previous_unit_selected, kCorps);
    EXPECT_EQ(map_action_mode, MAP_MODE_VIEW_ONLY) << "the message's view mode, not mode 0";
    EXPECT_EQ(window.count("unit panel -1"), 1);
}

TEST_F(MapClicks, ARightClickWithAUnitSelectedAndNothingWaitingGoesBackToMode0)
{
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    press(kRight, centre_of(kParis));
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    // Lorraine was reachable after the first press, so a negative value now shows that leaving the
    // mode wiped the reach and did not just hide it.
    EXPECT_LT(reach_table[kLorraine], 0) << "the reach is cleared";
    EXPECT_EQ(seam.sound_stops, 1) << "the move sound stops in a movement phase";
    EXPECT_EQ(window.count("colour"), 1);
}

// A spot is empty here when the press hits an area but none of its boxes. With no unit selected,
// the result depends on the mode first and then on the phase type.
TEST_F(MapClicks, ARightClickOnAnEmptySpot)
{
    struct Case {
        const char* name;
        int mode;
        int phase_type;
        const char* status;  ///< the status line after the click
        int redraws;
    } cases[] = {
        {"mode 7 changes nothing", MAP_MODE_ATTACH_LEADER, PHASE_LAND_MOVE, "", 0},
        {"mode 0 in a land movement phase: the supply cost", MAP_MODE_SELECT, PHASE_LAND_MOVE,
         "Current Supply Cost: $0", 1},
        {"mode 0 elsewhere: a redraw only", MAP_MODE_SELECT, PHASE_BUILDS, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls and the status line carry over between cases, so both are cleared;
        // otherwise the redraw of one case would be counted in the next.
        window.calls.clear();
        show_status("");
        map_action_mode = c.mode;
        phase(c.phase_type);
        Edit_Area = kParis;
        press(kRight, centre_of(kParis));
        EXPECT_EQ(map_action_mode, c.mode);
        EXPECT_EQ(status_line().text, c.status);
        EXPECT_EQ(window.count("redraw"), c.redraws);
    }
}

// The popup is requested with the area and the box, 10 and 0. The right click itself selects no
// unit; that is left to the popup.
TEST_F(MapClicks, ARightClickOnASquareOffersItsStackInThePopup)
{
    Edit_Area = kParis;
    press(kRight, square_of(kParis, AREALOC_FIELD_FIRST));
    EXPECT_EQ(window.count("stack pick 10 0"), 1);
    EXPECT_EQ(unit_selected, -1);
}

// A box covers the pixels strictly between its anchor and 24 to the right and up: offsets 1 to 23
// hit, 0 and 24 miss. A box without units gives no hit, and an area of -1 gives -1.
TEST_F(MapClicks, SquareHitsCountEdgesOutsideAndTheLastBoxWins)
{
    const MAP_POINT a = ainfo[kParis].loc_pos[AREALOC_FIELD_FIRST];
    struct Case {
        int x, y, box;
    } cases[] = {
        {a.x, a.y - 5, -1},       {a.x + 24, a.y - 5, -1}, {a.x + 5, a.y, -1},      {a.x + 5, a.y - 24, -1},
        {a.x + 1, a.y - 1, 0},    {a.x + 23, a.y - 23, 0}, {a.x + 27, a.y - 5, -1},  // box 1 holds no unit
    };
    for (const Case& c : cases) EXPECT_EQ(box_at_point(kParis, c.x, c.y), c.box) << c.x << "," << c.y;
    EXPECT_EQ(box_at_point(-1, a.x + 5, a.y - 5), -1);
    // Box 1 overlapping box 0: the later box takes the point.
    ainfo[kParis].loc_pos[AREALOC_CITY_FIRST] = MAP_POINT{a.x + 10, a.y};
    // The top index marks the box as holding a unit. Without it the box would be passed over as
    // empty and box 0 would still win.
    ainfo[kParis].loc_top[AREALOC_CITY_FIRST] = 0;
    // With box 1 moved to start 10 pixels into box 0, the point at offset 15 lies in both: 15 in
    // from box 0 and 5 in from box 1.
    EXPECT_EQ(box_at_point(kParis, a.x + 15, a.y - 5), AREALOC_CITY_FIRST);
}

// Removals for a pending interaction: France owes two corps.
class RemovalClicks : public MapClicks {
protected:
    // Runs after the base constructor, so the corps is already in Paris with five infantry; the
    // loop adds the other factor types, militia among them, to show which ones a removal clears.
    RemovalClicks()
    {
        phase(PHASE_ECONOMIC);
        COUNTER& corps = unit_info[kCorps];
        for (auto [type, count] : {std::pair{FACTOR_GUARD, 1}, {FACTOR_MILITIA, 3}, {FACTOR_CAVALRY, 2},
                                   {FACTOR_ARTILLERY, 1}})
            corps.factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(count);
        // The number owed is held twice, in the interaction's value1 and in action_arg1, and a
        // removal has to lower both. Here both start at 2.
        slot = add_pending_interaction(kFrance, INTERACTION_KIND_REMOVE_CORPS, 2, 0, kFrance, "");
        map_action_mode = MAP_MODE_REMOVE_CORPS;
        action_arg1 = 2;
        // The nation that owes the removals. A clicked unit must belong to it.
        action_arg2 = kFrance;
        // Removing a unit asks for confirmation. Answering yes by default lets the tests look at
        // the removal itself.
        seam.default_answer = ANSWER_YES;
    }
    // The interaction's index among France's pending ones, needed to read its stored count back.
    int slot = -1;
};

TEST_F(RemovalClicks, ARemovedCorpsLosesEveryFactorButItsMilitiaAndTheCountGoesDown)
{
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    const COUNTER& corps = unit_info[kCorps];
    // Negative areas are off-map states, and -5 is the pool from which the builds screen can buy a
    // unit back.
    EXPECT_EQ(corps.area, -5);
    for (int type : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY})
        EXPECT_EQ(corps.factors[type][COUNTER::factor_current], 0) << type;
    EXPECT_EQ(corps.factors[FACTOR_MILITIA][COUNTER::factor_current], 3);
    // Both copies of the count fall from 2 to 1. If only one did, the map mode and the stored
    // interaction would disagree about what is still owed.
    EXPECT_EQ(action_arg1, 1);
    EXPECT_EQ(pending_interactions[kFrance][slot].value1, 1);
    EXPECT_EQ(ainfo[kParis].loc_units[AREALOC_FIELD_FIRST][0], -1) << "off the map";
}

// The unit is checked before the question is put, so a refusal asks nothing and leaves the corps
// in place, which also lets the second case use it again.
TEST_F(RemovalClicks, AUnitThatDoesNotQualifyOnlyBeeps)
{
    struct Case {
        const char* name;
        int mode;
        int owing;
    } cases[] = {{"a corps in fleet mode", MAP_MODE_REMOVE_FLEETS, kFrance}, {"another nation's corps", MAP_MODE_REMOVE_CORPS, kBritain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map_action_mode = c.mode;
        action_arg2 = c.owing;
        const int beeps = seam.beeps;
        press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
        EXPECT_EQ(seam.beeps, beeps + 1);
        EXPECT_EQ(unit_info[kCorps].area, kParis);
        EXPECT_TRUE(seam.questions.empty());
    }
}

TEST_F(RemovalClicks, ARemovedLeaderIsAwayTwelveMonthsWithoutLoweringTheCount)
{
    const int leader = 3;
    place(s, leader, kFrance, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    // The leader is the second unit in the box, at index 1. Making it the top unit causes the
    // press to pick it and not the corps beneath.
    ainfo[kParis].loc_top[AREALOC_FIELD_FIRST] = 1;
    game_state.turn = 5;
    map_action_mode = MAP_MODE_REMOVE_LEADER;
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    // The turn of return is coded into the area as -1000 minus that turn: turn 5 plus 12 months is
    // 17, so the area becomes -1017. Changing the offset or the sign would break whatever reads
    // the return turn back.
    EXPECT_EQ(unit_info[leader].area, -1000 - (5 + 12));
    // Unlike a corps, a leader does not pay off the debt, so the count stays at 2 and the mode
    // stays on for the next click.
    EXPECT_EQ(action_arg1, 2);
    EXPECT_EQ(map_action_mode, MAP_MODE_REMOVE_LEADER);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
}

// The click handler turns down home provinces and minors the player does not control with its own
// messages, and passes other areas on. The mode is kept in all three cases, so the player can
// click another area.
TEST_F(MapClicks, ACessionIsRefusedForHomeAndForeignMinorProvinces)
{
    struct Case {
        int area;
        const char* refusal;  ///< the message, nullptr for none
    } cases[] = {
        {kParis, "CANNOT Cede Home Nation Provinces In This Phase!"},
        {kDresden, "CANNOT Cede A Minor Nation Not Controlled By You!"},
        {kMunich, nullptr},
    };
    map_action_mode = MAP_MODE_CEDE;
    for (const Case& c : cases) {
        SCOPED_TRACE(ainfo[c.area].name);
        seam.messages.clear();
        show_status("");
        press(kLeft, centre_of(c.area));
        if (c.refusal != nullptr) {
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, c.refusal);
        } else {
            EXPECT_TRUE(seam.messages.empty()) << "the cession rule decides";
        }
        EXPECT_EQ(map_action_mode, MAP_MODE_CEDE);
    }
}

// The attacker is taken from previous_unit_selected, because the press clears unit_selected. With
// -1 there, the handler must beep and leave the mode before it indexes the unit table.
TEST_F(MapClicks, AnAttackWithoutAChosenStackBeepsAndReadsNoUnit)
{
    map_action_mode = MAP_MODE_ATTACK;
    previous_unit_selected = -1;
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(unit_selected, -1) << "every press in mode 18 drops the selection";
}

// A press that hits no box is no choice of target: it shows the area and leaves the attack open,
// whereas a press on a box ends the mode.
TEST_F(MapClicks, AnAttackPressBesideEveryBoxKeepsMode18)
{
    map_action_mode = MAP_MODE_ATTACK;
    press(kLeft, centre_of(kParis));
    EXPECT_EQ(map_action_mode, MAP_MODE_ATTACK);
    EXPECT_EQ(window.count("area panel 10"), 1);
}

// The "Builds" screen over the map: one control per unit, in a row.
class BuildsClicks : public MapClicks {
protected:
    BuildsClicks()
    {
        SCREEN& b = screens[kBuilds];
        // Zeroing comes first and the -1 fills after it, because 0 is a valid unit id or control
        // index and cannot stand for "nothing". Without the fills, empty controls would seem to
        // show unit 0.
        std::memset(&b, 0, sizeof(SCREEN));
        set_text(b.name, "Builds");
        std::fill(&b.control_unit[0][0], &b.control_unit[0][0] + 300, -1);
        std::fill(std::begin(b.control_mark), std::end(b.control_mark), -1);
        std::fill(std::begin(b.selection), std::end(b.selection), -1);
        // Four controls of 30 by 40 pixels start at x = 0, 100, 200 and 300, which leaves gaps of
        // 70 pixels for presses that hit no control.
        for (int i = 0; i < 4; ++i) {
            set_text(b.control_name[i], "Units");
            b.control_pos[i] = {100 * i, 10};
            b.control_size[i][0] = 30;
            b.control_size[i][1] = 40;
        }
        // Both are needed: active_screen picks the layout and map_list_screen tells the click
        // dispatch which list is open over the map.
        active_screen = kBuilds;
        map_list_screen = kListScreenBuilds;
        phase(PHASE_ECONOMIC);
    }

    // An off-map unit shown in control `control`.
    COUNTER& listed(int control, int id, int nation, int class_index, int area)
    {
        // Each call sets the unit up off the map in the given area, so loops can reuse an id and
        // control after an earlier case has changed them.
        COUNTER& u = s.unit_off_map(id, "Listed", nation, class_index, area);
        screens[kBuilds].control_unit[0][control] = id;
        return u;
    }
    // Lands 10 pixels into the control on both axes: control 1 covers x 100 to 130 and y 10 to 50,
    // and the press is at 110, 20.
    void click(int control) { map_press(window, kLeft, 100 * control + 10, 20); }
    // The id of the unit marked in the control, or -1 when it is unmarked.
    int mark(int control) { return screens[kBuilds].control_mark[control]; }

    static constexpr int kBuilds = 2;
};

TEST_F(BuildsClicks, ACapturedUnitIsMarkedAndUnmarkedAndTellsWhoHoldsIt)
{
    COUNTER& u = listed(0, 5, kFrance, kCorpsClass, -8);
    // For a unit in area -8 the slot holds the nation that captured it and not a box, which is
    // where the name in the message comes from.
    u.slot = kBritain;
    click(0);
    EXPECT_EQ(mark(0), -1) << "marked and unmarked";
    EXPECT_EQ(status_line().text, std::string(get_unit_display_name(5)) + " Is Being Held Prisoner By Great Britain");
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(window.count("unit panel 5"), 1);
}

// Buying moves the unit from area -5 to -1 and costs one; clicking it again moves it back and
// refunds one. The Bavarian case shows that the unit's own nation pays, not the player who clicks.
TEST_F(BuildsClicks, ACounterPurchaseCostsTheUnitsNationOneMoneyAndCancellingGivesItBack)
{
    struct Case {
        const char* name;
        int nation;
    } cases[] = {{"a French corps", kFrance}, {"a Bavarian corps bought by France's player", kBavaria}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both treasuries are emptied and one coin goes to the unit's nation. A charge to the
        // wrong nation would then push France below zero, which the check on France's money
        // catches.
        nation_info[kFrance].money = 0;
        nation_info[kBavaria].money = 0;
        nation_info[c.nation].money = 1;
        COUNTER& u = listed(1, 6, c.nation, kCorpsClass, -5);
        seam.answer(ANSWER_YES);
        click(1);
        EXPECT_EQ(u.area, -1);
        EXPECT_EQ(nation_info[c.nation].money, 0) << "the nation whose money was tested pays";
        EXPECT_GE(nation_info[kFrance].money, 0) << "no other nation pays";
        EXPECT_EQ(mark(1), 6) << "the mark taken back, then set again";
        seam.answer(ANSWER_YES);
        click(1);
        EXPECT_EQ(u.area, -5) << "cancelling needs no money";
        EXPECT_EQ(nation_info[c.nation].money, 1);
    }
}

// Each case breaks one condition and meets the others, so a changed result points to a single
// rule. Cancel counts as no, and neither the unit nor the money changes.
TEST_F(BuildsClicks, NoPurchaseForALeaderASpecialUnitAPoorNationOrAnAnswerOtherThanYes)
{
    struct Case {
        const char* name;
        int class_index;
        int money;
        const char* type_code;
        int answer;
    } cases[] = {
        {"a leader", kLeaderClass, 5, "", ANSWER_YES},
        {"a Cossack", kCorpsClass, 5, kCossackCode, ANSWER_YES},
        {"no money", kCorpsClass, 0, "", ANSWER_YES},
        {"declined", kCorpsClass, 5, "", ANSWER_NO},
        {"cancelled", kCorpsClass, 5, "", ANSWER_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nation_info[kFrance].money = c.money;
        COUNTER& u = listed(2, 7, kFrance, c.class_index, -5);
        set_text(u.type_code, c.type_code);
        seam.default_answer = c.answer;
        click(2);
        EXPECT_EQ(u.area, -5);
        EXPECT_EQ(nation_info[kFrance].money, c.money);
    }
}

// A feudal unit comes back in two ways: in land movement if it did not start the turn on the map,
// or by the December levy in the economic phase. In land movement its home province must also be
// in its owner's hands.
TEST_F(BuildsClicks, AFeudalUnitReturnsInLandMovementAndInTheDecemberLevy)
{
    struct Case {
        const char* name;
        int phase_type;
        int month;
        int area, start_area;
        int home_controller;  ///< who controls the unit's home province
        int answer;
        const char* question;  ///< the question asked, nullptr none
        bool awaits;           ///< the unit waits for a click in its home (mode 14)
        int outlines;          ///< home outlines drawn
    } cases[] = {
        {"from the pool in land movement", PHASE_LAND_MOVE, 5, -5, -5, kFrance, ANSWER_YES, "Return Feudal Unit ",
         true, 1},
        {"declined", PHASE_LAND_MOVE, 5, -1, -1, kFrance, ANSWER_NO, "Return Feudal Unit ", false, 0},
        {"one that started the turn on the map", PHASE_LAND_MOVE, 5, -5, kParis, kFrance, ANSWER_YES, nullptr, false,
         0},
        {"a home held by another", PHASE_LAND_MOVE, 5, -5, -5, kBritain, ANSWER_YES, nullptr, false, 0},
        {"the December levy", PHASE_ECONOMIC, 11, -1, -1, kFrance, ANSWER_YES, "Feudal Unit Levy.", true, 0},
        {"no levy in November", PHASE_ECONOMIC, 10, -1, -1, kFrance, ANSWER_YES, nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seam.questions.clear();
        window.calls.clear();
        // An accepted case leaves the map waiting for a home area, so the mode and the open list
        // are put back before the next click.
        map_action_mode = MAP_MODE_SELECT;
        map_list_screen = kListScreenBuilds;
        phase(c.phase_type);
        // Months count from zero: 11 is December, when the levy is offered, and 10 is November,
        // when it is not.
        game_state.month = static_cast<std::int8_t>(c.month);
        province_info[kProvinceFrance].controller = c.home_controller;
        COUNTER& u = listed(0, 5, kFrance, kCorpsClass, c.area);
        set_text(u.type_code, kFeudalCode);
        u.home_provinces[0] = kProvinceFrance;
        u.start_area = c.start_area;
        seam.answer(c.answer);
        click(0);
        const std::string name = get_unit_display_name(5);
        if (c.question == nullptr) {
            EXPECT_TRUE(seam.questions.empty());
        } else {
            ASSERT_EQ(seam.questions.size(), 1u);
            // The levy question opens with a fixed line, while the other goes on with the unit's
            // name, so the name is added only outside December. The text after this opening is not
            // compared.
            const std::string first_line = std::string(c.question) + (c.month == 11 ? "" : name);
            EXPECT_EQ(seam.questions[0].text.substr(0, first_line.size()), first_line);
        }
        EXPECT_EQ(map_action_mode, c.awaits ? MAP_MODE_PLACE_SPECIAL : MAP_MODE_SELECT);
        if (c.awaits) {
            // The two arguments carry the pending placement to the next map click: the unit to
            // raise and the province it must be raised in.
            EXPECT_EQ(action_arg1, 5);
            EXPECT_EQ(action_arg2, kProvinceFrance);
            EXPECT_EQ(status_line().text, std::string("Select Area In ") + province_info[kProvinceFrance].name +
                                              " To Raise " + name + " ...");
        }
        EXPECT_EQ(window.count("home outline 5"), c.outlines);
    }
}

// Control 3 exists but holds -1, so it beeps and marks nothing. The press at x = 60 falls in the
// gap between 30 and 100 and adds no beep. Neither may ask the window for a unit panel.
TEST_F(BuildsClicks, AnEmptyControlOrNoControlReadsNoUnit)
{
    click(3);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(mark(3), -1);
    map_press(window, kLeft, 60, 20);  // between controls
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_TRUE(window.calls.empty());
}

// Closing the list with a unit marked during the builds phase moves straight on to placing it. The
// press at 500, 500 is outside all four controls, so it closes the screen.
TEST_F(BuildsClicks, ARightClickClosingTheScreenWithAMarkedUnitInBuildsLeavesMode1)
{
    phase(PHASE_BUILDS);
    listed(0, 5, kFrance, kCorpsClass, -1);
    screens[kBuilds].control_mark[0] = 5;
    map_press(window, kRight, 500, 500);
    EXPECT_EQ(map_list_screen, 0);
    EXPECT_EQ(map_action_mode, MAP_MODE_PLACE_BUILDS);
    // The next click on the map: the placement rule refuses (its least
    // form places nothing), which drops the mode and the selection.
    unit_selected = kCorps;
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(status_line().error_number, 1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(unit_selected, -1);
    // The refused placement leaves the marked unit off the map, where it was before.
    EXPECT_EQ(unit_info[5].area, -1);
}

// In editor mode the unit to place is the selected one and not a mark on the builds screen, so it
// is selected by hand. A refusal must report error 1, beep, and drop both mode and selection.
TEST_F(MapClicks, AnEditorPlacementTheAreaRefusesSaysSoAndLeavesTheUnitOffTheMap)
{
    editor_mode = 1;
    s.unit_off_map(9, "Fr Fleet", kFrance, kFleetClass, LOCATION_UNPLACED);
    unit_selected = 9;
    map_action_mode = MAP_MODE_PLACE_BUILDS;
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(unit_info[9].area, LOCATION_UNPLACED) << "a fleet takes no land box";
    EXPECT_EQ(status_line().error_number, 1);
    EXPECT_TRUE(status_line().is_error);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(unit_selected, -1);
}

// The systems test counts the clicks' events while its switch is on; only
// a developer build reads the switch, so elsewhere nothing is counted.
class SystemsTestClicks : public MapClicks {
protected:
    // Switches counting on for the tests of this fixture, after the base fixture has built the
    // game state.
    SystemsTestClicks() { game_context.end_of_phase.systems_test_switch = 1; }
    int counted(int event) const { return systems_test.counts[event]; }
    // The number to expect: 1 when the event should count and the build reads the switch,
    // otherwise 0. This lets the same tests hold in both kinds of build.
    static int counts_when_read(bool counts) { return counts && is_dev_build() ? 1 : 0; }
    TempGameFolder folder;
};

// The first three cases make or refuse a move by the rules of access. In the last, London is
// marked reachable though no path exists, so the click passes the reach check and fails in the
// move itself, which is counted as illegal.
TEST_F(SystemsTestClicks, MovesCountTheirEvents)
{
    struct Case {
        const char* name;
        int from, to;
        bool reach_to;      ///< the target marked reachable by hand (no path leads there)
        int access_owner;   ///< the major granting France access, -1 none
        int event;          ///< the event counted once, -1 none
    } cases[] = {
        {"into a neutral minor", kBerlin, kDresden, false, -1, SYSTEMS_TEST_MOVE_TO_NEUTRAL_MINOR},
        {"into a major granting access", kMunich, kBerlin, false, kPrussia, SYSTEMS_TEST_MOVE_TO_MP_WITH_ACCESS},
        {"into a major without access", kMunich, kBerlin, false, -1, -1},
        {"reachable but without a path", kParis, kLondon, true, -1, SYSTEMS_TEST_ILLEGAL_MOVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts add up across moves, so they are cleared for each case to let the expected value
        // be exactly 0 or 1.
        systems_test = SystemsTestState{};
        // The first index is the nation granting access and the second the one receiving it.
        // Writing 0 in the other cases takes back the grant of the case before.
        nation_info[kPrussia].access[kFrance] = c.access_owner == kPrussia ? 1 : 0;
        COUNTER& corps = unit_info[kCorps];
        // The corps may stand elsewhere after the previous case, so it is taken out of its present
        // box, put into the new area and given its full points again. Its own area and slot say
        // where to remove it from.
        remove_from_area(corps.area, corps.slot, kCorps);
        add_to_area(kCorps, c.from, AREALOC_FIELD_FIRST);
        corps.movement_points = 4;
        map_action_mode = MAP_MODE_SELECT;
        press(kLeft, square_of(c.from, AREALOC_FIELD_FIRST));
        ASSERT_EQ(map_action_mode, MAP_MODE_MOVE);
        // Must follow the selecting press, because that press fills the reach table and would
        // overwrite the mark.
        if (c.reach_to) reach_table[c.to] = 1;
        press(kLeft, centre_of(c.to));
        // All three events are compared, so a move counted under a wrong event fails too. When the
        // expected event is -1, none matches and all must be zero.
        for (int event : {SYSTEMS_TEST_MOVE_TO_NEUTRAL_MINOR, SYSTEMS_TEST_MOVE_TO_MP_WITH_ACCESS,
                          SYSTEMS_TEST_ILLEGAL_MOVE})
            EXPECT_EQ(counted(event), counts_when_read(event == c.event)) << event;
    }
}

// No unit is marked, so the placement is refused and counted once. The mode is set again before
// the second click because the refusal drops it; with the switch off the count must stay where it
// was.
TEST_F(SystemsTestClicks, ARefusedPlacementOfTheMarkedUnitsIsCounted)
{
    map_action_mode = MAP_MODE_PLACE_BUILDS;
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(counted(SYSTEMS_TEST_ILLEGAL_PLACEMENT), counts_when_read(true));
    game_context.end_of_phase.systems_test_switch = 0;
    map_action_mode = MAP_MODE_PLACE_BUILDS;
    press(kLeft, centre_of(kLorraine));
    EXPECT_EQ(counted(SYSTEMS_TEST_ILLEGAL_PLACEMENT), counts_when_read(true)) << "not counted with the switch off";
}

// The fleet is picked first, then a nation's label. The chosen fleet control goes into
// selection[0] and the target into selection[1], while the fleet's slot holds the target nation.
TEST_F(BuildsClicks, APiracyFleetTakesANationWithTradeAsItsTarget)
{
    map_list_screen = kListScreenPiracy;
    SCREEN& b = screens[kBuilds];
    for (int nation : {kFrance, kBritain, kPrussia}) {
        b.label_pos[nation] = {100 * nation, 300};
        b.label_size[nation][0] = 30;
        b.label_size[nation][1] = 40;
    }
    nation_info[kBritain].domestic_trade = 5;
    // France has trade as well, so its refusal shows that a fleet cannot target its own nation.
    // Prussia is refused for having no trade.
    nation_info[kFrance].domestic_trade = 5;
    COUNTER& fleet = listed(0, 9, kFrance, kFleetClass, -1);
    click(0);
    EXPECT_EQ(b.selection[0], 0);
    EXPECT_EQ(b.selection[1], -1) << "no target yet";
    struct Case {
        int nation;
        int target;  ///< the fleet's target after the click
        int beeps;
    } cases[] = {{kFrance, -1, 1}, {kPrussia, -1, 2}, {kBritain, kBritain, 2}};
    // The beeps add up over the loop: France makes the first, Prussia the second, and accepting
    // Great Britain adds none.
    for (const Case& c : cases) {
        SCOPED_TRACE(nation_info[c.nation].name);
        map_press(window, kLeft, 100 * c.nation + 10, 320);
        EXPECT_EQ(fleet.slot, c.target);
        EXPECT_EQ(seam.beeps, c.beeps);
    }
    EXPECT_EQ(b.selection[1], kBritain);
    // Tells that selection[1] is a nation's label and not the index of a control, since both are
    // plain numbers.
    EXPECT_EQ(b.selection_is_label[1], 1);
}

TEST_F(BuildsClicks, GreatBritainsColonialTradeMakesItATargetWhileItTradesWithTheUnitedStatesAtPeace)
{
    constexpr int kUnitedStates = 50;
    s.nation(kUnitedStates, "United States", 0);
    map_list_screen = kListScreenPiracy;
    SCREEN& b = screens[kBuilds];
    b.label_pos[kBritain] = {100, 300};
    b.label_size[kBritain][0] = 30;
    b.label_size[kBritain][1] = 40;
    // Without domestic trade, only the trade with the United States can make Great Britain a
    // target, so each case tests that condition alone.
    nation_info[kBritain].domestic_trade = 0;
    COUNTER& fleet = listed(0, 9, kFrance, kFleetClass, -1);
    struct Case {
        const char* name;
        int us_trade;
        int relation;  ///< Great Britain toward the United States
        int target;    ///< the fleet's target after the click
    } cases[] = {
        {"trading at peace", 1, RELATION_NEUTRAL, kBritain},
        {"at war with the United States", 1, RELATION_WAR, -1},
        {"not trading with them", 0, RELATION_NEUTRAL, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case sets a target, so it is cleared here; otherwise the refusals would still
        // show Great Britain.
        fleet.slot = -1;
        nation_info[kBritain].us_trade = c.us_trade;
        relate(kBritain, kUnitedStates, c.relation);
        const int beeps = seam.beeps;
        // The fleet is chosen anew in each case. This click makes no beep, so the one expected on
        // a refusal comes from the label.
        click(0);
        map_press(window, kLeft, 110, 320);
        EXPECT_EQ(fleet.slot, c.target);
        EXPECT_EQ(seam.beeps, beeps + (c.target == -1 ? 1 : 0));
    }
}

// The unit to raise is named by action_arg1. It starts with four points and must end with none, so
// it cannot move in the phase it is raised in.
TEST_F(MapClicks, APlacedSpecialUnitIsRaisedInTheClickedArea)
{
    s.unit_off_map(8, "Raised", kFrance, kCorpsClass, -1).movement_points = 4;
    map_action_mode = MAP_MODE_PLACE_SPECIAL;
    action_arg1 = 8;
    press(kLeft, centre_of(kLorraine));
    const COUNTER& u = unit_info[8];
    EXPECT_EQ(u.area, kLorraine);
    EXPECT_EQ(u.movement_points, 0);
    EXPECT_EQ(u.supply_state, 2);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(status_line().text, std::string(get_unit_display_name(8)) + " Has Been Raised!");

    map_action_mode = MAP_MODE_PLACE_SPECIAL;
    // With -1 there is no unit to look up: the click must beep and leave the mode without reading
    // the unit table.
    action_arg1 = -1;
    press(kLeft, centre_of(kParis));
    EXPECT_EQ(seam.beeps, 1) << "no unit to place";
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
}

// The first press picks the unit up instead of starting a move, so the second can put it down
// without checking reach or points.
TEST_F(MapClicks, TheAdminMovePutsThePickedUpUnitIntoTheClickedAreaWithoutRules)
{
    admin_move_mode = 1;
    press(kLeft, square_of(kParis, AREALOC_FIELD_FIRST));
    ASSERT_EQ(map_action_mode, MAP_MODE_PICKED_UP) << "picked up in admin mode";
    // The answer must be queued before the press, because the question is asked while the press is
    // handled. Answering no sends the unit to the field box and not into the city.
    seam.answer(ANSWER_NO);  // not into Berlin's city
    press(kLeft, centre_of(kBerlin));
    EXPECT_EQ(unit_info[kCorps].area, kBerlin) << "however far";
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_FIELD_FIRST);
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text.find("Move Unit Into City?"), 0u);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    // The placement rules are bypassed only for the drop. The flag must be back at 0 afterwards,
    // or later placements would be forced too.
    EXPECT_EQ(forced_placement, 0);
}

TEST_F(MapClicks, AClickOnTheAreaOfAWaitingMessageShowsIt)
{
    // The phase is changed before the message is added, since a land combat phase keeps it pending
    // until its area is clicked.
    phase(PHASE_LAND_COMBAT);
    ASSERT_GE(add_pending_interaction(kFrance, INTERACTION_KIND_MESSAGE, kLorraine, 0, 0, "Battle In Lorraine"), 0);
    press(kLeft, centre_of(kParis));
    EXPECT_TRUE(seam.messages.empty()) << "another area";
    press(kLeft, centre_of(kLorraine));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "Battle In Lorraine");
}

}  // namespace
}  // namespace ardensk
