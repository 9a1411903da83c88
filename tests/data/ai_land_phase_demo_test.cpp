// A whole land move phase of 1805 on the demo scenario, played by the
// computer for France with the dice seeded: every header and status line
// of the phase is there, nothing fails, the map is drawn again at the end,
// and the same start and seed give the same log and the same store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ai/phase_driver.h"
#include "content_support.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/area_placement.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/recording_host.h"

namespace ardensk {
namespace {

constexpr std::uint32_t kSeed = 1805;

template <typename Table>
void append_bytes(std::vector<unsigned char>& out, const Table& table)
{
    // Grown, then copied into: GCC 12 at -O3 takes an insert into an empty
    // vector for an overflow it is not.
    const std::size_t count = sizeof(*table.data()) * Table::size;
    const std::size_t at = out.size();
    out.resize(at + count);
    std::memcpy(out.data() + at, table.data(), count);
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

    // The nation's first unit of the kind standing on the map.
    static int first_on_map(int nation, int kind)
    {
        for (int unit : unit_info.used_indices())
            if (unit_info[unit].nation == nation && unit_is_kind(unit, kind) && ainfo.used(unit_info[unit].area))
                return unit;
        return -1;
    }

    static bool logged_starting(const std::string& start)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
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

// A French corps left aboard a French fleet when the land moves end: its
// forces starve and the headline names the carrier.
TEST_F(DemoAiLandPhase, ACorpsLeftAboardAFleetStarvesAtTheEndOfTheLandMoves)
{
    const int fleet = first_on_map(MAJOR_FRANCE, UNIT_KIND_FLEET);
    const int corps = first_on_map(MAJOR_FRANCE, UNIT_KIND_CORPS);
    ASSERT_NE(fleet, -1);
    ASSERT_NE(corps, -1);
    // Out of the port into the sea beside it, where nothing can land.
    int sea = -1;
    for (int b : ainfo[unit_info[fleet].area].neighbours)
        if (ainfo.used(b) && ainfo[b].is_sea != 0 && sea == -1) sea = b;
    ASSERT_NE(sea, -1);
    ASSERT_GE(remove_from_area(unit_info[fleet].area, unit_info[fleet].slot, fleet), 0);
    ASSERT_EQ(add_to_area(fleet, sea, AREALOC_PORT), kPlacementDone);
    ASSERT_GE(remove_from_area(unit_info[corps].area, unit_info[corps].slot, corps), 0);
    ASSERT_GE(load_unit(fleet, corps), 0);
    const std::string carrier = get_unit_display_name(fleet);
    AI_PLAY_PHASE(MAJOR_FRANCE);
    const std::vector<std::string>& headlines = headline_log().headlines;
    EXPECT_TRUE(std::any_of(headlines.begin(), headlines.end(), [&](const std::string& h) {
        return h.find("Forces Starved On " + carrier) != std::string::npos;
    })) << carrier;
    EXPECT_EQ(unit_info[corps].area, LOCATION_FORCE_POOL);
}

// France at peace with the continent in 1806 keeps half its corps factors
// at Paris: its peace-time garrison is mustered there.
TEST_F(DemoAiLandPhase, FranceAtPeaceMustersItsPeaceTimeGarrisonAtParis)
{
    game_state.year = 1806;
    for (int major = 0; major < kMajorPowerCount; ++major)
        ASSERT_FALSE(major != MAJOR_GREAT_BRITAIN && at_war(MAJOR_FRANCE, major)) << major;
    AI_PLAY_PHASE(MAJOR_FRANCE);
    EXPECT_TRUE(logged_starting("16. ")) << "the muster of goal 16 wrote its corps";
}

}  // namespace
}  // namespace ardensk
