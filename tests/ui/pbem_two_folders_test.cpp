// A game by e-mail on the demo data between two game folders of one
// machine: the host's seat plays in one folder, a client's in the other, and
// the turn files go from one folder's commout to the other's commin, where
// the map's turn file action reads them. After each exchange both folders
// hold the same game, the one whose seat is not to play watching.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "demo_hot_seat.h"
#include "games/comm_file_writer.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/layout/record_layout.h"
#include "model/queries/game_clock.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/background_writes.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/turn_housekeeping.h"
#include "support/context_test.h"
#include "support/null_map_window.h"
#include "support/recording_host.h"
#include "support/seat_keys_fixture.h"
#include "support/temp_folder.h"
#include "turns/player_phase.h"
#include "ui/pbem_file_actions.h"
#include "ui_support.h"

namespace fs = std::filesystem;

namespace ardensk {
namespace {

// One machine's game folder and its game while the other machine plays.
struct Machine {
    fs::path folder;
    std::unique_ptr<GameContext> game;
};

// The seats as one machine sees them: the seat of `host` hosts, every
// other major is a remote player by e-mail, and this machine's own seat
// (`local`) is its player's.
void seat_view_of(int host, int local)
{
    game_state.play_mode = static_cast<std::int8_t>(local == host ? PLAY_MODE_PBEM_HOST : PLAY_MODE_PBEM_CLIENT);
    for (int seat = 0; seat < kMajorPowerCount; ++seat)
        player_info[seat].type = static_cast<std::int8_t>(PLAYER_TYPE_EMAIL_CLIENT);
    player_info[host].type = static_cast<std::int8_t>(PLAYER_TYPE_EMAIL_HOST);
    if (local != host) player_info[local].type = static_cast<std::int8_t>(PLAYER_TYPE_HUMAN);
}

// The seats are set up directly, as both machines stand once the game has
// been hosted in the folder of the first nation to play and joined in the
// folder of the next one.
class PbemTwoFolders : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::start_demo_hot_seat());
        // The setup and the diplomacy are played at one machine; the game
        // goes by e-mail from the first builds phase on.
        for (int part = 0; part < 40 && current_phase_type() != PHASE_BUILDS; ++part) test::play_phases(1);
        ASSERT_EQ(current_phase_type(), PHASE_BUILDS);
        host.folder = folder.path();
        client.folder = folder.path().parent_path() / (folder.path().filename().string() + "_client");
        // The autosaves of the parts played are on the disk before the
        // folder is copied as a whole.
        wait_for_background_writes();
        fs::copy(host.folder, client.folder, fs::copy_options::recursive);
        set_text(game_state.game_name, "Two Folders");
        give_every_seat_a_key();
        first = game_state.current_nation;
        // The client's seat is the nation that plays after the host's.
        const auto game = std::make_unique<GameContext>(game_context);
        test::play_phases(1);
        second = game_state.current_nation;
        game_context = *game;
        // The host's part begins as the map begins it: the headlines so far
        // are the ones both machines have seen.
        nation_info[first].log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
        seat_view_of(first, second);
        client.game = std::make_unique<GameContext>(game_context);
        seat_view_of(first, first);
        on = &host;
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(client.folder, ignored);
    }

    // The part of the nation to play ends as the map ends it.
    static void end_part() { test::end_part_by_the_sequencing(); }

    // The live game becomes the other machine's, in its folder.
    void switch_to(Machine& machine)
    {
        if (on == &machine) return;
        on->game = std::make_unique<GameContext>(game_context);
        game_context = *machine.game;
        set_game_folder(machine.folder);
        on = &machine;
    }

    // The files `from` wrote go to the other machine's commin, as the mail
    // brings them.
    static std::vector<std::string> mail(const Machine& from, const Machine& to)
    {
        return test::mail_comm_files(from.folder, to.folder);
    }

    // The clock as the machine's game has it: nation, phase, month, year.
    static std::vector<long long> clock()
    {
        return {game_state.current_nation, game_state.phase, game_state.month, game_state.year};
    }

    // The blocks of the store and the lists in which the two folders' games
    // differ, each machine's own seats and play mode left aside, and the
    // command buffers: the writer keeps the commands it sent until its
    // nation's next part begins, the reader empties them at once.
    std::vector<std::string> differences() const
    {
        const Machine& other = on == &host ? client : host;
        const auto theirs = std::make_unique<GameContext>(*other.game);
        theirs->store.player_info = game_context.store.player_info;
        theirs->store.game_state.play_mode = game_context.store.game_state.play_mode;
        theirs->store.minicode = game_context.store.minicode;
        return test::game_differences(game_context, *theirs);
    }

    TempGameFolder folder;
    ScriptedSeam seam;
    Machine host;
    Machine client;
    Machine* on = nullptr;
    int first = -1;   ///< the host's nation, the first to play
    int second = -1;  ///< the client's nation, the next to play
    NullMapWindow map;
    RecordingHost program;  ///< the program's host of both machines' maps
};

TEST_F(PbemTwoFolders, EachSeatsTurnFileReadInTheOtherFolderLeavesBothHoldingTheSameGame)
{
    ASSERT_NE(first, second);

    // The host's nation ends its part; the client's is to play.
    end_part();
    EXPECT_EQ(game_state.current_nation, second);
    EXPECT_EQ(map_action_mode, kMapModeViewOnly) << "the host watches";
    const std::vector<long long> after_first = clock();
    EXPECT_EQ(mail(host, client).size(), 1u) << "one turn file: the host nation's";
    switch_to(client);
    loadpbemfile_action(map);
    EXPECT_EQ(clock(), after_first);
    EXPECT_EQ(map_action_mode, 0) << "the client plays";
    // Both folders hold the same game, byte for byte.
    EXPECT_EQ(differences(), std::vector<std::string>{});
    EXPECT_TRUE(seam.messages.empty());

    // The client's nation ends its part; the next major is a remote player's.
    end_part();
    const std::vector<long long> after_second = clock();
    EXPECT_NE(game_state.current_nation, second);
    EXPECT_EQ(mail(client, host).size(), 1u) << "one turn file: the client nation's";
    switch_to(host);
    loadpbemfile_action(map);
    EXPECT_EQ(clock(), after_second);
    EXPECT_EQ(map_action_mode, kMapModeViewOnly) << "a third seat plays: the host watches";
    EXPECT_EQ(differences(), std::vector<std::string>{});
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace
}  // namespace ardensk
