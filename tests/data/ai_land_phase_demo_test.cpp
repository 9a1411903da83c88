// A whole land move phase of 1805 on the demo scenario, played by the
// computer for France with the dice seeded: every header and status line
// of the phase is there, nothing fails, the map is drawn again at the end,
// and the same start and seed give the same log and the same store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_phase_driver.h"
#include "content_support.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/recording_host.h"

namespace ardensk {
namespace {

constexpr std::uint32_t kSeed = 1805;

template <typename Table>
void append_bytes(std::vector<unsigned char>& out, const Table& table)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
    out.insert(out.end(), bytes, bytes + sizeof(*table.data()) * Table::size);
}

// The records a land move can change, byte for byte.
std::vector<unsigned char> store_bytes()
{
    std::vector<unsigned char> out;
    append_bytes(out, nation_info);
    append_bytes(out, unit_info);
    append_bytes(out, ainfo);
    append_bytes(out, ai_nation);
    append_bytes(out, province_info);
    append_bytes(out, player_info);
    const auto* state = reinterpret_cast<const unsigned char*>(&game_state);
    out.insert(out.end(), state, state + sizeof(game_state));
    return out;
}

class DemoAiLandPhase : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.on_headlines_changed = [this] {
            if (statuses.empty() || statuses.back() != status_line().text) statuses.push_back(status_line().text);
        };
        start();
    }

    // The scenario and its tables afresh at its first land move phase with
    // France to move, every major played by the computer.
    void start()
    {
        ASSERT_GT(test::load_built_scenario_for_computer_majors(kSeed), 0);
        ASSERT_EQ(game_state.year, 1805);
        char name[kGdfNameSize] = {};
        ASSERT_EQ(find_gdf_file(name), 1);
        load_gdf(name, 1);
        for (int i = kPhaseCount - 1; i >= 0; --i)
            if (phase_defs[i].type == PHASE_LAND_MOVE) game_state.phase = i;
        game_state.current_nation = MAJOR_FRANCE;
        clear_headlines();  // the headline log outlives a load; the nation's log mark counts it
        statuses.clear();
        host.map_drawing.clear();
    }

    static bool logged(const std::string& line)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ScriptedSeam seam;
    RecordingHost host;
    std::vector<std::string> statuses;
};

TEST_F(DemoAiLandPhase, FrancePlaysAWholeLandMovePhaseWithEveryHeaderAndStatusLine)
{
    AI_PLAY_PHASE(MAJOR_FRANCE);
    EXPECT_TRUE(logged("[AI LAND MOVE]"));
    const std::vector<std::string>& lines = debug_log_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Land Move Nation = France (", 0) == 0 && line.find("/1805)") != std::string::npos;
    }));
    EXPECT_FALSE(logged("No Corps On Map, Aborting"));
    EXPECT_FALSE(logged(kInvalidAiPhaseText));
    for (const char* stage : {"Defensive Maneuvers", "Offensive Maneuvers", "Redeployments"}) {
        const std::string status = std::string("France Playing Land Moves... ") + stage;
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), status), statuses.end()) << status;
    }
    // The stages come in their order.
    const auto at = [&](const char* stage) {
        return std::find(statuses.begin(), statuses.end(), std::string("France Playing Land Moves... ") + stage);
    };
    EXPECT_LT(at("Defensive Maneuvers"), at("Offensive Maneuvers"));
    EXPECT_LT(at("Offensive Maneuvers"), at("Redeployments"));
    // The supply is paid and the map drawn again once the moves are done.
    EXPECT_TRUE(logged("<EXECUTING SUPPLY> France"));
    EXPECT_NE(std::find(host.map_drawing.begin(), host.map_drawing.end(), "map redrawn"), host.map_drawing.end());
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
}

TEST_F(DemoAiLandPhase, TheSameStartAndSeedGiveTheSameLogAndTheSameStore)
{
    AI_PLAY_PHASE(MAJOR_FRANCE);
    const std::vector<std::string> first_log = debug_log_lines();
    const std::vector<unsigned char> first_store = store_bytes();
    const auto first_headlines = headline_log().headlines;
    start();
    AI_PLAY_PHASE(MAJOR_FRANCE);
    EXPECT_EQ(debug_log_lines(), first_log);
    EXPECT_EQ(headline_log().headlines, first_headlines);
    EXPECT_TRUE(store_bytes() == first_store) << "the second run left another store";
}

}  // namespace
}  // namespace ardensk
