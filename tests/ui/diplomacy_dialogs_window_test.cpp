// The order-of-moves, nation choice, money and economic manipulation
// dialogs on the demo game, each opened by the phase button that runs its
// map action, answered with real clicks, and its effect on the game
// checked; a picture of each goes into the build folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_program.h"
#include "dialog_windows.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/manipulation_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/money_form.h"
#include "ui/forms/move_order_form.h"
#include "ui/forms/nation_list_form.h"
#include "ui_support.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kSpain = MAJOR_SPAIN;
constexpr int kNavalMovement = 3;  // the demo's phase index of the naval movement
constexpr int kEconomic = 7;       // and of the economic phase

// A press on one of the two arrows, where it is drawn.
bool press_arrow(gui::UpDown& arrows, bool up)
{
    return test::click(&arrows, Qt::LeftButton, QPoint(arrows.width() / 2, up ? arrows.height() / 4 : 3 * arrows.height() / 4));
}

class DiplomacyDialogs : public test::FranceInADemoGame {
protected:
    // The phase's button for the action, pressed where it is drawn.
    void press_phase_button(int phase, const char* action)
    {
        game_state.phase = phase;
        map->set_phase_buttons(phase, 1);
        QApplication::processEvents();
        ASSERT_TRUE(test::click_phase_action(*map, action));
    }
};

TEST_F(DiplomacyDialogs, TheChangeMoveButtonOpensTheOrderOfMovesWhoseArrowMovesFranceAPlace)
{
    const int group = phase_group_of_index(kNavalMovement);
    for (int n : nation_info.used_indices()) nation_info[n].play_order[group][0] = 0;
    nation_info[kFrance].play_order[group][0] = 1;
    const int place = play_order_position(kFrance, kNavalMovement);
    // With its own row selected the holder moves within the order: up from
    // any place but the first.
    const bool up = place > 0;
    const int target = up ? place - 1 : place + 1;
    const int displaced = nation_at_play_position(kNavalMovement, target);
    bool seen = false;
    test::when_dialog_opens<Tselectmove>([&](Tselectmove& dialog) {
        seen = true;
        EXPECT_EQ(dialog.Label2->caption(), "Naval Movement");
        EXPECT_EQ(dialog.ListBox1->currentRow(), place);
        EXPECT_TRUE(press_arrow(*dialog.UpDown1, up));
        EXPECT_EQ(dialog.ListBox1->currentRow(), target) << "the holder's row follows it";
        test::save_screenshot(dialog.grab().toImage(), "dialog_order_of_moves.png");
        EXPECT_TRUE(test::click(dialog.SpeedButton3));
    });
    press_phase_button(kNavalMovement, "changemove");
    EXPECT_TRUE(seen);
    EXPECT_EQ(play_order_position(kFrance, kNavalMovement), target);
    EXPECT_EQ(play_order_position(displaced, kNavalMovement), place);
}

TEST_F(DiplomacyDialogs, LendingMoneyAsksForTheAllyInTheNationListAndTheAmountInTheMoneyDialog)
{
    nation_info[kFrance].relation[kSpain] = RELATION_ALLIED;
    nation_info[kSpain].relation[kFrance] = RELATION_ALLIED;
    nation_info[kFrance].money = 2;
    const int loans_before = nation_info[kFrance].transfer_to[kSpain];
    bool asked_amount = false;
    test::when_dialog_opens<Tnationlist>([&](Tnationlist& list) {
        EXPECT_EQ(list.Label1->caption(), "Select Ally...");
        const int spain = test::line_starting(*list.CheckListBox1, "Spain");
        ASSERT_GE(spain, 0);
        EXPECT_TRUE(test::click_tick_box(*list.CheckListBox1, spain));
        test::save_screenshot(list.grab().toImage(), "dialog_nation_choice.png");
        test::when_dialog_opens<Tmoney>([&](Tmoney& money) {
            asked_amount = true;
            EXPECT_EQ(money.Label1->caption(), "France Giving Money To Spain");
            // Three presses of the up arrow stop at the treasury of 2.
            for (int press = 0; press < 3; ++press) EXPECT_TRUE(press_arrow(*money.UpDown1, true));
            EXPECT_EQ(money.Label5->caption(), "2");
            EXPECT_EQ(money.Label3->caption(), "0");
            test::save_screenshot(money.grab().toImage(), "dialog_money.png");
            EXPECT_TRUE(test::click(money.SpeedButton1));
        });
        EXPECT_TRUE(test::click(list.SpeedButton1));
    });
    press_phase_button(kEconomic, "lendtomp");
    EXPECT_TRUE(asked_amount);
    EXPECT_EQ(nation_info[kFrance].transfer_to[kSpain], loans_before - 2);
    EXPECT_EQ(nation_info[kFrance].money, 0);
}

TEST_F(DiplomacyDialogs, TheManipulationButtonOpensTheLevelsWhoseOkStoresTheLevelChosen)
{
    nation_info[kFrance].manipulation_level = 3;
    bool seen = false;
    test::when_dialog_opens<Tgov>([&](Tgov& gov) {
        seen = true;
        EXPECT_EQ(gov.Label1->caption(), "France Economic Manipulation");
        EXPECT_FALSE(gov.money_labels[0]->caption().empty()) << "the levels' figures come from France's table";
        EXPECT_TRUE(test::click(gov.level_buttons[1]));
        EXPECT_EQ(gov.Shape1->x(), gov.level_buttons[1]->x() - 4);
        test::save_screenshot(gov.grab().toImage(), "dialog_economic_manipulation.png");
        EXPECT_TRUE(test::click(gov.SpeedButton8));
    });
    press_phase_button(kEconomic, "nationemd");
    EXPECT_TRUE(seen);
    EXPECT_EQ(nation_info[kFrance].manipulation_level, 1);
}

}  // namespace
}  // namespace ardensk
