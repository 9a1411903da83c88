// The seats' command buffers across a change of phase: kept while a phase
// goes on, emptied once it has changed, and in e-mail play only after the
// move file of the last nation has carried them.
#include <gtest/gtest.h>

#include <string>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/minicode/minicode_buffers.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

class CommandBuffers : public SequencingTest {
protected:
    static void record_command(int nation)
    {
        MinicodeCommand command;
        command.kind = 1;
        ASSERT_GE(mc_add(nation, command), 0);
    }
};

TEST_F(CommandBuffers, StayWhileThePhaseGoesOnAndEmptyOnceItHasChanged)
{
    set_clock_date(1805, 1);
    game_state.phase = kBuildsIndex;
    game_state.current_nation = MAJOR_FRANCE;
    record_command(MAJOR_SPAIN);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(mc_count(MAJOR_SPAIN), 1);

    game_state.current_nation = MAJOR_AUSTRIA;
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    EXPECT_EQ(mc_count(MAJOR_SPAIN), 0);
}

TEST_F(CommandBuffers, TheComputersLastCommandsGoOutWithItsMoveFileBeforeTheyAreCleared)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    for (int major = MAJOR_GREAT_BRITAIN; major < kMajorPowerCount; ++major)
        player_info[major].type = PLAYER_TYPE_MED_AI;
    // Each computer nation records a command as it plays its part.
    computer.on_turn = [](const ComputerTurn& turn) { record_command(turn.nation); };
    int austria_commands_at_its_move_file = -1;
    // Looked at as the headline of Austria's move file appears, after the
    // computer turns' own watch of the status line.
    host.on_headlines_changed = [&austria_commands_at_its_move_file, watch = host.on_headlines_changed] {
        watch();
        const auto& lines = headline_log().headlines;
        // The first look only: the status line changes again later.
        if (lines.empty() || austria_commands_at_its_move_file != -1) return;
        const std::string text = "Austria Turn File Created!";
        const std::string& newest = lines.front();
        if (newest.size() > text.size() && newest.compare(newest.size() - text.size(), text.size(), text) == 0)
            austria_commands_at_its_move_file = mc_count(MAJOR_AUSTRIA);
    };
    set_clock_date(1805, 1);
    game_state.phase = kBuildsIndex;
    game_state.current_nation = MAJOR_FRANCE;

    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    // Its own command, and the forces its builds part records for the file.
    EXPECT_EQ(austria_commands_at_its_move_file, 2);
    EXPECT_EQ(mc_count(MAJOR_AUSTRIA), 0);
}

}  // namespace
}  // namespace ardensk
