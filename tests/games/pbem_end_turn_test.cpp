// The end of a seat's part in a game by e-mail: by the type of the phase it
// records what the others replay and writes the turn file to ".\commout",
// then the seat watches in view mode; a failed file is shown and leaves the
// seat playing; outside e-mail play nothing is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "games/comm_file_writer.h"
#include "games/local_seat.h"
#include "games/pbem_turn_flow.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/minicode/minicode_codes.h"
#include "support/comm_fixture.h"
#include "support/recording_host.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// The kinds of command the part leaves in the sender's buffer.
std::vector<int> recorded_kinds(int nation)
{
    std::vector<int> kinds;
    for (int slot = 0; slot <= mc_last_used_slot(nation); ++slot) kinds.push_back(minicode[nation][slot].kind);
    return kinds;
}

bool has_kind(int nation, int kind)
{
    const std::vector<int> kinds = recorded_kinds(nation);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

struct EndTurnCase {
    const char* name;
    int phase;
    int kind_recorded;  ///< a command kind the part must leave, -1 none
    int kind_absent;    ///< a command kind it must not leave, -1 none
};

void PrintTo(const EndTurnCase& c, std::ostream* os) { *os << c.name; }

class PbemEndTurn : public CommTest, public ::testing::WithParamInterface<EndTurnCase> {
protected:
    // The game has moved on to Britain, as it has when a part ends.
    void SetUp() override
    {
        CommTest::SetUp();
        mc_clear_all();
        game_state.current_nation = kCommBritain;
        map_action_mode = 0;
    }

    // The program's map, told to enter its view mode.
    RecordingHost host;

    std::filesystem::path turn_file_of(int phase) const
    {
        const auto name = comm_file_name(COMM_MOVE_FILE, kCommFrance, 1805, 0, phase);
        return name ? folder.path() / "commout" / *name : std::filesystem::path();
    }
};

TEST_P(PbemEndTurn, WritesTheTurnFileWithTheReplayOfThePhaseAndEntersViewMode)
{
    const EndTurnCase& c = GetParam();
    pbem_end_turn(c.phase, kCommFrance, 1805, 0);

    EXPECT_TRUE(std::filesystem::exists(turn_file_of(c.phase)));
    EXPECT_EQ(comm_header.sender, kCommFrance);
    if (c.kind_recorded >= 0) {
        EXPECT_TRUE(has_kind(kCommFrance, c.kind_recorded));
    }
    if (c.kind_absent >= 0) {
        EXPECT_FALSE(has_kind(kCommFrance, c.kind_absent));
    }
    EXPECT_EQ(host.map_selection, std::vector<std::string>{"mode " + std::to_string(kMapModeViewOnly)});
    EXPECT_EQ(status_line().text, get_view_mode_caption());
    EXPECT_TRUE(seam.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PhaseTypes, PbemEndTurn,
    ::testing::Values(EndTurnCase{"Setup", kSetupIndex, MC_KIND_OPTIONS, -1},
                      EndTurnCase{"Builds", kBuildsIndex, -1, MC_KIND_OPTIONS},
                      EndTurnCase{"LandMove", kLandMoveIndex, MC_KIND_PLAYBACK_ON, MC_KIND_PLAYBACK_SHUTDOWN},
                      EndTurnCase{"LandCombat", kLandCombatIndex, MC_KIND_PLAYBACK_SHUTDOWN, MC_KIND_PLAYBACK_ON},
                      EndTurnCase{"Economic", kEconomicIndex, MC_KIND_PLAYBACK_ON, -1},
                      EndTurnCase{"Diplomacy", kDiplomacyIndex, -1, MC_KIND_PLAYBACK_ON}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(PbemEndTurn, AFileThatCannotBeWrittenIsShownAndLeavesTheSeatPlaying)
{
    set_text(game_state.game_name, "../../escape");
    pbem_end_turn(kLandMoveIndex, kCommFrance, 1805, 0);

    EXPECT_EQ(seam.count_messages("Could Not Create PBEM File For SEA/LAND MOVES!"), 1);
    EXPECT_TRUE(host.map_selection.empty()) << "the seat does not enter view mode";
}

TEST_F(PbemEndTurn, WritesNothingInAGameAtOneMachine)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    pbem_end_turn(kLandMoveIndex, kCommFrance, 1805, 0);

    EXPECT_FALSE(std::filesystem::exists(turn_file_of(kLandMoveIndex)));
    EXPECT_EQ(mc_count(kCommFrance), 0);
    EXPECT_TRUE(host.map_selection.empty());
}

}  // namespace
}  // namespace ardensk
