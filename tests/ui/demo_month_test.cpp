// A month of the demo game played through the windows as two people at one
// machine play it, only by clicks: New Game, France and Great Britain made
// human in the players screen's grid, Start, both setups, a declaration of
// war, a fleet and a corps moved, the month ended, the game saved, the main
// menu, Load Game, and the game goes on where it was. Each phase leaves a
// picture of the map window in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <string>

#include "demo_land_move.h"
#include "demo_program.h"
#include "dialogs/transfers.h"
#include "games/forms/players_form.h"
#include "games/player_record.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"
#include "windows/setup_steps.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

constexpr int kFrenchReserve = 326;  ///< the demo's unplaced French corps
constexpr int kDutchCorps = 268;     ///< Holland's corps in Amsterdam
constexpr int kScottishCorps = 38;   ///< Great Britain's corps in Edinburgh
constexpr int kMostPartsOfAMonth = 40;
constexpr int kMostEndPhaseClicks = 16;

// The picture of the map window as the phase shows, named after it.
void picture_of_phase(TMap& map, const std::string& name)
{
    QApplication::processEvents();
    std::string file = "month_" + name + ".png";
    std::replace(file.begin(), file.end(), ' ', '_');
    test::save_screenshot(map.grab().toImage(), file);
}

// The first major at peace with France, toward which it can declare war;
// -1 when there is none.
int major_at_peace_with_france()
{
    for (int nation = 2; nation < 7; ++nation)
        if (nation_info[test::kDemoFrance].relation[nation] == RELATION_NEUTRAL) return nation;
    return -1;
}

// France's first fleet on the map, or -1.
int french_fleet()
{
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == test::kDemoFrance && unit_is_kind(unit, UNIT_KIND_FLEET) &&
            ainfo.used(unit_info[unit].area) && unit_info[unit].slot >= 0 && unit_info[unit].slot < AREALOC_BOX_COUNT)
            return unit;
    return -1;
}

// A sea area the selected unit can reach other than where it stands, or -1.
int reachable_sea(int from)
{
    for (int area : ainfo.used_indices())
        if (area != from && ainfo[area].is_sea && reach_table[area] >= 0) return area;
    return -1;
}

// The human ends his part with the tool bar's end-phase button; the
// computer-played majors after him end theirs at once. A check that stops
// the end after its question (a leader without a unit sent away) has the
// player click the button again. True when a human's part of another
// phase, or of the same phase for the other human, came.
bool end_part(TMap& map)
{
    const int phase = game_state.phase;
    const int nation = game_state.current_nation;
    const int turn = game_state.turn;
    for (int click = 0; click < kMostEndPhaseClicks; ++click) {
        if (!test::click_toolbar_action(map, "endphase")) return false;
        if (game_state.phase != phase || game_state.current_nation != nation || game_state.turn != turn) return true;
    }
    ADD_FAILURE() << nation_info[nation].name << " could not end phase " << phase << " of turn " << turn;
    return false;
}

// Ends humans' parts until France plays a phase of that type.
bool end_parts_until_french(TMap& map, int phase_type)
{
    for (int i = 0; i < kMostPartsOfAMonth; ++i) {
        if (game_state.current_nation == test::kDemoFrance && current_phase_type() == phase_type) return true;
        picture_of_phase(map, std::to_string(game_state.turn) + "_" + std::to_string(game_state.phase) + "_" +
                                  nation_info[game_state.current_nation].name);
        if (!end_part(map)) return false;
    }
    ADD_FAILURE() << "France's phase of type " << phase_type << " did not come";
    return false;
}

TEST(DemoMonthByWindows, TwoPeoplePlayAMonthSaveItAndGoOnWhereTheyWereAfterLoadingIt)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    // Every question is answered yes, and every message taken, by a click
    // on the question window's button.
    test::QuestionsAnsweredByClicks answers(ANSWER_YES);

    // New Game; a double click on France's row makes the other majors the
    // computer's, then Great Britain is made human again.
    TMainmenu& menu = test::main_menu_after_intro();
    ASSERT_TRUE(test::click(menu, "mmb1"));
    TPlayers& players = *shell_windows().Players;
    ASSERT_TRUE(players.isVisible());
    ASSERT_TRUE(test::double_click_cell(*players.seat_grid, 0, 0));
    ASSERT_TRUE(test::click_cell(*players.seat_grid, 1, 0));
    ASSERT_TRUE(test::choose_in_list(*players.type_list, "Human"));
    ASSERT_TRUE(test::click(players, "pb1"));
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(map.isVisible());
    for (int seat = 2; seat < 7; ++seat) EXPECT_EQ(is_computer_player(seat), 1) << nation_info[seat].name;

    // Great Britain sets up first: its Scottish corps filled.
    QImage picture;
    ASSERT_EQ(game_state.current_nation, test::kDemoBritain);
    ASSERT_EQ(current_phase_type(), PHASE_SETUP);
    ASSERT_TRUE(test::fill_unit_from_pool(map, kScottishCorps, picture));
    EXPECT_EQ(get_pool_land_factors(test::kDemoBritain), 0);
    picture_of_phase(map, "setup_Great_Britain");
    ASSERT_TRUE(end_part(map));

    // Then France's setup: the reserve placed in Paris from the Builds
    // screen and filled from the pool, and so is Holland's corps.
    ASSERT_EQ(game_state.current_nation, test::kDemoFrance);
    ASSERT_EQ(current_phase_type(), PHASE_SETUP);
    const std::string france_to_play =
        std::string("Turn information: ") + nation_info[test::kDemoFrance].name + ", " + phase_defs[game_state.phase].name;
    EXPECT_NE(std::find(answers.shown.begin(), answers.shown.end(), france_to_play), answers.shown.end())
        << "the turn information told France's part and was closed with its OK button";
    ASSERT_TRUE(test::place_from_builds_screen(map, kFrenchReserve, test::kDemoParis, picture));
    ASSERT_TRUE(test::fill_unit_from_pool(map, kFrenchReserve, picture));
    ASSERT_TRUE(test::fill_unit_from_pool(map, kDutchCorps, picture));
    EXPECT_EQ(get_pool_land_factors(test::kDemoFrance), 0);
    picture_of_phase(map, "setup_France");
    ASSERT_TRUE(end_part(map));

    // France declares war on a major at peace with it: its capital
    // clicked, then the button.
    ASSERT_TRUE(end_parts_until_french(map, PHASE_DIPLOMACY));
    const int enemy = major_at_peace_with_france();
    ASSERT_NE(enemy, -1);
    ASSERT_TRUE(test::click_on_area(map, nation_info[enemy].capital_area));
    ASSERT_TRUE(test::click_phase_action(map, "declarewar"));
    EXPECT_NE(std::find(answers.shown.begin(), answers.shown.end(), "France: Declaration of War"), answers.shown.end())
        << "the declaration was asked in the question window and answered with its yes button";
    EXPECT_EQ(nation_info[test::kDemoFrance].relation[enemy], RELATION_DOW_PENDING);
    picture_of_phase(map, "diplomacy_France");

    // A French fleet put to sea.
    ASSERT_TRUE(end_parts_until_french(map, PHASE_NAVAL_MOVE));
    const int fleet = french_fleet();
    ASSERT_NE(fleet, -1) << "France has a fleet on the map";
    ASSERT_TRUE(test::click_counter(map, fleet));
    const int sea = reachable_sea(unit_info[fleet].area);
    ASSERT_NE(sea, -1) << "the fleet can reach a sea area";
    ASSERT_TRUE(test::click_on_area(map, sea));
    EXPECT_EQ(unit_info[fleet].area, sea);
    picture_of_phase(map, "naval_movement_France");

    // A French corps marched out of Paris.
    ASSERT_TRUE(end_parts_until_french(map, PHASE_LAND_MOVE));
    const int corps = test::press_french_corps_in_paris(map);
    ASSERT_NE(corps, -1);
    ASSERT_EQ(unit_selected, corps);
    const int target = test::reachable_neighbour_of_paris();
    ASSERT_NE(target, -1) << "the corps can reach a neighbour of Paris";
    ASSERT_TRUE(test::click_on_area(map, target));
    EXPECT_EQ(unit_info[corps].area, target) << ainfo[target].name << ": " << status_line().text;
    picture_of_phase(map, "land_movement_France");

    // The month ends: the parts after it are ended until February's
    // diplomacy comes to France.
    ASSERT_TRUE(end_parts_until_french(map, PHASE_DIPLOMACY));
    ASSERT_EQ(game_state.turn, 2) << "February";
    EXPECT_EQ(nation_info[test::kDemoFrance].relation[enemy], RELATION_WAR);
    picture_of_phase(map, "february_diplomacy_France");

    // Save Game, the main menu, Load Game: the file's name typed into the
    // file dialogs.
    const fs::path saved = fs::path(resolve_game_path(".\\Save")) / "Month.sav";
    test::FileDialogSeen save_dialog;
    test::when_file_dialog_opens("Month", save_dialog);
    ASSERT_TRUE(test::click_toolbar_action(map, "savegame"));
    ASSERT_TRUE(save_dialog.shown);
    EXPECT_TRUE(fs::equivalent(save_dialog.folder, saved.parent_path())) << save_dialog.folder;
    ASSERT_TRUE(fs::exists(saved));
    const int phase = game_state.phase;
    const int nation = game_state.current_nation;
    ASSERT_TRUE(test::click_toolbar_action(map, "mainmenu"));
    ASSERT_TRUE(menu.isVisible());
    test::FileDialogSeen load_dialog;
    test::when_file_dialog_opens("Month.sav", load_dialog);
    ASSERT_TRUE(test::click(menu, "mmb2"));
    ASSERT_TRUE(load_dialog.shown);
    ASSERT_TRUE(map.isVisible());
    EXPECT_EQ(game_state.turn, 2);
    EXPECT_EQ(game_state.phase, phase);
    EXPECT_EQ(game_state.current_nation, nation);
    EXPECT_EQ(unit_info[fleet].area, sea);
    EXPECT_EQ(unit_info[corps].area, target);
    EXPECT_EQ(nation_info[test::kDemoFrance].relation[enemy], RELATION_WAR);
    picture_of_phase(map, "loaded_February_France");

    // The game goes on: France's diplomacy ends and Great Britain's comes.
    ASSERT_TRUE(end_part(map));
    EXPECT_EQ(game_state.current_nation, test::kDemoBritain);
}

}  // namespace
}  // namespace ardensk
