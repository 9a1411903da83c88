// A new game driven through the windows on the demo data: New Game on the
// main menu, the players screen with the demo scenario listed, two seats
// made human, Start, each clicked where the player clicks; the map window
// then shows the game at its first human phase. Both windows are written as
// pictures into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "demo_program.h"
#include "dialogs/option_record.h"
#include "games/forms/players_form.h"
#include "games/player_record.h"
#include "model/queries/nation_queries.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "support/temp_folder.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

TEST(PlayersScreenWindow, NewGameFromTheMainMenuStartsAHotSeatGame)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    ScriptedSeam& seam = program.seam;
    TMainmenu& menu = *shell_windows().Mainmenu;
    QApplication::processEvents();
    menu.FormActivate();
    menu.show();
    ASSERT_TRUE(test::click(menu, "mmb1"));

    TPlayers& players = *shell_windows().Players;
    ASSERT_TRUE(players.isVisible());
    ASSERT_GE(players.scenario_list->count(), 1);
    EXPECT_EQ(players.scenario_list->itemText(0).toStdString(), "1805 Classic");
    EXPECT_EQ(players.seat_grid->rowCount(), 7);
    // France and Great Britain human (the default), then a double click on
    // France makes the other majors the computer's.
    ASSERT_TRUE(test::double_click_cell(*players.seat_grid, 0, 0));
    EXPECT_EQ(players.seat_grid->item(2, 3)->text().toStdString(), "Easy AI");
    ASSERT_TRUE(test::click_cell(*players.seat_grid, 1, 0));
    ASSERT_TRUE(test::choose_in_list(*players.type_list, "Human"));
    EXPECT_EQ(players.seat_grid->item(1, 3)->text().toStdString(), "Human");
    EXPECT_EQ(players.seat_grid->item(0, 3)->text().toStdString(), "Human");
    test::save_screenshot(players.grab().toImage(), "players_screen.png");

    ASSERT_TRUE(test::click(players, "pb1"));
    TMap& map = *shell_windows().Map;
    EXPECT_FALSE(players.isVisible());
    EXPECT_TRUE(map.isVisible());
    EXPECT_EQ(game_state.in_progress, 1);
    EXPECT_EQ(is_computer_player(game_state.current_nation), 0);
    EXPECT_EQ(player_info[1].type, PLAYER_TYPE_HUMAN);
    EXPECT_EQ(player_info[2].type, PLAYER_TYPE_EASY_AI);
    test::save_screenshot(map.grab().toImage(), "new_game_map_window.png");
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

// The first game of a fresh start gets the options of its scenario: the
// demo's privateers and winter movement on, and the players screen's own
// options dialog lists them.
TEST(PlayersScreenWindow, AGameStartedOnAFreshProgramHasItsScenariosOptions)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    for (int i : option_table.used_indices())
        ASSERT_EQ(i, kOptionIndexAlternateDominantPowers) << "nothing but the entry a lookup claims before New Game";
    ASSERT_NE(test::start_game_by_clicks(), nullptr);
    EXPECT_TRUE(is_privateers_on());
    EXPECT_TRUE(is_winter_land_movement_on());
    EXPECT_NE(find_option("Fog Of War"), -1);
    EXPECT_GE(option_table.count_used(), 23) << "the demo scenario brings 23 options";
}

}  // namespace
}  // namespace ardensk
