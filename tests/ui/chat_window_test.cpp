// The chat window of a game outside e-mail play, opened by the top bar's
// message button on an area of another power and driven by clicks on its
// tick list: the ticks are the nations taking part. A picture of it goes
// into the build folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_program.h"
#include "dialog_windows.h"
#include "games/forms/chat_form.h"
#include "games/pbem_mail_links.h"
#include "games/player_record.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/layout_check.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// The nation's capital, where a click on the map selects the nation's area.
int capital_of(int nation)
{
    return nation_info[nation].capital_area;
}

class ChatWindow : public test::FranceInADemoGame {
protected:
    // France hosts a game over the network: the top bar offers its
    // message buttons, and a message opens the chat.
    void SetUp() override
    {
        test::FranceInADemoGame::SetUp();
        game_state.play_mode = PLAY_MODE_IP_HOST;
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HOST_IP;
        map->FormActivate();
        QApplication::processEvents();
        chat = dynamic_cast<TChat*>(find_shell_window("Chat"));
        ASSERT_NE(chat, nullptr);
    }

    void open_chat_on(int nation)
    {
        const int area = capital_of(nation);
        ASSERT_GE(area, 0);
        ASSERT_TRUE(test::click_on_area(*map, area));
        ASSERT_TRUE(test::click(*map, "SpeedButton22"));
        QApplication::processEvents();
        ASSERT_TRUE(chat->isVisible());
    }

    TChat* chat = nullptr;
};

TEST_F(ChatWindow, AMessageToBritainTicksOnlyBritainAndTheTicksChangeWhoTakesPart)
{
    open_chat_on(MAJOR_GREAT_BRITAIN);
    gui::CheckListBox& list = *chat->CheckListBox1;
    ASSERT_EQ(list.count(), 10);
    EXPECT_EQ(list.item(MAJOR_GREAT_BRITAIN)->text().toStdString(), "Great Britain");
    for (int n = 0; n < 10; ++n) EXPECT_EQ(list.ticks()[static_cast<std::size_t>(n)], n == MAJOR_GREAT_BRITAIN ? 1 : 0) << n;

    ASSERT_TRUE(test::click_tick_box(list, MAJOR_SPAIN));
    ASSERT_TRUE(test::click_tick_box(list, MAJOR_GREAT_BRITAIN));
    EXPECT_EQ(message_recipients()[MAJOR_SPAIN], 1);
    EXPECT_EQ(message_recipients()[MAJOR_GREAT_BRITAIN], 0);
    const std::vector<std::string> faults = test::layout_faults(*chat);
    EXPECT_TRUE(faults.empty()) << test::fault_report("the chat window", faults);
    test::save_screenshot(chat->grab().toImage(), "window_chat.png");

    ASSERT_TRUE(test::click(chat->SpeedButton1));
    EXPECT_FALSE(chat->isVisible());
    // Shown again by other means, it keeps the marks.
    chat->show();
    QApplication::processEvents();
    EXPECT_EQ(chat->CheckListBox1->ticks()[MAJOR_SPAIN], 1);
    EXPECT_EQ(chat->CheckListBox1->ticks()[MAJOR_GREAT_BRITAIN], 0);
    chat->hide();

    // A new message addresses its one nation alone, never France itself.
    open_chat_on(MAJOR_RUSSIA);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(chat->CheckListBox1->ticks()[static_cast<std::size_t>(n)], n == MAJOR_RUSSIA ? 1 : 0) << n;
    chat->hide();
}

}  // namespace
}  // namespace ardensk
