// "Load PBEM Message" on a machine of a small game by e-mail: it takes
// messages and the host's player sync, and refuses every other kind of file
// picked there, a game-start file with a key of its own above all, leaving
// the game and its administrator key as they were.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/recording_host.h"
#include "support/recording_map_window.h"
#include "turns/turn_file_receipt.h"
#include "ui/pbem_file_actions.h"

namespace ardensk {
namespace {

class PbemMessageLoad : public CommTest {
public:
    // Britain's program makes a game-start file of "Test Game" with a key
    // of its own, as a hostile player's program would; its game path.
    std::string forged_game_start()
    {
        become_machine(kCommBritain);
        forget_admin_key();
        if (write_comm_file(COMM_GAME_START, kCommBritain, -1, -1, -1) != kCommDone) return "";
        return received(out_path("Test_Game_gamestart.pbm"));
    }

    // Britain's turn file, written on its machine; its game path in commin.
    std::string britains_turn_file()
    {
        become_machine(kCommBritain);
        game_state.current_nation = kCommBritain;
        return received(write_turn_file(kCommBritain));
    }

    // Picks the file in the message load's dialog on Austria's machine.
    void pick_as_message(const std::string& path)
    {
        window.comm_file = path;
        loadpbmmsg_action(window);
    }

    static std::string game_key()
    {
        return game_context.saved_game.save_header.admin_public_key;
    }

    RecordingMapWindow window;
    RecordingHost host;
};

struct PickedFileCase {
    const char* what;
    std::string (*write)(PbemMessageLoad& test);
};

void PrintTo(const PickedFileCase& c, std::ostream* out) { *out << c.what; }

class PickedAsAMessage : public PbemMessageLoad, public ::testing::WithParamInterface<PickedFileCase> {};

TEST_P(PickedAsAMessage, IsRefusedNamingTheSeatItClaimsAndChangesNothing)
{
    const std::string path = GetParam().write(*this);
    ASSERT_FALSE(path.empty());
    become_machine(MAJOR_AUSTRIA);
    const std::string key = game_key();
    const ContextSnapshot before;

    pick_as_message(path);

    EXPECT_EQ(seam.count_messages(
                  "Message File Refused! The File From Great Britain Is Not A Message Or Player Sync File!"),
              1);
    EXPECT_EQ(game_key(), key) << "the game keeps its administrator key";
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickedAsAMessage,
    ::testing::Values(PickedFileCase{"a game-start file with a key of its own",
                                     [](PbemMessageLoad& test) { return test.forged_game_start(); }},
                      PickedFileCase{"a turn file", [](PbemMessageLoad& test) { return test.britains_turn_file(); }}));

TEST_F(PbemMessageLoad, AMessageAndThePlayerSyncAreStillTaken)
{
    const std::optional<std::string> name = message_file_name(kCommBritain, MAJOR_AUSTRIA);
    ASSERT_TRUE(name);
    ASSERT_EQ(write_message_file(COMM_MESSAGE_VALUE, kCommBritain, MAJOR_AUSTRIA, 7), kCommDone);
    const std::string message = received(out_path(*name));
    become_machine(MAJOR_AUSTRIA);
    pick_as_message(message);
    EXPECT_EQ(comm_header.type, COMM_MESSAGE_VALUE);
    EXPECT_EQ(comm_header.sender, kCommBritain);
    EXPECT_TRUE(seam.messages.empty());

    become_machine(kCommFrance);
    ASSERT_EQ(write_comm_file(COMM_PLAYER_SYNC, kCommFrance, -1, -1, -1), kCommDone);
    const std::string sync = received(out_path("Test_Game_playersync.pbm"));
    become_machine(MAJOR_AUSTRIA);
    pick_as_message(sync);
    EXPECT_EQ(comm_header.type, COMM_PLAYER_SYNC);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PbemMessageLoad, OnlyTheJoinTakesAGameStartFilesKeyAndOnlyForAGameWithoutOne)
{
    const std::string path = forged_game_start();
    ASSERT_FALSE(path.empty());
    become_machine(MAJOR_AUSTRIA);
    EXPECT_EQ(apply_comm_file(path, false), kCommWrongKind) << "no other reading takes a game-start file";
    const std::string key = game_key();
    const ContextSnapshot before;
    EXPECT_EQ(apply_game_start_file(path), kCommForgedAdmin) << "a game that has a key keeps it";
    EXPECT_EQ(game_key(), key);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});

    // A machine about to join has forgotten the key of any earlier game.
    forget_admin_key();
    ASSERT_EQ(apply_game_start_file(path), kCommDone);
    EXPECT_NE(game_key(), key);
}

}  // namespace
}  // namespace ardensk
