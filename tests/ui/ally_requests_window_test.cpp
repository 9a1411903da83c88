// The dialog of requests to a computer ally on the demo game: opened by
// the diplomacy phase's Negotiate button where it is drawn, the ally and the
// request chosen in their drop-down lists, the amount typed, the request
// sent with a click, and what the ally granted checked in the game; a
// picture goes into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ai/knowledge/request_codes.h"
#include "dialog_windows.h"
#include "games/player_record.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/ally_requests_form.h"
#include "ui/forms/map_form.h"
#include "ui_support.h"
#include "windows/modal_answers.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kSpain = MAJOR_SPAIN;
constexpr int kDiplomacy = 1;  // the demo's phase index of the diplomacy phase

std::vector<std::string> lines_of(const QComboBox& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.itemText(i).toStdString());
    return lines;
}

std::vector<std::string> lines_of(const QListWidget& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

// France's person and Spain, played by the computer, allied; Spain has
// money to spare.
class AllyRequestsWindow : public test::FranceInADemoGame {
protected:
    void SetUp() override
    {
        test::FranceInADemoGame::SetUp();
        ASSERT_NE(map, nullptr);
        nation_info[kFrance].relation[kSpain] = RELATION_ALLIED;
        nation_info[kSpain].relation[kFrance] = RELATION_ALLIED;
        player_info[kSpain].type = PLAYER_TYPE_HARD_AI;
        nation_info[kSpain].money = 200;
        nation_info[kSpain].nuisance_from = -1;
    }

    void press_negotiate()
    {
        game_state.phase = kDiplomacy;
        map->set_phase_buttons(kDiplomacy, 1);
        QApplication::processEvents();
        ASSERT_TRUE(test::click_phase_action(*map, "aitalk"));
    }

    // Chooses the ally and the request in their lists, where a player does.
    static void choose(Taidiplomacy& dialog, int kind)
    {
        EXPECT_TRUE(test::choose_in_list(*dialog.ComboBox1, "Spain"));
        EXPECT_TRUE(test::choose_in_list(*dialog.ComboBox2, request_name(kind)));
    }
};

TEST_F(AllyRequestsWindow, AccessAskedOfTheAllyIsGrantedAndAnsweredInTheList)
{
    bool seen = false;
    test::when_dialog_opens<Taidiplomacy>([&](Taidiplomacy& dialog) {
        seen = true;
        EXPECT_EQ(lines_of(*dialog.ComboBox1), (std::vector<std::string>{"Spain"}));
        EXPECT_EQ(dialog.ComboBox1->placeholderText().toStdString(), "Select Ally");
        EXPECT_EQ(lines_of(*dialog.ComboBox2),
                  (std::vector<std::string>{"Request Money", "Request A Province", "Loan A Unit", "Attack An Area",
                                            "Defend An Area", "Request Access", "Help Against A Nation"}));
        choose(dialog, AI_REQUEST_ACCESS);
        script_dice({0});
        EXPECT_TRUE(test::click(dialog.SpeedButton2));
        const std::vector<std::string> answers = lines_of(*dialog.ListBox1);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.front(), "Access Granted By Spain To France") << "the newest answer on top";
        test::save_screenshot(dialog.grab().toImage(), "dialog_ally_requests.png");
        EXPECT_TRUE(test::click(dialog.SpeedButton1));
    });
    press_negotiate();
    EXPECT_TRUE(seen);
    EXPECT_EQ(nation_info[kSpain].access[kFrance], 1);
}

TEST_F(AllyRequestsWindow, MoneyTypedIntoTheAmountIsPromisedForTheNextEconomicPhase)
{
    test::QuestionsAnsweredByClicks answers(ANSWER_YES);
    const int promised_before = nation_info[kSpain].transfer_to[kFrance];
    bool seen = false;
    test::when_dialog_opens<Taidiplomacy>([&](Taidiplomacy& dialog) {
        seen = true;
        choose(dialog, AI_REQUEST_MONEY);
        EXPECT_EQ(dialog.Label2->caption(), "Amount");
        EXPECT_EQ(dialog.Edit1->text().toStdString(), "0");
        EXPECT_TRUE(test::click(dialog.Edit1));
        dialog.Edit1->selectAll();
        QTest::keyClicks(dialog.Edit1, "3");
        script_dice({0});
        EXPECT_TRUE(test::click(dialog.SpeedButton2));
        EXPECT_EQ(lines_of(*dialog.ListBox1).front(), "France Gains $3 From Spain At Next Economic Phase");
        EXPECT_TRUE(test::click(dialog.SpeedButton1));
    });
    press_negotiate();
    EXPECT_TRUE(seen);
    EXPECT_EQ(nation_info[kSpain].transfer_to[kFrance], promised_before - 3);
    EXPECT_EQ(nation_info[kSpain].money, 197);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0], "Spain: France Gains $3 From Spain At Next Economic Phase");
}

}  // namespace
}  // namespace ardensk
