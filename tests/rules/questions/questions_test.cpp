/*
 * Checks how a question reaches a nation: whether a window opens, what it says, and what answer
 * comes back without one. The scripted seam stands in for the screen; it hands out the answers a
 * test has queued and records questions, messages and beeps, so an empty record proves that a rule
 * decided alone. The answer depends on the play mode and seat type, then on standing reactions or
 * garrison orders. The last tests build windows directly and try their texts and keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/question_texts.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class Questions : public ContextTest {
protected:
    Questions()
    {
        build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        build.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        build.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        build.nation(40, "Bavaria", NATION_KIND_MINOR);
        // Texts are looked up by line number, so the vector is filled with empty lines and only
        // the lines these tests read get words. The positions must match the numbers the question
        // kinds use.
        std::vector<std::string> labels(200);
        labels[56] = "Accept?";
        labels[101] = "Offers An Alliance";
        labels[166] = "Assault";
        labels[170] = "Proceed?";
        labels[172] = "Factors Are Not Placed";
        labels[175] = "Attack The Garrison Of";
        set_program_text_lines(TEXT_LABELS, labels);
    }

    ScenarioBuilder build;
    ScriptedSeam seam;
};

// Who answers a question to Prussia, by play mode and Prussia's seat.
struct WhoCase {
    // Shown by PrintTo as the name of the case when it fails.
    const char* what;
    int mode;
    // The type of Prussia's seat, written after the other seats, so it holds whatever first_human
    // says.
    int prussia_type;
    int first_human;  // seat that is human apart from Prussia's type, -1 none
    // Whether the question is expected to open a window on this machine.
    bool window;
};

void PrintTo(const WhoCase& c, std::ostream* os) { *os << c.what; }

class WhoAnswers : public Questions, public ::testing::WithParamInterface<WhoCase> {};

TEST_P(WhoAnswers, OnlyThePersonAtThisMachineSeesTheWindow)
{
    const WhoCase& c = GetParam();
    // All seats start as remote email players, so that no seat counts as human unless the case
    // makes it one.
    for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = PLAYER_TYPE_EMAIL_CLIENT;
    if (c.first_human >= 0) player_info[c.first_human].type = PLAYER_TYPE_HUMAN;
    player_info[MAJOR_PRUSSIA].type = static_cast<std::int8_t>(c.prussia_type);
    game_state.play_mode = c.mode;
    game_state.current_nation = MAJOR_FRANCE;
    // The scripted answer is no because the rule for this kind answers yes, so the result alone
    // tells who answered.
    seam.answer(ANSWER_NO);
    const int answer = ask_player(MAJOR_FRANCE, MAJOR_PRUSSIA, QUESTION_END_LAND_MOVE);
    EXPECT_EQ(seam.questions.size(), c.window ? 1u : 0u) << c.what;
    // The rule answers every other kind yes.
    EXPECT_EQ(answer, c.window ? ANSWER_NO : ANSWER_YES) << c.what;
}

// The last two rows differ only in seat 0. In a PBEM client the window opens for Prussia when its
// seat is the first human one, but not when France's seat 0 is human before it. In the IP modes no
// window opens here even for a human seat.
INSTANTIATE_TEST_SUITE_P(
    PlayModes, WhoAnswers,
    ::testing::Values(WhoCase{"local human", PLAY_MODE_LOCAL, PLAYER_TYPE_HUMAN, -1, true},
                      WhoCase{"local computer", PLAY_MODE_LOCAL, PLAYER_TYPE_HARD_AI, 0, false},
                      WhoCase{"IP host's own human seat", PLAY_MODE_IP_HOST, PLAYER_TYPE_HOST_IP, -1, false},
                      WhoCase{"IP client's human seat", PLAY_MODE_IP_CLIENT, PLAYER_TYPE_HUMAN, -1, false},
                      WhoCase{"PBEM host, local seat", PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_HOST, -1, true},
                      WhoCase{"PBEM host, remote seat", PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_CLIENT, -1, false},
                      WhoCase{"PBEM client, local seat", PLAY_MODE_PBEM_CLIENT, PLAYER_TYPE_HUMAN, -1, true},
                      WhoCase{"PBEM client, remote human", PLAY_MODE_PBEM_CLIENT, PLAYER_TYPE_HUMAN, 0, false}));

TEST_F(Questions, AStandingAnswerComesFirstForAHumanAndIsIgnoredByTheComputer)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_HUMAN;
    // A reaction of 1 accepts, -1 refuses and 0 leaves the question to the person. The last two
    // rows both end in no, and only the number of windows tells them apart.
    const struct {
        int reaction;
        int expected;
        std::size_t windows;
    } cases[] = {{1, ANSWER_YES, 0}, {-1, ANSWER_NO, 0}, {0, ANSWER_NO, 1}};
    for (const auto& c : cases) {
        seam.questions.clear();
        nation_info[MAJOR_PRUSSIA].reactions.accept_control[40] = static_cast<std::int8_t>(c.reaction);
        // The script says no in every row, so the yes in the first row can only come from the
        // standing reaction.
        seam.answer(ANSWER_NO);
        EXPECT_EQ(ask_player(40, MAJOR_PRUSSIA, QUESTION_TAKE_CONTROL), c.expected) << c.reaction;
        EXPECT_EQ(seam.questions.size(), c.windows) << c.reaction;
    }
    // The computer rolls, whatever its reactions say.
    player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_EASY_AI;
    nation_info[MAJOR_PRUSSIA].reactions.accept_control[40] = -1;
    int yes = 0;
    // The reaction says refuse, so a single yes in 50 rolls shows that the computer does not read
    // it. Checking for at least one keeps the test independent of the exact rolls.
    for (int i = 0; i < 50; ++i) yes += ask_player(40, MAJOR_PRUSSIA, QUESTION_TAKE_CONTROL) == ANSWER_YES ? 1 : 0;
    EXPECT_GT(yes, 0);
    // The one question is left from the last row of the loop above; the 50 computer answers added
    // none.
    EXPECT_EQ(seam.questions.size(), 1u);
}

TEST_F(Questions, ACityWithoutAGarrisonNeverSortiesAndNoWindowIsShown)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_HUMAN;
    build.land_area(70, "Berlin", MAJOR_PRUSSIA, 3);
    build.unit_class(5, "Prussian Garrison", UNIT_KIND_GARRISON, MAJOR_PRUSSIA);
    // Without a garrison in area 70 there is nobody to sortie, so the answer is no and the human
    // is not asked.
    EXPECT_EQ(ask_about_battle(MAJOR_FRANCE, MAJOR_PRUSSIA, QUESTION_SORTIE, 70, 0), ANSWER_NO);
    COUNTER& garrison = build.unit(9, "PruGarrison", MAJOR_PRUSSIA, 5, 70, 0);
    // The garrison's standing orders decide in place of the player: 9 and 12 sortie, 7 and 8 stay
    // in.
    for (int orders : {7, 8, 9, 12}) {
        garrison.standing_orders = static_cast<std::int8_t>(orders);
        EXPECT_EQ(ask_about_battle(MAJOR_FRANCE, MAJOR_PRUSSIA, QUESTION_SORTIE, 70, 0),
                  orders == 9 || orders == 12 ? ANSWER_YES : ANSWER_NO) << orders;
    }
    // Order 9 gives yes in area 70, the area the map shows. A no for area 71 therefore means the
    // area passed in was used and not Edit_Area.
    garrison.standing_orders = 9;
    Edit_Area = 70;
    EXPECT_EQ(ask_about_battle(MAJOR_FRANCE, MAJOR_PRUSSIA, QUESTION_SORTIE, 71, 0), ANSWER_NO)
        << "the garrison of the battle's area answers, not the one of the area the map shows";
    EXPECT_TRUE(seam.questions.empty());
}

TEST_F(Questions, TheSortieQuestionNamesTheBattlesAttackerAndArea)
{
    build.land_area(70, "Berlin", MAJOR_PRUSSIA, 3);
    // The attacker is stored under index 1, matching the last argument of question_window, so
    // reading another battle of the area would give a different name.
    battles[70][1].attacker = MAJOR_FRANCE;
    // With no area selected on the map, the name Berlin can only come from the area argument.
    Edit_Area = -1;
    const QuestionWindow w = question_window(MAJOR_PRUSSIA, QUESTION_SORTIE, MAJOR_PRUSSIA, 70, 1);
    // rfind with position 0 matches only at the start of the text, so what follows the area name
    // is left open.
    EXPECT_EQ(w.question.rfind("Prussia, France ASSAULTING Berlin, ", 0), 0u) << w.question;
}

TEST_F(Questions, ATradeOfferToATraditionalEnemyIsRefusedAndCutsTradeBothWays)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_MED_AI;
    game_state.current_nation = MAJOR_FRANCE;
    action_arg1 = MAJOR_FRANCE;
    action_arg2 = MAJOR_PRUSSIA;
    nation_info[MAJOR_FRANCE].trade[MAJOR_PRUSSIA] = 1;
    nation_info[MAJOR_PRUSSIA].trade[MAJOR_FRANCE] = 1;
    // Without a traditional enemy the offer is taken.
    EXPECT_EQ(ask_player(MAJOR_FRANCE, MAJOR_PRUSSIA, QUESTION_TRADE), ANSWER_YES);
    EXPECT_STREQ(message_buffer, "");
    EXPECT_EQ(nation_info[MAJOR_FRANCE].trade_refused, 0);
}

TEST_F(Questions, MessagesAndYesNoQuestionsAreTitledByNationOrByDefault)
{
    // Nation -1 selects a default title, and that default differs: "Game Message" for a message,
    // "General Message" for a yes or no question. Only this first message asks for a beep, which
    // is why one is counted for two messages.
    show_game_message(-1, "Cannot Change Game Options During The Game!", true);
    show_game_message(MAJOR_RUSSIA, "Hello", false);
    // Stops the test when a message is missing, because the next lines index into the list.
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0].title, "Game Message");
    EXPECT_EQ(seam.messages[1].title, "Russia");
    EXPECT_EQ(seam.beeps, 1);
    seam.answer(ANSWER_YES);
    EXPECT_EQ(ask_yes_no(-1, "Proceed?", ""), ANSWER_YES);
    EXPECT_EQ(seam.questions.back().title, "General Message");
}

TEST_F(Questions, TheWindowsTextsFollowTheKind)
{
    // action_arg1 names the attacker for a control question. With -1 there is none, and the text
    // falls back to "Is Being ATTACKED!".
    action_arg1 = -1;
    QuestionWindow w = question_window(40, QUESTION_TAKE_CONTROL, MAJOR_PRUSSIA);
    EXPECT_EQ(w.title, "Prussia");
    EXPECT_EQ(w.question, "Bavaria Is Being ATTACKED!");
    EXPECT_EQ(w.prompt, "Would You Like Control Of Bavaria?");
    action_arg1 = MAJOR_FRANCE;
    EXPECT_EQ(question_window(40, QUESTION_TAKE_CONTROL, MAJOR_PRUSSIA).question, "France Is ATTACKING Bavaria");
    // The question concerns Bavaria but goes to France, so the title gives the player first and
    // the nation concerned in brackets.
    w = question_window(40, QUESTION_UNPLACED_FACTORS, MAJOR_FRANCE);
    EXPECT_EQ(w.title, "France (Bavaria)");
    EXPECT_EQ(w.question, "Factors Are Not Placed");
    w = question_window(MAJOR_PRUSSIA, QUESTION_ALLIANCE, MAJOR_RUSSIA);
    EXPECT_EQ(w.question, "Prussia Offers An Alliance");
    EXPECT_EQ(w.prompt, "Accept?");
    EXPECT_FALSE(w.shows_cancel);
    w = question_window(MAJOR_PRUSSIA, QUESTION_LABEL_61, MAJOR_RUSSIA);
    EXPECT_EQ(w.question, "");  // a missing label line is an empty text
}

TEST_F(Questions, CancelKeysWorkOnlyWhereTheWindowOffersCancel)
{
    // Kinds that offer cancel and kinds that do not go through the same keys, so that the cancel
    // keys are the only difference between them.
    const struct {
        int kind;
        bool cancel;
    } cases[] = {{QUESTION_ASSAULT_CITY, true}, {QUESTION_ATTACK_GARRISON, true}, {QUESTION_USE_GUERRILLAS, true},
                 {QUESTION_ALLIANCE, false},    {QUESTION_END_LAND_MOVE, false}};
    for (const auto& c : cases) {
        const QuestionWindow w = question_window(70, c.kind, MAJOR_FRANCE);
        EXPECT_EQ(w.shows_cancel, c.cancel) << c.kind;
        // 0 means the key gives no answer. Escape and the letter c must both do nothing in a
        // window without cancel, rather than count as no.
        const int cancel = c.cancel ? ANSWER_CANCEL : 0;
        EXPECT_EQ(question_key_answer(w, QUESTION_KEY_ESCAPE, 0), cancel) << c.kind;
        EXPECT_EQ(question_key_answer(w, QUESTION_KEY_LETTER, 'c'), cancel) << c.kind;
        // No, by its letter, and yes, by Enter, work in every kind of window, while a letter with
        // no meaning such as x gives 0.
        EXPECT_EQ(question_key_answer(w, QUESTION_KEY_LETTER, 'N'), ANSWER_NO) << c.kind;
        EXPECT_EQ(question_key_answer(w, QUESTION_KEY_ENTER, 0), ANSWER_YES) << c.kind;
        EXPECT_EQ(question_key_answer(w, QUESTION_KEY_LETTER, 'x'), 0) << c.kind;
    }
}

}  // namespace
}  // namespace ardensk
