// A diplomacy phase of 1805 on the demo scenario with its rules tables, all
// seven majors played by the computer with the dice seeded: the reasoning
// each writes to the developer log, and the same game again from the same
// start.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ai/diplomacy/diplomacy_phase.h"
#include "content_support.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

constexpr std::uint32_t kSeed = 1821;

class DemoAiDiplomacy : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // The scenario and its tables afresh, every major played by the computer.
    void start()
    {
        ASSERT_GT(test::load_built_scenario_for_computer_majors(kSeed), 0);
        ASSERT_EQ(game_state.year, 1805);
    }

    static void play_all_majors()
    {
        for (int major = 0; major < kMajorPowerCount; ++major) ai_play_diplomacy(major);
    }

    // The records the phase may change, as bytes.
    static std::vector<unsigned char> state_bytes()
    {
        std::vector<unsigned char> bytes;
        const auto add = [&bytes](const void* data, std::size_t size) {
            const auto* p = static_cast<const unsigned char*>(data);
            bytes.insert(bytes.end(), p, p + size);
        };
        for (int n = 0; n < kNationCount; ++n) {
            add(&nation_info[n], sizeof(NATION));
            add(&ai_nation[n], sizeof(AI_NATION));
        }
        return bytes;
    }

    ScriptedSeam seam;
};

TEST_F(DemoAiDiplomacy, EveryMajorPlaysItsPhaseWithTheReasoningOfItsLog)
{
    const ContextSnapshot before;
    play_all_majors();
    expect_golden("data/golden/ai_diplomacy_1805.txt", debug_log_lines());
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    // The supply cost that sets the money reserve rewrites the corps'
    // supply states, as the supply rules do, without change marks.
    std::vector<UnsentField> unsent = unsent_fields();
    unsent.push_back({MarkedTable::units, offsetof(COUNTER, supply_state), sizeof(COUNTER::supply_state)});
    EXPECT_EQ(before.unmarked_changes(unsent), std::vector<std::string>{});
    // Great Britain asks Austria, its ally's ally, for an alliance: the
    // request stands in its relations until the diplomacy resolution
    // answers it; the alliances the year began with stand.
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_AUSTRIA], RELATION_ALLIANCE_REQUESTED);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].relation[MAJOR_RUSSIA], RELATION_ALLIED);
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_RUSSIA], RELATION_ALLIED);
    // Great Britain decides in 1805 only when it is outnumbered at sea.
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (major != MAJOR_GREAT_BRITAIN) {
            EXPECT_NE(ai_nation[major].grand_strategy, -1) << major;
        }
}

// Great Britain holds American trade in 1805, so the computer's majors at
// peace with it seek their trade through it, and the dice grant some.
TEST_F(DemoAiDiplomacy, TheMajorsSeekTradeThroughGreatBritainWhichHoldsAmericanTrade)
{
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].us_trade, 1);
    const int us = find_nation("United States");
    ASSERT_NE(us, -1);
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].trade[us], 1);
    EXPECT_EQ(nation_info[us].trade[MAJOR_GREAT_BRITAIN], 1);
    play_all_majors();
    int granted = 0, host_missing = 0;
    for (const std::string& line : debug_log_lines()) {
        if (line == "<TRADE> (WITH)1") ++granted;
        if (line == "<TRADEERROR> [Could Not Find Trade Host]") ++host_missing;
    }
    EXPECT_EQ(host_missing, 0);
    EXPECT_EQ(granted, 2) << "Prussia and Russia";
}

TEST_F(DemoAiDiplomacy, TheSameStartAndSeedGiveTheSameLogAndTheSameRecords)
{
    play_all_majors();
    const std::vector<std::string> first_log = debug_log_lines();
    const std::vector<unsigned char> first_state = state_bytes();
    start();
    play_all_majors();
    EXPECT_EQ(debug_log_lines(), first_log);
    EXPECT_TRUE(state_bytes() == first_state);
}

}  // namespace
}  // namespace ardensk
