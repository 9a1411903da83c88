// Answers to a request for access, as another player's program may send
// them: only the asked nation's answer, for the seat that asked, once, in
// this game, is taken; every other is refused with its message and changes
// nothing. A genuine grant changes no record that the asking seat's next
// turn file would carry as another nation's.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/question_codes.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "turns/turn_file_receipt.h"

namespace ardensk {
namespace {

class AccessAnswers : public CommTest {
protected:
    // The answer of `from`'s machine to `to`, written by its own writer
    // with `game_name` in its store and brought to ".\commin"; its game
    // path there.
    std::string answer_from(int from, int to, const char* game_name = kCommGameName)
    {
        become_machine(from);
        set_text(game_state.game_name, game_name);
        const std::optional<std::string> name = message_file_name(from, to);
        EXPECT_TRUE(name.has_value());
        EXPECT_EQ(write_message_file(COMM_ACCESS_GRANTED, from, to, 0), kCommDone);
        return received(out_path(name.value_or("")));
    }

    // France's machine, France having asked Great Britain for access while
    // Spain plays its part.
    void france_asked_britain()
    {
        become_machine(kCommFrance);
        game_state.current_nation = kCommSpain;
        ASSERT_EQ(write_message_file(COMM_ACCESS_REQUEST, kCommFrance, kCommBritain, 0), kCommDone);
        nation_info[kCommFrance].awaiting_replies = 1;
        clear_change_marks();
    }
};

TEST_F(AccessAnswers, TheAskedNationsGrantIsTakenOnceForTheSeatThatAsked)
{
    const std::string answer = answer_from(kCommBritain, kCommFrance);
    france_asked_britain();
    receive_message_file(answer);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(nation_info[kCommBritain].access[kCommFrance], ACCESS_VOLUNTARY);
    EXPECT_EQ(nation_info[kCommBritain].access[kCommSpain], ACCESS_NONE) << "not the nation whose part it is";
    EXPECT_EQ(nation_info[kCommFrance].awaiting_replies, 0);
    EXPECT_EQ(nation_info[kCommFrance].access_asked, 0);
    // Britain's record is Britain's seat's to send: France's next file
    // carries France's own only, and another machine takes it.
    EXPECT_EQ(change_marks.changed_nations[kCommBritain], 0);
    game_state.current_nation = kCommFrance;
    const std::string turn_file = write_turn_file(kCommFrance);
    ASSERT_FALSE(turn_file.empty());
    become_machine(kCommSpain);
    EXPECT_EQ(process_move_file(turn_file), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
}

// The grant is set where it is given, in the granting seat's own record,
// and so travels with that seat's next turn file.
TEST_F(AccessAnswers, AGrantIsSetInTheGrantingSeatsOwnRecordThatItsNextFileCarries)
{
    become_machine(kCommBritain);
    seam.answer(ANSWER_YES);
    COMM_HEADER request{};
    request.type = COMM_ACCESS_REQUEST;
    request.sender = kCommFrance;
    request.next_nation = kCommBritain;
    EXPECT_EQ(process_comm_message(request), 1);
    EXPECT_EQ(nation_info[kCommBritain].access[kCommFrance], ACCESS_VOLUNTARY);
    EXPECT_EQ(change_marks.changed_nations[kCommBritain], 1);
    EXPECT_EQ(comm_header.type, COMM_ACCESS_GRANTED);
}

// How the answering seat's program makes its notice.
struct AnswerForgery {
    const char* name;
    int from;               ///< the nation whose machine writes the answer
    int to;                 ///< the nation it is addressed to
    const char* game_name;  ///< the game name in the writer's store
    bool read_before;       ///< the same answer was taken once, and the access withdrawn since
    const char* message;    ///< the message box shown
};

void PrintTo(const AnswerForgery& c, std::ostream* os) { *os << c.name; }

class ForgedAccessAnswer : public AccessAnswers, public ::testing::WithParamInterface<AnswerForgery> {};

TEST_P(ForgedAccessAnswer, IsRefusedWithItsMessageAndChangesNothing)
{
    const AnswerForgery& c = GetParam();
    const std::string answer = answer_from(c.from, c.to, c.game_name);
    france_asked_britain();
    if (c.read_before) {
        receive_message_file(answer);
        ASSERT_EQ(nation_info[kCommBritain].access[kCommFrance], ACCESS_VOLUNTARY);
        nation_info[kCommBritain].access[kCommFrance] = ACCESS_NONE;
        seam.messages.clear();
    }
    const ContextSnapshot before;
    receive_message_file(answer);
    ASSERT_EQ(seam.messages.size(), 1U);
    EXPECT_EQ(seam.messages[0].text, c.message);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

constexpr const char* kSpainNotAsked = "Access Answer From Spain Refused! France Awaits No Answer From It!";

INSTANTIATE_TEST_SUITE_P(
    Cases, ForgedAccessAnswer,
    ::testing::Values(
        AnswerForgery{"FromANationNeverAsked", kCommSpain, kCommFrance, kCommGameName, false, kSpainNotAsked},
        AnswerForgery{"ForAnotherNation", kCommBritain, kCommSpain, kCommGameName, false, kMessageNotProcessed},
        AnswerForgery{"ReadAgainAfterTheAccessWasWithdrawn", kCommBritain, kCommFrance, kCommGameName, true,
                      "Access Answer From Great Britain Refused! France Awaits No Answer From It!"},
        AnswerForgery{"WithoutAGameName", kCommBritain, kCommFrance, "", false, kMessageOfAnotherGame},
        AnswerForgery{"OfAnotherGame", kCommBritain, kCommFrance, "Another Game", false, kMessageOfAnotherGame}));

}  // namespace
}  // namespace ardensk
