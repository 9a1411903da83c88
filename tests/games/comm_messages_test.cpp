// Message files: each message gets a file of its own, an access request is
// put to the player it is for and answered with a message of its own, and
// only the notices this game writes are acted on.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"

namespace ardensk {
namespace {

// Drives the message files that seats send each other in both directions: write_message_file out
// to disk under commout, and process_comm_message on a header built in memory. Both meet in the
// global comm_header, which the writer leaves filled with the message it wrote and which receive
// overwrites to stage an arrival. A test therefore sets the machine and game state first, stages
// the header, processes it, and then reads the results from the global state, the recorded
// questions and boxes, or the files written. A result of 1 means the message was acted on, 0 that
// it was ignored.
class CommMessages : public CommTest {
protected:
    bool written(const std::string& name) const { return std::filesystem::exists(folder.path() / "commout" / name); }

    // The header a message of `type` from `from` to `to` arrives with.
    static void receive(int type, int from, int to)
    {
        // The whole header is reset first, so fields left by an earlier write, such as the game
        // name or version, cannot leak into the staged message.
        comm_header = COMM_HEADER{};
        comm_header.type = type;
        comm_header.sender = from;
        comm_header.next_nation = to;
    }
};

TEST_F(CommMessages, ASecondMessageBetweenTheSameSeatsGetsAFileOfItsOwn)
{
    ASSERT_EQ(write_message_file(COMM_ACCESS_REQUEST, kCommFrance, kCommBritain, 0), kCommDone);
    ASSERT_EQ(write_message_file(COMM_ACCESS_REQUEST, kCommFrance, kCommBritain, 0), kCommDone);
    // The names keep their blanks.
    EXPECT_TRUE(written("Test Game_msg_to_Great Britain_from_France_1.pbm"));
    // The two calls have identical arguments, so only the number at the end keeps the second file
    // from replacing the first: _1, then _2.
    EXPECT_TRUE(written("Test Game_msg_to_Great Britain_from_France_2.pbm"));
    EXPECT_EQ(comm_header.sender, kCommFrance);
    EXPECT_EQ(comm_header.next_nation, kCommBritain);
    EXPECT_EQ(comm_header.version, comm_version_code());
}

// These file names carry neither seats nor type, so a grant and a denial share one numbering: the
// grant takes 1 and the denial 2.
TEST_F(CommMessages, OutsidePlayByEmailEachMessageGetsItsOwnNetworkBufferFile)
{
    game_state.play_mode = PLAY_MODE_IP_HOST;
    ASSERT_EQ(write_message_file(COMM_ACCESS_GRANTED, kCommFrance, kCommBritain, 0), kCommDone);
    ASSERT_EQ(write_message_file(COMM_ACCESS_DENIED, kCommFrance, kCommBritain, 0), kCommDone);
    EXPECT_TRUE(written("ipcommbuffer_1.ip"));
    EXPECT_TRUE(written("ipcommbuffer_2.ip"));
    // Outside play by e-mail the header carries no game name.
    EXPECT_STREQ(comm_header.game_name, "");
}

TEST_F(CommMessages, OnlyTheTypesThisGameSendsAreWritten)
{
    EXPECT_EQ(write_message_file(COMM_ALLIANCE_CONFIRMED, kCommFrance, kCommBritain, 0), kCommCannotOpen);
    // Here the type is one that can be written, so the refusal comes from the addressee, 12.
    EXPECT_EQ(write_message_file(COMM_ACCESS_REQUEST, kCommFrance, 12, 0), kCommCannotOpen);
    // A refused write must leave no trace, not even the output folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "commout"));
}

struct AnswerCase {
    const char* name;
    int answer;
    const char* reply_file;
    int reply_type;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name when a
// test fails, instead of the struct's raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AccessRequest : public CommMessages, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AccessRequest, IsAnsweredWithAMessageToItsSender)
{
    const AnswerCase& c = GetParam();
    become_machine(kCommBritain);
    // The answer has to be queued before the message is processed, because the question is put
    // during that call.
    seam.answer(c.answer);
    receive(COMM_ACCESS_REQUEST, kCommFrance, kCommBritain);
    EXPECT_EQ(process_comm_message(comm_header), 1);
    ASSERT_EQ(seam.questions.size(), 1U);
    EXPECT_TRUE(written(c.reply_file));
    // Writing the reply has replaced the request in comm_header, so the seats now read the other
    // way round: Britain sends and France receives.
    EXPECT_EQ(comm_header.type, c.reply_type);
    EXPECT_EQ(comm_header.sender, kCommBritain);
    EXPECT_EQ(comm_header.next_nation, kCommFrance);
}

// Cancel counts as a refusal, so the asking seat gets a reply whichever button is pressed. The
// file number is 1 in each row because the reply is the first message written in its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccessRequest,
    ::testing::Values(AnswerCase{"Yes", ANSWER_YES, "Test Game_msg_to_France_from_Great Britain_1.pbm", COMM_ACCESS_GRANTED},
                      AnswerCase{"No", ANSWER_NO, "Test Game_msg_to_France_from_Great Britain_1.pbm", COMM_ACCESS_DENIED},
                      AnswerCase{"Cancel", ANSWER_CANCEL, "Test Game_msg_to_France_from_Great Britain_1.pbm",
                                 COMM_ACCESS_DENIED}));

TEST_F(CommMessages, GrantedAccessIsTakenByTheSeatThatAskedForIt)
{
    ASSERT_EQ(write_message_file(COMM_ACCESS_REQUEST, kCommFrance, kCommBritain, 0), kCommDone);
    // Set by hand after the request is written, so the count starts at exactly 1 and the grant
    // must bring it down to 0.
    nation_info[kCommFrance].awaiting_replies = 1;
    receive(COMM_ACCESS_GRANTED, kCommBritain, kCommFrance);
    EXPECT_EQ(process_comm_message(comm_header), 1);
    // The grant is kept in the granting nation's record, indexed by the nation that asked.
    EXPECT_EQ(nation_info[kCommBritain].access[kCommFrance], 1);
    EXPECT_EQ(nation_info[kCommFrance].awaiting_replies, 0);
    EXPECT_EQ(status_line().text, "Access To Great Britain Granted!");
}

TEST_F(CommMessages, AGameStartHandsTheJoiningSeatTheClockAndTheScenario)
{
    become_machine(kCommBritain);
    // The year is expected to come from this text, converted to the number 1812; the header staged
    // below sets only turn, phase and scenario.
    set_text(db_header.start_year, "1812");
    receive(COMM_GAME_START, kCommFrance, kCommSpain);
    comm_header.turn = 90;
    comm_header.phase = 2;
    comm_header.scenario = 4;
    EXPECT_EQ(process_comm_message(comm_header), 1);
    EXPECT_EQ(game_state.turn, 90);
    EXPECT_EQ(game_state.phase, 2);
    // The current nation is taken from the header's addressee, Spain, although the machine was set
    // up as Britain's.
    EXPECT_EQ(game_state.current_nation, kCommSpain);
    EXPECT_EQ(game_state.year, 1812);
    EXPECT_EQ(game_context.saved_game.save_header.scenario, 4);
}

TEST_F(CommMessages, ANetworkBufferMarksTheSendersStagedSeatAConnectedClient)
{
    // The name is put only in the staging entry of the sender's seat, which is where the status
    // line's "Godoy" has to come from.
    set_text(game_context.seats.player_staging[kCommSpain].name, "Godoy");
    receive(COMM_IP_BUFFER, kCommSpain, kCommFrance);
    EXPECT_EQ(process_comm_message(comm_header), 1);
    EXPECT_EQ(game_context.seats.player_staging[kCommSpain].type, PLAYER_TYPE_CLIENT_IP);
    EXPECT_EQ(status_line().text, "Godoy Connected!");
}

struct IgnoredCase {
    const char* name;
    int type;
    int from;
    int to;
    const char* box;  ///< the message box shown, or nullptr
};

void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.name; }

class IgnoredMessages : public CommMessages, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredMessages, ChangeNothing)
{
    const IgnoredCase& c = GetParam();
    receive(c.type, c.from, c.to);
    // Taken after the header is staged, so a difference can only come from processing the message.
    const ContextSnapshot before;
    EXPECT_EQ(process_comm_message(comm_header), 0);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
    // A null box also demands silence: the message must then be dropped without any box.
    EXPECT_EQ(seam.messages.size(), c.box != nullptr ? 1U : 0U);
    if (c.box != nullptr) {
        EXPECT_EQ(seam.count_messages(c.box), 1);
    }
}

// The rows cover types that are not acted on, then known types with unusable seats: a grant
// addressed to Spain, senders 40 and -3, and a request from France to itself. Surrender, type 9,
// is the one row that shows a box, yet it still returns 0 and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredMessages,
    ::testing::Values(IgnoredCase{"AllianceConfirmedHasNoWriter", COMM_ALLIANCE_CONFIRMED, kCommBritain, kCommFrance, nullptr},
                      IgnoredCase{"AllianceDeniedHasNoWriter", COMM_ALLIANCE_DENIED, kCommBritain, kCommFrance, nullptr},
                      IgnoredCase{"LossOfPointsHasNoWriter", COMM_LOSS_OF_PP, kCommBritain, kCommFrance, nullptr},
                      IgnoredCase{"NoMeaning", 5, kCommBritain, kCommFrance, nullptr},
                      IgnoredCase{"AboveTheTypes", 19, kCommBritain, kCommFrance, nullptr},
                      IgnoredCase{"Surrender", 9, kCommBritain, kCommFrance, "Invalid Surrender Method Being Used"},
                      IgnoredCase{"GrantForAnotherSeat", COMM_ACCESS_GRANTED, kCommBritain, kCommSpain, nullptr},
                      IgnoredCase{"RequestFromNoSeat", COMM_ACCESS_REQUEST, 40, kCommFrance, nullptr},
                      IgnoredCase{"RequestToItself", COMM_ACCESS_REQUEST, kCommFrance, kCommFrance, nullptr},
                      IgnoredCase{"TurnFileFromNoSeat", COMM_MOVE_FILE, -3, kCommFrance, nullptr}));

}  // namespace
}  // namespace ardensk
