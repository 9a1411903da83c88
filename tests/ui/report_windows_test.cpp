// The reports on the demo game, each opened by a click on its tool bar
// button as a player opens it, used with real clicks and closed again; a
// picture of each goes into the build folder. The information actions that
// stay refused say why on the status line.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <utility>

#include "demo_program.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_record.h"
#include "ui/forms/economic_summary_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/nation_status_form.h"
#include "ui/forms/political_standings_form.h"
#include "ui/forms/prisoners_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/unit_report_form.h"
#include "ui/forms/victory_points_form.h"
#include "ui/information_actions.h"
#include "ui/map_actions.h"
#include "ui/map_view.h"
#include "ui/nation_status_view.h"
#include "ui/victory_points_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"
#include "windows/setup_steps.h"

namespace ardensk {
namespace {

// The demo game started by clicks, at the diplomacy phase of the nation to
// play.
class ReportWindows : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use map and local
    // without checking them again. The phase is written straight into the game state instead of
    // being reached by play.
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = test::start_game_by_clicks();
        ASSERT_NE(map, nullptr);
        // The loop does not stop at the first match: if several phases were of the diplomacy type,
        // the last one would be taken.
        for (int p = 0; p < kPhaseCount; ++p)
            if (phase_type_at(p) == PHASE_DIPLOMACY) game_state.phase = static_cast<std::int8_t>(p);
        local = game_state.current_nation;
    }

    test::DemoProgram program;
    TMap* map = nullptr;
    // The nation to play when the demo game starts. Tests that need a second nation take 1 when
    // this is 0, and 0 otherwise.
    int local = -1;
};

TEST_F(ReportWindows, ThePrisonersButtonOpensTheListsInWhichAReleaseGainsAPoliticalPoint)
{
    const int owner = local == 0 ? 1 : 0;
    // The holder comes first, then the prisoners' own nation: the local nation holds two infantry
    // factors of the other one. The known start of 10 political points lets the gain be checked
    // exactly.
    nation_info[local].prisoners[owner][FACTOR_INFANTRY] = 2;
    nation_info[local].pp = 10;
    bool shown = false;
    // The handler is set before the click, because the click returns only after the modal window
    // has closed. An ASSERT inside it leaves just the lambda, so the flag is checked again outside
    // to prove that the window was reached.
    test::when_modal_opens([this, &shown] {
        auto* prisoners = dynamic_cast<Tprisoners*>(QApplication::activeModalWidget());
        ASSERT_NE(prisoners, nullptr);
        shown = true;
        ASSERT_EQ(prisoners->ListBox1->count(), 1);
        // A Qt item view takes its mouse events on its viewport, and visualItemRect gives the
        // row's place in viewport coordinates, so the click goes there and not to the list widget
        // itself.
        ASSERT_TRUE(test::click(prisoners->ListBox1->viewport(), Qt::LeftButton,
                                prisoners->ListBox1->visualItemRect(prisoners->ListBox1->item(0)).center()));
        test::save_screenshot(prisoners->grab().toImage(), "report_prisoners.png");
        // The answer has to be waiting before the click, since the release asks its question while
        // the click is still being handled.
        program.seam.answer(ANSWER_YES);
        EXPECT_TRUE(test::click(prisoners->SpeedButton2));
        EXPECT_EQ(prisoners->ListBox1->count(), 0);
        EXPECT_TRUE(test::click(prisoners->SpeedButton1));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "showprisoners"));
    EXPECT_TRUE(shown);
    // The release as a whole earns one point, not each factor: 10 becomes 11 though two infantry
    // factors were let go.
    EXPECT_EQ(nation_info[local].pp, 11);
    EXPECT_EQ(nation_info[local].prisoners[owner][FACTOR_INFANTRY], 0);
    // A closed report is hidden and not destroyed: it can still be found by its name and asked
    // whether it is visible.
    EXPECT_FALSE(find_shell_window("prisoners")->isVisible());
}

TEST_F(ReportWindows, TheTurnIncomeButtonShowsTheLocalNationsStatementUntilOk)
{
    bool shown = false;
    test::when_modal_opens([this, &shown] {
        auto* statement = dynamic_cast<Tbankstatement*>(QApplication::activeModalWidget());
        ASSERT_NE(statement, nullptr);
        shown = true;
        EXPECT_EQ(statement->Label1->text().toStdString(),
                  std::string("Economic Summary For ") + nation_info[local].name);
        EXPECT_TRUE(statement->figures[0]->isVisible());
        test::save_screenshot(statement->grab().toImage(), "report_economic_summary.png");
        EXPECT_TRUE(test::click(statement->SpeedButton1));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "turnincome"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(find_shell_window("bankstatement")->isVisible());
}

TEST_F(ReportWindows, TheNationsButtonShowsHowEveryMajorStandsTowardEveryNationUntilOk)
{
    // The expected grid comes from the model and is taken before the window opens, so the
    // comparison also relies on the opening leaving the standings alone.
    const NationStatusOverview overview = nation_status_overview();
    ASSERT_GT(overview.majors, 1);
    bool shown = false;
    test::when_modal_opens([&] {
        auto* nations = dynamic_cast<Tnationsview*>(QApplication::activeModalWidget());
        ASSERT_NE(nations, nullptr);
        shown = true;
        EXPECT_EQ(nations->Label1->text().toStdString(), "Nation Status Overview");
        EXPECT_EQ(nations->StringGrid1->rowCount(), static_cast<int>(overview.cells.size()));
        // One column more than there are majors: seven majors would make eight columns.
        EXPECT_EQ(nations->StringGrid1->columnCount(), overview.majors + 1);
        EXPECT_EQ(nations->StringGrid1->item(0, 1)->text().toStdString(), overview.cells[0][1]);
        test::save_screenshot(nations->grab().toImage(), "report_nation_status.png");
        EXPECT_TRUE(test::click(nations->SpeedButton1));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "shownations"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(find_shell_window("nationsview")->isVisible());
}

TEST_F(ReportWindows, TheVictoryPointsButtonShowsEachMajorsPointsAndTheGamesProgressUntilOk)
{
    bool shown = false;
    test::when_modal_opens([&] {
        auto* points = dynamic_cast<Tgps*>(QApplication::activeModalWidget());
        ASSERT_NE(points, nullptr);
        shown = true;
        // Asked for while the window is open, so that the label and the expected progress come
        // from the same state of the game.
        const VictoryPointStatus status = victory_point_status();
        EXPECT_EQ(points->Label22->text().toStdString(), "Victory Point Status");
        EXPECT_EQ(points->Label31->text().toStdString(), status.progress);
        EXPECT_EQ(points->names[0]->text().toStdString(), nation_info[0].name);
        EXPECT_EQ(points->points[0]->text().toStdString(), std::to_string(nation_info[0].vp));
        test::save_screenshot(points->grab().toImage(), "report_victory_points.png");
        EXPECT_TRUE(test::click(points->SpeedButton1));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "showgps"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(find_shell_window("gps")->isVisible());
}

TEST_F(ReportWindows, ThePoliticalStandingsButtonShowsTheBarsAndChangesNoPoints)
{
    const int other = local == 0 ? 1 : 0;
    // 45 points run past the end of the bar. By the rule used for the local nation below the bar
    // would be 45 * 11 + 11 = 506 wide, but it stops at 440, which is 40 columns of 11.
    nation_info[other].pp = 45;
    bool shown = false;
    test::when_modal_opens([&] {
        auto* standings = dynamic_cast<Tpsa*>(QApplication::activeModalWidget());
        ASSERT_NE(standings, nullptr);
        shown = true;
        const auto at = [](int n) { return static_cast<std::size_t>(n); };
        EXPECT_EQ(standings->bars[at(other)]->width(), 440);
        // This holds while the local nation has at most 39 points, since 39 * 11 + 11 is already
        // 440; 10 points give 121.
        EXPECT_EQ(standings->bars[at(local)]->width(), nation_info[local].pp * 11 + 11);
        EXPECT_NE(standings->texts[at(local)]->text().toStdString().find("[EST PS:"), std::string::npos);
        EXPECT_EQ(standings->texts[at(other)]->text().toStdString().find("[EST PS:"), std::string::npos);
        EXPECT_EQ(standings->StringGrid1->columnCount(), 40);
        test::save_screenshot(standings->grab().toImage(), "report_political_standings.png");
        EXPECT_TRUE(test::click(standings->SpeedButton8));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "showpsa"));
    EXPECT_TRUE(shown);
    // The limit belongs to the drawing alone: the stored points are still 45 after the bar was cut
    // at 440.
    EXPECT_EQ(nation_info[other].pp, 45);
    EXPECT_FALSE(find_shell_window("psa")->isVisible());
}

// The row of the first unit of the report that stands on the map, -1 none.
int first_row_on_the_map(const UnitReport& report)
{
    // The grid keeps its headings in row 0, so entry r of the report stands in grid row r + 1:
    // entry 2 is found in row 3. A unit whose area is not a used one is passed over.
    for (std::size_t r = 0; r < report.rows.size(); ++r)
        if (ainfo.used(unit_info[report.rows[r].unit].area)) return static_cast<int>(r) + 1;
    return -1;
}

// The used area whose middle lies farthest from the area's.
int farthest_area_from(int area)
{
    int x = 0;
    int y = 0;
    area_centroid(area, x, y);
    int farthest = area;
    // Starting below zero lets the first used area win even at distance 0. Of areas equally far
    // away the first one stays, because a later one must be strictly farther.
    long long most = -1;
    for (int other : ainfo.used_indices()) {
        int ox = 0;
        int oy = 0;
        area_centroid(other, ox, oy);
        // Squares are enough to compare distances: offsets of 3 and 4 give 25. The leading 1LL
        // makes the products long long, so that large offsets do not overflow an int.
        const long long distance = 1LL * (ox - x) * (ox - x) + 1LL * (oy - y) * (oy - y);
        if (distance > most) {
            most = distance;
            farthest = other;
        }
    }
    return farthest;
}

TEST_F(ReportWindows, TheUnitReportSwitchesItsModesAndSendsTheMapToTheChosenUnit)
{
    int area = -1;
    // Filled in by the handler while the report is open and compared after it has closed.
    std::pair<int, int> centred;
    bool shown = false;
    test::when_modal_opens([&] {
        auto* units = dynamic_cast<Tunitview*>(QApplication::activeModalWidget());
        ASSERT_NE(units, nullptr);
        shown = true;
        EXPECT_EQ(units->Label1->text().toStdString(),
                  std::string("Full Unit Report (") + nation_info[local].name + ")");
        EXPECT_EQ(units->StringGrid1->item(0, 0)->text().toStdString(), "UNIT");
        EXPECT_TRUE(test::click(units->SpeedButton4));
        EXPECT_EQ(units->Tag, UNIT_REPORT_NOT_AVAILABLE);
        EXPECT_EQ(units->StringGrid1->rowCount(), static_cast<int>(units->report().rows.size()) + 1);
        // Back to the units in play, because the search below needs a unit that stands in a used
        // area.
        EXPECT_TRUE(test::click(units->SpeedButton2));
        EXPECT_EQ(units->Tag, UNIT_REPORT_IN_PLAY);
        const int row = first_row_on_the_map(units->report());
        ASSERT_GT(row, 0);
        // The grid row is turned back into the report's index, the reverse of the + 1 in
        // first_row_on_the_map. The check above has already stopped a result of -1.
        area = unit_info[units->report().rows[static_cast<std::size_t>(row - 1)].unit].area;
        // Where the map stands centred on the unit, and the map looking
        // elsewhere first.
        map->center_map_on_area(area);
        centred = {map_scroll_x, map_scroll_y};
        map->center_map_on_area(farthest_area_from(area));
        // Without this check the last comparison of the test could pass although the map had never
        // moved.
        ASSERT_NE(std::make_pair(map_scroll_x, map_scroll_y), centred);
        ASSERT_TRUE(test::click_cell(*units->StringGrid1, row, 0));
        test::save_screenshot(units->grab().toImage(), "report_unit_report.png");
        // Closing by this button leaves the map at the chosen unit, whereas SpeedButton1, used in
        // the next test, closes the report and leaves the map where it was.
        EXPECT_TRUE(test::click(units->SpeedButton5));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "unitreport"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(find_shell_window("unitview")->isVisible());
    EXPECT_EQ(std::make_pair(map_scroll_x, map_scroll_y), centred) << "the map is centred on area " << area;
}

TEST_F(ReportWindows, ADoubleClickOnAPrisonerLeaderReleasesHimAndOkLeavesTheMapWhereItWas)
{
    const int enemy = local == 0 ? 1 : 0;
    int leader = -1;
    // Takes the first leader of the other nation who stands in a used area; once one is found, the
    // rest are passed over.
    for (int unit : unit_info.used_indices())
        if (leader == -1 && unit_info[unit].nation == enemy && unit_kind(unit) == UNIT_KIND_LEADER &&
            ainfo.used(unit_info[unit].area))
            leader = unit;
    ASSERT_NE(leader, -1) << "the demo's enemy has a leader on the map";
    // A captive has the captured code in place of an area and his captor's number in slot. With
    // both set, he is the one entry the prisoner mode lists for the local nation.
    unit_info[leader].area = LOCATION_CAPTURED;
    unit_info[leader].slot = local;
    const std::pair<int, int> before = {map_scroll_x, map_scroll_y};
    bool shown = false;
    test::when_modal_opens([&] {
        auto* units = dynamic_cast<Tunitview*>(QApplication::activeModalWidget());
        ASSERT_NE(units, nullptr);
        shown = true;
        EXPECT_TRUE(test::click(units->SpeedButton3));
        ASSERT_EQ(units->report().rows.size(), 1U);
        program.seam.answer(ANSWER_YES);
        EXPECT_TRUE(test::double_click_cell(*units->StringGrid1, 1, 0));
        // The report is asked for again after the double click: the open window has to drop the
        // released leader without being reopened.
        EXPECT_TRUE(units->report().rows.empty());
        EXPECT_TRUE(test::click(units->SpeedButton1));
    });
    ASSERT_TRUE(test::click_toolbar_action(*map, "unitreport"));
    EXPECT_TRUE(shown);
    // He goes to the capital of his own nation, not to the captor's and not to the area he was
    // taken from.
    EXPECT_EQ(unit_info[leader].area, nation_info[enemy].capital_area);
    EXPECT_EQ(std::make_pair(map_scroll_x, map_scroll_y), before);
}

// Every information action of the map either opens its window or says on
// the status line why it cannot be done; none is left without its work.
TEST_F(ReportWindows, EveryInformationActionOpensItsWindowOrSaysWhyNot)
{
    const char* const kWindows[] = {"nationemd", "showpsa",    "showgps",    "turnincome",
                                    "unitreport", "showprisoners", "shownations", "showdiplomacy",
                                    "showsurrendersettings"};
    for (const char* action : kWindows) {
        bool opened = false;
        test::when_modal_opens([&opened] {
            // The windows are of different classes, so only their common base is asked for. They
            // are closed from code, which spares the loop from knowing the closing button of each.
            auto* window = dynamic_cast<gui::Form*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            opened = true;
            window->close_modal(gui::MODAL_CANCEL);
        });
        ASSERT_TRUE(run_map_action(map->actions, action));
        EXPECT_TRUE(opened) << action;
        EXPECT_NE(status_line().text, kActionNotYetAvailable) << action;
    }
}

TEST_F(ReportWindows, TalksWithAComputerAllyNeedOne)
{
    for (auto& relation : nation_info[local].relation)
        if (relation == RELATION_ALLIED) relation = RELATION_NEUTRAL;
    // The call returns true although the talk is refused; the refusal has to be read from the
    // status line.
    ASSERT_TRUE(run_map_action(map->actions, "aitalk"));
    EXPECT_TRUE(status_line().is_error);
    EXPECT_EQ(status_line().error_number, 101);
}

}  // namespace
}  // namespace ardensk
