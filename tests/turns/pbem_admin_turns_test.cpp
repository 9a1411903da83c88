// The administration's turn tools in a game by e-mail that France hosts:
// the computer plays the current nation's part, or the part is skipped;
// either way the part goes out as a turn file with the game's
// administrator marker and the sequence counter one higher, which the
// other machines take; refused or unconfirmed, nothing is sent.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/pbem_admin.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/comm_fixture.h"
#include "support/sequencing_fixture.h"
#include "turns/pbem_admin_turns.h"

namespace ardensk {
namespace {

class PbemAdminTurns : public CommTest {
protected:
    // Britain, an e-mail client, is to play the naval movement.
    void SetUp() override
    {
        CommTest::SetUp();
        game_state.phase = kNavalMoveIndex;
        game_state.current_nation = kCommBritain;
    }

    std::string turn_file(int nation, int phase) const
    {
        const auto name = comm_file_name(COMM_MOVE_FILE, nation, 1805, 0, phase);
        return name ? out_path(*name) : "";
    }

    bool written(const std::string& game_path) const
    {
        return !game_path.empty() && std::filesystem::exists(resolve_game_path(game_path));
    }
};

struct ToolCase {
    const char* name;
    int (*tool)();
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminTurnTool : public PbemAdminTurns, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(PbemAdminTurnTool, SendsThePartAsAnAdministratorsTurnFileThatTheOtherMachinesTake)
{
    seam.answer(ANSWER_YES);
    ASSERT_EQ(GetParam().tool(), 1);

    const std::string path = turn_file(kCommBritain, kNavalMoveIndex);
    ASSERT_TRUE(written(path)) << path;
    const auto file = read_staged(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->header.admin_marker, admin_key_marker());
    EXPECT_NE(file->header.admin_marker, 0);
    EXPECT_EQ(file->header.sequence, 4) << "the counter was 3";
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    EXPECT_EQ(seam.count_messages("Naval Movement Turn File Created For Great Britain"), 1);
    EXPECT_NE(game_state.current_nation, kCommBritain) << "the turn moved on";

    // Spain's machine, still at counter 3, takes the file and its counter.
    become_machine(kCommSpain);
    game_state.phase = kNavalMoveIndex;
    game_state.current_nation = kCommBritain;
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
}

INSTANTIATE_TEST_SUITE_P(Tools, PbemAdminTurnTool,
                         ::testing::Values(ToolCase{"QuickPlay", admin_quick_play},
                                           ToolCase{"Skip", admin_skip_player}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct AnswerCase {
    const char* name;
    int answer;
    int (*tool)();
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminUnconfirmed : public PbemAdminTurns, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PbemAdminUnconfirmed, OnlyYesGoesOn)
{
    seam.answer(GetParam().answer);
    EXPECT_EQ(GetParam().tool(), 0);
    EXPECT_FALSE(written(turn_file(kCommBritain, kNavalMoveIndex)));
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "3");
    EXPECT_EQ(game_state.current_nation, kCommBritain);
}

INSTANTIATE_TEST_SUITE_P(Answers, PbemAdminUnconfirmed,
                         ::testing::Values(AnswerCase{"QuickPlayNo", ANSWER_NO, admin_quick_play},
                                           AnswerCase{"QuickPlayCancel", ANSWER_CANCEL, admin_quick_play},
                                           AnswerCase{"SkipNo", ANSWER_NO, admin_skip_player},
                                           AnswerCase{"SkipCancel", ANSWER_CANCEL, admin_skip_player}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PbemAdminTurns, SkipIsRefusedInALandMovementPhase)
{
    game_state.phase = kLandMoveIndex;
    seam.answer(ANSWER_YES);
    EXPECT_EQ(admin_skip_player(), 0);
    EXPECT_EQ(seam.count_messages(kAdminCannotSkipLandText), 1);
    EXPECT_FALSE(written(turn_file(kCommBritain, kLandMoveIndex)));
    EXPECT_EQ(game_state.current_nation, kCommBritain);
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "3");
}

// A client holds no secret half of the game's key: its administrator file
// cannot be sealed, and no file goes out.
TEST_F(PbemAdminTurns, AMachineWithoutTheHostsSecretSendsNoAdministratorFile)
{
    become_machine(kCommSpain);
    game_state.phase = kNavalMoveIndex;
    game_state.current_nation = kCommBritain;
    seam.answer(ANSWER_YES);
    admin_skip_player();
    EXPECT_FALSE(written(turn_file(kCommBritain, kNavalMoveIndex)));
}

// Skipping the last part of the month's last phase ends the month as
// playing it does: the calendar moves on, rather than the clock being put
// on the next phase by hand.
TEST_F(PbemAdminTurns, SkippingTheMonthsLastPartEndsTheMonth)
{
    game_state.month = 2;  // March, when the economic phase is played
    game_state.phase = kEconomicIndex;
    game_state.current_nation = last_nation_in_phase(kEconomicIndex, 0);
    const int skipped = game_state.current_nation;
    seam.answer(ANSWER_YES);
    ASSERT_EQ(admin_skip_player(), 1);
    EXPECT_EQ(game_state.month, 3) << "April";
    EXPECT_LT(game_state.phase, kEconomicIndex) << "a phase of the new month";
    const auto name = comm_file_name(COMM_MOVE_FILE, skipped, 1805, 2, kEconomicIndex);
    ASSERT_TRUE(name);
    EXPECT_TRUE(written(out_path(*name))) << "the skipped part went out";
}

}  // namespace
}  // namespace ardensk
