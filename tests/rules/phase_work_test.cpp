// The transition work the sequencing runs before the rules of the later
// subsystems are plugged in: where the default work lists call those
// rules, and the skip flags and victory test they already handle.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/store/store.h"
#include "rules/phases/phase_search.h"
#include "rules/phases/player_phase.h"
#include "rules/sequencing_fixture.h"

namespace ardensk {
namespace {

class DefaultWork : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        PhaseHooks& hooks = phase_hooks();
        hooks.resolve_nation_falls = [this] { log("falls"); };
        hooks.diplomacy_chain = [this] { log("diplomacy chain"); };
        hooks.economic_turn = [this] { log("economic turn"); };
        hooks.create_phase_battles = [this](int type, int area) {
            log("battles " + std::to_string(type) + " " + std::to_string(area) + " for " +
                std::to_string(game_state.current_nation));
        };
    }

    void at(int year, int month, int phase, int nation)
    {
        set_clock_date(year, month);
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = nation;
    }

    void log(const std::string& line) { calls.push_back(line); }
    int count(const std::string& line) const { return static_cast<int>(std::count(calls.begin(), calls.end(), line)); }

    std::vector<std::string> calls;
};

TEST_F(DefaultWork, RulesOfLaterSubsystemsAreCalledAtTheirPoints)
{
    const struct {
        int month;
        int from;
        std::vector<std::string> expected;
    } cases[] = {
        {1, kDiplomacyIndex, {"diplomacy chain"}},             // builds start
        {2, kLandCombatIndex, {"falls", "economic turn"}},     // land combat ends, the economic phase starts
        {1, kLandMoveIndex, {"falls"}},                        // land movement ends
        {1, kNavalCombatIndex, {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        at(1805, c.month, c.from, MAJOR_FRANCE);
        ASSERT_TRUE(start_phase());
        EXPECT_EQ(calls, c.expected) << "from " << c.from;
    }
}

TEST_F(DefaultWork, BattlesAreCreatedAfterEachMovement)
{
    at(1805, 1, kLandMoveIndex, MAJOR_SPAIN);
    end_player_phase();
    EXPECT_EQ(calls, (std::vector<std::string>{"battles 4 -1 for 2"}));

    calls.clear();
    player_info[MAJOR_RUSSIA].type = PLAYER_TYPE_EASY_AI;
    at(1805, 1, kNavalMoveIndex, MAJOR_TURKEY);
    end_player_phase();
    EXPECT_EQ(calls, (std::vector<std::string>{"battles 3 -1 for 4", "battles 3 -1 for 5"}));
}

TEST_F(DefaultWork, OneTimeSkipsEndWithTheirPhase)
{
    set_skip_flag(MAJOR_SPAIN, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ONCE);
    set_skip_flag(MAJOR_PRUSSIA, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    set_skip_flag(MAJOR_TURKEY, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);

    // The builds phase is over: Spain's one-time skip ends, Prussia's stays.
    at(1805, 1, kBuildsIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[1], PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].phase_skip[1], PHASE_SKIP_ALWAYS);
    // The one-time flag is gone before the majors that passed are announced.
    EXPECT_EQ(count_headlines("Spain Passed The Builds Phase"), 0);
    EXPECT_EQ(count_headlines("Prussia Passed The Builds Phase"), 1);

    // Turkey is passed over in the naval movement and its combat, and plays
    // the land movement.
    at(1805, 1, kNavalMoveIndex, MAJOR_PRUSSIA);
    EXPECT_EQ(end_player_phase(), MAJOR_RUSSIA);
    at(1805, 1, kNavalMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
    EXPECT_EQ(nation_info[MAJOR_TURKEY].phase_skip[2], PHASE_SKIP_NONE);
    // The naval phase ends on its combat record, which clears no flag; the
    // land movement's start does.
    EXPECT_EQ(count_headlines("Turkey Passed The Naval Movement Phase"), 1);
}

TEST_F(DefaultWork, VictoryNeedsTheEconomicPhase)
{
    nation_info[MAJOR_SPAIN].vp = 41;
    nation_info[MAJOR_SPAIN].vp_needed = 40;
    at(1805, 2, kEconomicIndex, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(end_player_phase(), kVictoryResult);
    at(1805, 2, kBuildsIndex, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(end_player_phase(), MAJOR_SPAIN);
}

}  // namespace
}  // namespace ardensk
