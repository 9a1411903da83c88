// The layout check over the bid form and the chat window as a player meets
// them: the bid form opened by the main menu's bidding button once a
// scenario is read (a column per major power), and the chat window opened
// by the top bar's message button in a game over the network.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_program.h"
#include "games/forms/bidding_form.h"
#include "games/forms/chat_form.h"
#include "games/forms/players_form.h"
#include "games/player_record.h"
#include "layout_expectation.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

using test::expect_no_layout_faults;

TEST(BiddingChatLayout, TheBidFormHasNoLayoutFaultsWithAColumnPerMajorPower)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = test::main_menu_after_intro();
    // The players screen reads the scenario; back at the main menu.
    ASSERT_TRUE(test::click(menu, "mmb1"));
    ASSERT_TRUE(test::click(*shell_windows().Players, "pb2"));
    bool seen = false;
    test::when_modal_opens([&] {
        auto* form = dynamic_cast<Tbidding*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->StringGrid1->columnCount(), 7);
        expect_no_layout_faults(*form, "bid_form");
        test::expect_readable_texts(*form, "bid_form");
        form->close_modal(gui::MODAL_OK);
    });
    ASSERT_TRUE(test::click(menu, "mmb9"));
    EXPECT_TRUE(seen);
}

TEST(BiddingChatLayout, TheChatWindowHasNoLayoutFaultsInAGameOverTheNetwork)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    game_state.play_mode = PLAY_MODE_IP_HOST;
    player_info[game_state.current_nation].type = PLAYER_TYPE_HOST_IP;
    map->FormActivate();
    // Great Britain's capital: a click there addresses Great Britain.
    const int area = nation_info[MAJOR_GREAT_BRITAIN].capital_area;
    ASSERT_TRUE(ainfo.used(area));
    ASSERT_TRUE(test::click_on_area(*map, area));
    ASSERT_TRUE(test::click(*map, "SpeedButton22"));
    auto* chat = dynamic_cast<TChat*>(find_shell_window("Chat"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->isVisible());
    expect_no_layout_faults(*chat, "chat_window");
    test::expect_readable_texts(*chat, "chat_window");
    chat->hide();
}

}  // namespace
}  // namespace ardensk
