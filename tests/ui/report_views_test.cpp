// The reports that only read the game, on small games built in code: the
// nation status overview's grid, its size and its sort; the victory point
// status's scale, progress and bars; the political standings' bar widths,
// reference strip and estimate, and points out of range left as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/scenario_builder.h"
#include "support/table_fixture.h"
#include "ui/nation_status_view.h"
#include "ui/political_standings_view.h"
#include "ui/victory_points_view.h"

namespace ardensk {
namespace {

// Joins each row into one line with a bar before, between and after the cells, so the golden file
// also pins the padding: an empty cell reads as two bars together, and trailing spaces stay
// visible before the last bar.
std::vector<std::string> grid_lines(const NationStatusOverview& overview)
{
    std::vector<std::string> lines;
    for (const auto& row : overview.cells) {
        std::string line;
        for (const std::string& cell : row) line += "|" + cell;
        lines.push_back(line + "|");
    }
    return lines;
}

// Builds small games in which a nation's place in the grid depends on owning an area, not just on
// having been named.
class NationStatus : public ContextTest {
protected:
    ScenarioBuilder build;
    // Counts up with each in_play call, so every nation put in play gets an area of its own
    // instead of taking over the one built before it.
    int next_area = 1;

    // Names the nation and gives it one land area, which is what brings it into the grid. A test
    // that wants a nation known but out of play calls build.nation alone.
    void in_play(int nation, const char* name, int kind)
    {
        build.nation(nation, name, kind);
        build.land_area(next_area, name, nation, -1);
        ++next_area;
    }
};

// Three majors and four lesser nations are set up, but the counts are 2 and 3: Austria drops out
// for want of an area, and "*Hidden" is left out although it owns one. Westphalia, a creatable
// nation, counts among the minors.
TEST_F(NationStatus, TheGridShowsTheMajorsInOrderAboveTheMinorsSortedByName)
{
    in_play(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    in_play(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    build.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);  // owns no area: not in play
    build.nation(20, "Saxony", NATION_KIND_MINOR);
    build.paying_province(0, "Dresden", 20, 40, 4, 2);
    build.paying_province(1, "Leipzig", 20, 41, 3, 1);
    // A plain byte comparison would put a lower-case initial after all the capitals, so this name
    // makes the golden order show how the sort treats case.
    in_play(21, "bavaria", NATION_KIND_MINOR);  // areas but no province: $0/0
    in_play(22, "Westphalia", NATION_KIND_CREATABLE);
    in_play(23, "*Hidden", NATION_KIND_MINOR);
    nation_info[MAJOR_FRANCE].relation[20] = RELATION_FREE_STATE;
    nation_info[MAJOR_FRANCE].relation[MAJOR_GREAT_BRITAIN] = RELATION_WAR;
    nation_info[MAJOR_GREAT_BRITAIN].relation[21] = RELATION_INFLUENCED;
    // A pending declaration keeps Westphalia's row in the sort.
    nation_info[MAJOR_GREAT_BRITAIN].relation[22] = RELATION_DOW_PENDING;

    const NationStatusOverview overview = nation_status_overview();
    EXPECT_EQ(overview.majors, 2);
    EXPECT_EQ(overview.minors, 3);
    // Row 0 is the heading and rows 1 and 2 are France and Great Britain, so the minors begin at
    // row 3.
    EXPECT_EQ(overview.first_minor_row, 3);
    expect_golden("ui/golden/nation_status_grid.txt", grid_lines(overview));
}

// One heading row, 7 majors and 30 minors give 38 rows; one column of names and 7 majors give 8
// columns.
TEST_F(NationStatus, SevenMajorsAndThirtyMinorsMakeEightColumnsAndThirtyEightRows)
{
    for (int n = 0; n < 7; ++n) in_play(n, ("Major " + std::to_string(n)).c_str(), NATION_KIND_MAJOR);
    // Codes 10 to 39 keep the minors clear of the majors' codes 0 to 6.
    for (int n = 0; n < 30; ++n) in_play(10 + n, ("Minor " + std::to_string(n)).c_str(), NATION_KIND_MINOR);
    const NationStatusOverview overview = nation_status_overview();
    ASSERT_EQ(overview.cells.size(), 38U);
    for (const auto& row : overview.cells) EXPECT_EQ(row.size(), 8U);
    // Both loops start at 1 to pass over the headings and the names.
    for (int r = 1; r < 38; ++r)
        for (int c = 1; c < 8; ++c) {
            const bool own = r == c;
            // Checks both ways: the dashes must stand where a major meets itself and nowhere else.
            // Minor rows start at 8 and columns end at 7, so no minor row can hold them.
            EXPECT_EQ(overview.cells[r][c] == "          ----   ", own) << "row " << r << " column " << c;
        }
}

TEST(RelationCells, EveryRelationCodeHasATextThatKeepsItsRowInTheSort)
{
    // The range starts at -1, so a code below zero must give a text too.
    for (int code = -1; code < 20; ++code) EXPECT_FALSE(relation_cell_text(code).empty()) << code;
    // Neutral looks blank on screen but is 17 spaces, not an empty string, which is what keeps
    // such a row in the sort.
    EXPECT_EQ(relation_cell_text(RELATION_NEUTRAL), std::string(17, ' '));
    EXPECT_EQ(relation_cell_text(RELATION_CONQUERED), "Conquered");
    EXPECT_EQ(relation_cell_text(RELATION_WAR), "At War");
}

struct ScaleCase {
    int largest_need;
    int scale;
};

class VictoryPointScale : public ::testing::TestWithParam<ScaleCase> {};

// The need divided by the scale is the bar's height: 300 at scale 2 gives 150 pixels. The step
// lies between 304, still 2 and 152 pixels high, and 305, which goes to 3. Small needs and 0 stay
// at 1, so the scale does not fall to zero.
TEST_P(VictoryPointScale, TheTallestNeedStandsAboutOneHundredAndFiftyPixelsHigh)
{
    EXPECT_EQ(victory_point_scale(GetParam().largest_need), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Needs, VictoryPointScale,
                         ::testing::Values(ScaleCase{300, 2}, ScaleCase{304, 2}, ScaleCase{305, 3}, ScaleCase{149, 1},
                                           ScaleCase{3, 1}, ScaleCase{0, 1}));

struct ProgressCase {
    int turn;
    const char* shown;
};

// Takes the parameter through WithParamInterface because ContextTest is already a test fixture;
// TestWithParam would bring in a second testing::Test base.
class GameProgress : public ContextTest, public ::testing::WithParamInterface<ProgressCase> {};

// The share is turn * 100 / 132 with the fraction dropped: turn 66 gives 50, and turn 200 gives
// 151 rather than 151.5, with no cap at 100.
TEST_P(GameProgress, OneHundredAndThirtyTwoMonthsMakeTheWholeGameWithoutAnUpperBound)
{
    game_state.turn = GetParam().turn;
    EXPECT_EQ(victory_point_status().progress, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Turns, GameProgress,
                         ::testing::Values(ProgressCase{0, "0"}, ProgressCase{66, "50"}, ProgressCase{132, "100"},
                                           ProgressCase{200, "151"}));

class VictoryPoints : public ContextTest {
protected:
    ScenarioBuilder build;
};

TEST_F(VictoryPoints, EachMajorOfTheFirstSevenGetsItsBarsAndFiguresOnOneScale)
{
    build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    build.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    build.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR);
    // A minor inside the first seven codes, given points below, so the golden lines show what a
    // column holds when its nation is not a major.
    build.nation(3, "Saxony", NATION_KIND_MINOR);
    build.nation(8, "Major Eight", NATION_KIND_MAJOR);
    nation_info[MAJOR_FRANCE].vp = 150;
    nation_info[MAJOR_FRANCE].vp_needed = 400;
    nation_info[MAJOR_GREAT_BRITAIN].vp = 90;
    nation_info[MAJOR_GREAT_BRITAIN].vp_needed = 0;  // no red bar, a share of 0
    // Negative points test the green bar's height and the share below zero.
    nation_info[MAJOR_SPAIN].vp = -20;
    nation_info[MAJOR_SPAIN].vp_needed = 300;
    nation_info[3].vp = 5;
    // A major numbered past the chart's columns still sets the scale.
    nation_info[8].vp_needed = 600;
    const VictoryPointStatus status = victory_point_status();
    // The largest need is nation 8's 600, and 600 / 4 is 150 pixels; France's 400 is the largest
    // among the columns drawn.
    EXPECT_EQ(status.scale, 4);
    std::vector<std::string> lines = {status.title + " scale " + std::to_string(status.scale)};
    // The brackets mark where each text begins and ends, so an empty name, share or need still
    // shows in the golden line.
    for (const VictoryPointColumn& c : status.columns)
        lines.push_back(std::to_string(c.left) + " [" + c.name + "] vp " + c.vp + " major " + std::to_string(c.major) +
                        " green " + std::to_string(c.vp_height) + " [" + c.share + "] red " +
                        std::to_string(c.needed_height) + " [" + c.needed + "]");
    expect_golden("ui/golden/victory_point_status.txt", lines);
}

struct BarCase {
    int points;
    int width;
};

class PoliticalBarWidth : public ::testing::TestWithParam<BarCase> {};

// The width is 11 * (points + 1), with points first held to 0 through 39: 20 gives 231, 45 counts
// as 39 and gives 440, and -3 counts as 0 and gives 11.
TEST_P(PoliticalBarWidth, EachPointIsElevenPixelsAfterTheFirstEleven)
{
    EXPECT_EQ(political_bar_width(GetParam().points), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Points, PoliticalBarWidth,
                         ::testing::Values(BarCase{0, 11}, BarCase{1, 22}, BarCase{20, 231}, BarCase{39, 440},
                                           BarCase{45, 440}, BarCase{-3, 11}));

// Five majors and a "Politicalstatus" table whose values say their point:
// vp = p / 4, psa = p / 10 - 2, eln = p % 7.
class PoliticalStandingsReport : public RulesTablesTest {
protected:
    void SetUp() override
    {
        for (int n = 0; n < 5; ++n) scenario.nation(n, kNames[n], NATION_KIND_MAJOR);
        RulesTableBuilder status = table("Politicalstatus");
        status.rows({"vp", "psa", "eln", "sm", "zone"});
        // Column p stands for p points and carries p as its key. Column 12, for example, holds vp
        // 3, psa -1, eln 5, sm 0 and zone 1, so a value read from the wrong column shows up in the
        // report.
        for (int p = 0; p < kPoliticalPointColumns; ++p) {
            const std::string key = std::to_string(p);
            status.record().column_count = p + 1;
            status.cell(0, p, std::to_string(p / 4).c_str())
                .cell(1, p, std::to_string(p / 10 - 2).c_str())
                .cell(2, p, std::to_string(p % 7).c_str())
                .cell(3, p, "0")
                .cell(4, p, std::to_string(p / 10).c_str());
            std::snprintf(status.record().column_keys[p], sizeof status.record().column_keys[p], "%s", key.c_str());
        }
    }
    // The index is the nation's code in SetUp, so the order here must follow the codes.
    static constexpr const char* kNames[5] = {"France", "Great Britain", "Spain", "Prussia", "Turkey"};
};

// The points cover both ends of the range, a value inside it and one beyond each end. Great
// Britain and Spain both have an adjustment, but only Great Britain is the local nation, so
// Spain's must bring no estimate.
TEST_F(PoliticalStandingsReport, TheBarsShowTheTablesValuesAndOnlyTheLocalNationItsEstimate)
{
    const int points[5] = {0, 12, 39, 45, -4};
    for (int n = 0; n < 5; ++n) nation_info[n].pp = static_cast<std::int8_t>(points[n]);
    nation_info[MAJOR_GREAT_BRITAIN].pp_adjustment = 3;
    nation_info[MAJOR_SPAIN].pp_adjustment = -2;
    game_state.current_nation = MAJOR_GREAT_BRITAIN;
    const PoliticalStandings report = political_standings();
    std::vector<std::string> lines = {report.title};
    for (const auto& row : report.strip) {
        std::string line;
        for (const std::string& cell : row) line += cell + " ";
        lines.push_back(line);
    }
    int estimates = 0;
    for (const PoliticalStandingBar& bar : report.bars) {
        if (!bar.shown) continue;
        lines.push_back(bar.name + " " + std::to_string(bar.width) + " hint " + bar.hint + " " + bar.text);
        if (bar.text.find("[EST PS:") != std::string::npos) ++estimates;
    }
    expect_golden("ui/golden/political_standings.txt", lines);
    EXPECT_EQ(estimates, 1);
    // Points outside the table's range must be handled without a message to the player.
    EXPECT_TRUE(seam.messages.empty());
}

// The limits of 0 and 39 apply to the report's own copy of the points; drawing the standings must
// not change the game's stored values.
TEST_F(PoliticalStandingsReport, PointsOutOfRangeAreShownWithinItAndLeftAsTheyAreInTheGame)
{
    nation_info[MAJOR_SPAIN].pp = 45;
    nation_info[MAJOR_PRUSSIA].pp = -4;
    const PoliticalStandings report = political_standings();
    EXPECT_EQ(report.bars[MAJOR_SPAIN].points, 39);
    EXPECT_EQ(report.bars[MAJOR_PRUSSIA].points, 0);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].pp, 45);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].pp, -4);
}

// The nation to play and the host's nation are made different here, France and Spain, so the test
// can tell which one the report follows. In the local game above, current_nation alone decides.
TEST_F(PoliticalStandingsReport, InAGameByEMailTheEstimateIsTheHostsNationsNotTheNationToPlay)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_SPAIN].type = PLAYER_TYPE_EMAIL_HOST;
    game_state.current_nation = MAJOR_FRANCE;
    const PoliticalStandings report = political_standings();
    EXPECT_EQ(report.bars[MAJOR_FRANCE].text.find("EST"), std::string::npos);
    EXPECT_NE(report.bars[MAJOR_SPAIN].text.find("EST"), std::string::npos);
}

}  // namespace
}  // namespace ardensk
