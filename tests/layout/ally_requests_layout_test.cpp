// The layout and text readability check of the dialog of requests to a
// computer ally, opened in a game with the demo's Spain as France's
// computer-played ally, a request chosen and its answers listed.
#include <gtest/gtest.h>

#include <QApplication>

#include "ai/knowledge/request_codes.h"
#include "demo_program.h"
#include "games/player_record.h"
#include "layout_expectation.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/ally_requests_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Starts the demo game, makes the local nation and one other allies directly in the game state,
// then opens the dialog modally. Since show_modal blocks, the callback is registered beforehand;
// it makes the choices, checks the window before and after the answers, and closes it so the test
// can go on.
TEST(AllyRequestsLayout, TheRequestDialogWithAnswersHasNoLayoutFaultsAndReadableTexts)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    const int local = game_state.current_nation;
    // The ally is the other nation of the pair: Spain, or France when the player already holds
    // Spain.
    const int ally = local == MAJOR_SPAIN ? MAJOR_FRANCE : MAJOR_SPAIN;
    nation_info[local].relation[ally] = RELATION_ALLIED;
    nation_info[ally].relation[local] = RELATION_ALLIED;
    nation_info[ally].nuisance_from = -1;
    player_info[ally].type = PLAYER_TYPE_HARD_AI;
    bool seen = false;
    test::when_modal_opens([&] {
        // A failed ASSERT leaves only this callback, so seen is set after it and the last
        // expectation catches a dialog that never came.
        auto* dialog = dynamic_cast<Taidiplomacy*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        test::expect_no_layout_faults(*dialog, "dialog_ally_requests_opened");
        EXPECT_TRUE(test::choose_in_list(*dialog->ComboBox1, nation_info[ally].name));
        EXPECT_TRUE(test::choose_in_list(*dialog->ComboBox2, request_name(AI_REQUEST_ACCESS)));
        // Scripted before the click, so that a roll made for the answers is fixed.
        script_dice({9});
        EXPECT_TRUE(test::click(dialog->SpeedButton2));
        test::expect_no_layout_faults(*dialog, "dialog_ally_requests_answered");
        test::expect_readable_texts(*dialog, "dialog_ally_requests_answered");
        dialog->close_modal(gui::MODAL_OK);
    });
    find_shell_window("aidiplomacy")->show_modal();
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace ardensk
