// The turn files of a game by e-mail as the turn walk writes them: the
// human seat's part and every computer nation played after it each leave
// one file in ".\commout", named after the game, the nation, the date and
// the phase it played.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/player_record.h"
#include "model/layout/record_layout.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/seat_keys_fixture.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

class EmailTurnFiles : public SequencingTest {
protected:
    std::set<std::string> written_files() const
    {
        std::set<std::string> names;
        const std::filesystem::path out = folder.path() / "commout";
        if (!std::filesystem::exists(out)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(out)) names.insert(entry.path().filename());
        return names;
    }
};

TEST_F(EmailTurnFiles, EachComputerNationPlayedWritesOneFileNamedAfterItsPart)
{
    set_text(game_state.game_name, "Test Game");
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_HOST;
    player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_EASY_AI;
    player_info[MAJOR_SPAIN].type = PLAYER_TYPE_HARD_AI;
    // The host signs its own seat's and the computer's files.
    give_every_seat_a_key();
    set_clock_date(1805, 1);
    game_state.phase = kBuildsIndex;
    game_state.current_nation = MAJOR_FRANCE;

    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);

    std::set<std::string> expected;
    for (const int nation : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, MAJOR_SPAIN})
        expected.insert(*comm_file_name(COMM_MOVE_FILE, nation, 1805, 1, kBuildsIndex));
    EXPECT_EQ(written_files(), expected);
    EXPECT_EQ(expected.count("Test_Game_Great_Britain_1805_February_Builds.pbm"), 1u) << *expected.begin();
}

}  // namespace
}  // namespace ardensk
