/*
 * Checks the look that counter_look works out for a unit in a given drawing style: the strip and
 * its text, the frame colour, the box marker and the detail lines. The fixture sets up a small
 * scenario in the global game state, and the tests refer to its units by the numbers given there.
 * Each test then changes that state, such as the phase, the selection, the unit's record or the
 * flag for a computer move, and asks again. The answer must follow the state at the time of the
 * call, so the order of changes and checks within a test matters.
 */
#include "ui/counter_look.h"

#include <gtest/gtest.h>

#include "ai/moves/move_display.h"
#include "model/queries/phase_codes.h"
#include "model/session/map_selection.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// France plays at this machine. Its corps, a Prussian and a Saxon corps, a
// British garrison and leader, and a corps of France's free state Bavaria
// stand in Lorraine and Berlin.
class CounterLooks : public ContextTest {
protected:
    CounterLooks()
    {
        build(s);
        game_state.current_nation = kFrance;
        name(place(s, 30, kFrance, kCorpsClass, kLorraine, 0), "FRA 1st Corps").movement_points = 4;
        name(place(s, 31, kPrussia, kCorpsClass, kBerlin, 0), "PRU Blucher").movement_points = 3;
        name(place(s, 32, kSaxony, kCorpsClass, kBerlin, 0), "SAX Corps").movement_points = 2;
        // The last argument becomes the unit's slot. The garrison's 1 and the leader's 0 are what
        // later give a white marker and no marker for two units in the same area.
        name(place(s, 33, kBritain, kGarrisonClass, kLondon, 1), "London Garrison");
        name(place(s, 34, kBritain, kLeaderClass, kLondon, 0), "Wellington");
        name(place(s, 35, kBavaria, kCorpsClass, kMunich, 0), "BAV Corps");
        // Left unnamed and without movement points, for the case of a strip that has nothing to
        // show.
        place(s, 36, kPrussia, kCorpsClass, kBerlin, 0).movement_points = 0;
    }

    // Hands back the counter it was given, so the caller can set further fields on the result. The
    // names matter to the tests: a short strip shows their first three characters, "FRA" from "FRA
    // 1st Corps" and "Wel" from "Wellington".
    static COUNTER& name(COUNTER& u, const char* text)
    {
        set_text(u.name, text);
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(CounterLooks, ForeignUnitsAreDisguisedInTheDisguisingStyle)
{
    if (is_dev_build()) GTEST_SKIP() << "a developer build disguises nothing";
    // Units 31 and 32 appear twice, so that the style alone accounts for the change: 31 shows an
    // empty text when disguised and "PRU" when named.
    struct Case {
        int unit, style;
        StripText strip;
        const char* text;
        bool reserve_digit;
        const char* what;
    } cases[] = {
        {30, UNIT_DRAW_DISGUISED, StripText::kShortName, "FRA", true, "own corps: its nation letters"},
        {31, UNIT_DRAW_DISGUISED, StripText::kMovementOnly, "", true, "a foreign major's corps: points only"},
        {32, UNIT_DRAW_DISGUISED, StripText::kNationName, "Saxony", true, "a foreign minor's corps: its nation"},
        {33, UNIT_DRAW_DISGUISED, StripText::kFullName, "London Garrison", false, "garrisons are never disguised"},
        {34, UNIT_DRAW_DISGUISED, StripText::kShortName, "Wel", false, "nor leaders, who reserve no digit"},
        {35, UNIT_DRAW_DISGUISED, StripText::kShortName, "BAV", true, "a free state's corps is France's own"},
        {31, UNIT_DRAW_NAMED, StripText::kShortName, "PRU", true, "the named style identifies every unit"},
        {32, UNIT_DRAW_DETAILED, StripText::kShortName, "SAX", true, "and so does the detailed one"},
    };
    for (const Case& c : cases) {
        const CounterLook look = counter_look(c.unit, c.style);
        EXPECT_TRUE(look.has_strip) << c.what;
        EXPECT_EQ(look.strip, c.strip) << c.what;
        EXPECT_EQ(look.strip_text, c.text) << c.what;
        EXPECT_EQ(look.reserve_digit, c.reserve_digit) << c.what;
    }
    EXPECT_EQ(counter_look(36, UNIT_DRAW_DISGUISED).movement_points, 0) << "no points: an empty strip";
    EXPECT_FALSE(counter_look(31, UNIT_DRAW_PLAIN).has_strip);
}

TEST_F(CounterLooks, WhileAComputerMoveIsShownEvenOwnUnitsAreDisguised)
{
    // Overrides both exemptions seen in the other tests: the named style no longer identifies
    // France's own corps, and a garrison is disguised too. Clearing the flag brings the short name
    // back at once.
    showing_ai_move = 1;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_NAMED).strip, StripText::kMovementOnly);
    EXPECT_EQ(counter_look(33, UNIT_DRAW_DISGUISED).strip, StripText::kMovementOnly);
    showing_ai_move = 0;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_NAMED).strip, StripText::kShortName);
}

TEST_F(CounterLooks, FramesFollowTheSelectionAndTheSupplyOfALandMove)
{
    // The same supply state gives a yellow frame in the table below, so black here shows that
    // supply is ignored until the current phase is a land move.
    unit_info[30].supply_state = -1;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_NAMED).frame, CounterColour::kBlack) << "outside a land move";
    // Both steps are needed: phase 1 is defined as a land move, then made the current phase.
    phase_defs[1].type = PHASE_LAND_MOVE;
    game_state.phase = 1;
    struct Case {
        int supply;
        CounterColour frame;
    } cases[] = {{0, CounterColour::kBlack},  {-1, CounterColour::kYellow}, {1, CounterColour::kTeal},
                 {2, CounterColour::kGreen},  {3, CounterColour::kFuchsia}, {4, CounterColour::kGreen}};
    for (const Case& c : cases) {
        unit_info[30].supply_state = static_cast<std::int8_t>(c.supply);
        EXPECT_EQ(counter_look(30, UNIT_DRAW_NAMED).frame, c.frame) << c.supply;
    }
    // Only start_area changes between the two depot checks, through this reference into the unit's
    // record, so the change from yellow to teal comes from where the depot began the turn.
    COUNTER& depot = place(s, 40, kFrance, kDepotClass, kLorraine, 0);
    depot.start_area = LOCATION_FORCE_POOL;
    EXPECT_EQ(counter_look(40, UNIT_DRAW_NAMED).frame, CounterColour::kYellow) << "bought this turn";
    depot.start_area = kLorraine;
    EXPECT_EQ(counter_look(40, UNIT_DRAW_NAMED).frame, CounterColour::kTeal);
    // Unit 30 still has supply state 4 from the last row of the table, which would give green. Red
    // shows that selection takes precedence over supply.
    unit_selected = 30;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_NAMED).frame, CounterColour::kRed);
}

TEST_F(CounterLooks, BoxMarkersAndDetailLines)
{
    EXPECT_EQ(counter_look(33, UNIT_DRAW_PLAIN).marker, BoxMarker::kWhite) << "a city holding out";
    EXPECT_EQ(counter_look(34, UNIT_DRAW_PLAIN).marker, BoxMarker::kNone) << "the field box";
    // Confirms that the fleet really stands in the blockade box before its black marker is
    // checked.
    EXPECT_EQ(place(s, 41, kFrance, kFleetClass, kBrest, AREALOC_BLOCKADE).slot, AREALOC_BLOCKADE);
    EXPECT_EQ(counter_look(41, UNIT_DRAW_PLAIN).marker, BoxMarker::kBlack);

    COUNTER& corps = unit_info[30];
    // Lines give the current factors before the maximum, so 9 of 12 infantry reads "I>9/12". Full
    // strength is still written out in both numbers, as "A>2/2".
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 12;
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 9;
    corps.factors[FACTOR_ARTILLERY][COUNTER::factor_maximum] = 2;
    corps.factors[FACTOR_ARTILLERY][COUNTER::factor_current] = 2;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_DETAILED).detail_lines, (std::vector<std::string>{"I>9/12", "A>2/2"}));
    EXPECT_TRUE(counter_look(30, UNIT_DRAW_NAMED).detail_lines.empty());

    COUNTER& leader = unit_info[34];
    // Strategic comes before tactical in "S/T>5/4", and seniority is shown as a letter, 1 becoming
    // A.
    leader.strategic_rating = 5;
    leader.tactical_rating = 4;
    leader.tmr = 2;
    leader.seniority = 1;
    EXPECT_EQ(counter_look(34, UNIT_DRAW_DETAILED).detail_lines,
              (std::vector<std::string>{"S/T>5/4", "TMR>2", "SEN>A"}));

    // For a captured unit the slot holds the captor's nation, not a box in an area. The factors
    // set above are still there, but the capture lines take their place.
    corps.area = LOCATION_CAPTURED;
    corps.slot = kBritain;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_DETAILED).detail_lines,
              (std::vector<std::string>{"", "Captured!", "Great Britain"}));
    // The slot still names Great Britain, yet an exiled unit shows no nation.
    corps.area = LOCATION_EXILE;
    EXPECT_EQ(counter_look(30, UNIT_DRAW_DETAILED).detail_lines, (std::vector<std::string>{"", "Exile!"}));
}

}  // namespace
}  // namespace ardensk
