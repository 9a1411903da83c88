/*
 * Checks the calendar queries: month names, the date of a turn, seasons and quarter ends, the
 * order of play and the leading nation. They read shared game state, so each test first fills the
 * header, nations or phases that its query needs. Month numbers differ between them: month names
 * and the game state count from 0, while a turn's date counts from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/queries/calendar.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class Calendar : public ContextTest {
protected:
    ScenarioBuilder build;
};

TEST_F(Calendar, MonthNamesAreMatchedExactly)
{
    EXPECT_EQ(month_index("January"), 0);
    EXPECT_EQ(month_index("December"), 11);
    EXPECT_EQ(month_index("january"), -1);
    EXPECT_EQ(month_index("Jan"), -1);
    EXPECT_EQ(month_index(nullptr), -1);
}

// Turns count months from 0 at January of start_year, while the expected month runs from 1 to 12.
struct DateCase {
    const char* start_year;
    int turn;
    int year;
    int month;
    const char* long_text;
    const char* short_text;
};

void PrintTo(const DateCase& c, std::ostream* os) { print_fields(os, "start_year", c.start_year, "turn", c.turn); }

class TurnDates : public Calendar, public ::testing::WithParamInterface<DateCase> {};

TEST_P(TurnDates, ATurnGivesItsYearAndMonth)
{
    const DateCase& c = GetParam();
    set_text(db_header.start_year, c.start_year);
    int year = 0;
    int month = 0;
    // Turn 25 from 1805 is two full years and one month, so it lands in month 2 of 1807.
    turn_to_date(c.turn, year, month);
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(date_text(c.turn, false), c.long_text);
    EXPECT_EQ(date_text(c.turn, true), c.short_text);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnDates,
    ::testing::Values(DateCase{"1805", 25, 1807, 2, "1807, February", "1807, Feb"},
                      DateCase{"1805", 0, 1805, 1, "1805, January", "1805, Jan"},
                      DateCase{"1805", 11, 1805, 12, "1805, December", "1805, Dec"},
                      DateCase{"1805", 12, 1806, 1, "1806, January", "1806, Jan"},
                      // A scenario of another year counts both from its own start.
                      DateCase{"1812", 5, 1812, 6, "1812, June", "1812, Jun"},
                      // No year in the header: the first year of the game.
                      DateCase{"", 24, 1807, 1, "1807, January", "1807, Jan"}));

TEST_F(Calendar, QuarterEndsAndSeasonsByMonth)
{
    // Seasons are shifted against quarters: month 11 shares season 0 with months 0 and 1, so month
    // / 3 would be wrong. Quarters end at months 2, 5, 8 and 11.
    const int seasons[12] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0};
    for (int month = 0; month < 12; ++month) {
        game_state.month = static_cast<std::int8_t>(month);
        EXPECT_EQ(current_season(), seasons[month]) << month;
        EXPECT_EQ(is_quarter_end_month(month), month % 3 == 2 ? 1 : 0) << month;
    }
    EXPECT_EQ(is_quarter_end_month(-1), 0);
    EXPECT_EQ(is_quarter_end_month(12), 0);
}

TEST_F(Calendar, TheOrderOfPlayMarksTheCurrentNation)
{
    ScriptedSeam seam;
    build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    build.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
    build.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR).status = NATION_STATUS_OUT;
    // The lower order number plays first, so Prussia leads. Angle brackets mark the current
    // nation, square ones the others, and Russia, being out, is left out.
    nation_info[MAJOR_FRANCE].play_order[2][1] = 1;
    nation_info[MAJOR_PRUSSIA].play_order[2][1] = 0;
    phase_defs[3].type = PHASE_BUILDS;
    phase_defs[4].type = PHASE_MONTH_END;
    game_state.phase = 3;
    game_state.current_nation = MAJOR_PRUSSIA;
    std::string text = "Order: ";
    phase_order_text(text);
    EXPECT_EQ(text, "Order: <Prussia>[France]");
    // The query appends to the string it is given. For this phase type it adds nothing and reports
    // once, so the text of the first call remains.
    game_state.phase = 4;
    phase_order_text(text);
    EXPECT_EQ(text, "Order: <Prussia>[France]");
    EXPECT_EQ(seam.count_messages("Invalid Phase Type"), 1);
}

TEST_F(Calendar, TheWinnerHasTheGreatestShareOfItsTarget)
{
    // Without any nation set up there is no winner, and index 0 must not be returned in its place.
    EXPECT_EQ(find_winning_nation(), -1);
    build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    build.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
    build.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
    // Shares decide, not points: France has 30 / 30 = 1.0 and Russia 45 / 40 = 1.125.
    nation_info[MAJOR_FRANCE].vp = 30;
    nation_info[MAJOR_FRANCE].vp_needed = 30;
    nation_info[MAJOR_RUSSIA].vp = 45;
    nation_info[MAJOR_RUSSIA].vp_needed = 40;
    nation_info[MAJOR_AUSTRIA].vp = 99;  // out of play: never wins
    nation_info[MAJOR_AUSTRIA].vp_needed = 10;
    nation_info[MAJOR_AUSTRIA].status = NATION_STATUS_OUT;
    EXPECT_EQ(find_winning_nation(), MAJOR_RUSSIA);
    nation_info[MAJOR_RUSSIA].vp = 40;  // equal shares: the lower number
    EXPECT_EQ(find_winning_nation(), MAJOR_FRANCE);
    // Austria still counts here although it is out of play and cannot win.
    EXPECT_EQ(count_major_powers(), 3);
}

}  // namespace
}  // namespace ardensk
