// A naval move phase of 1805 on the demo scenario, played by the computer
// for Great Britain and for France with the dice seeded: the reasoning each
// writes to the developer log, and the same phase again from the same start.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ai/naval/naval_planner.h"
#include "content_support.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

constexpr std::uint32_t kSeed = 1805;

struct NavalCase {
    const char* name;
    int nation;
    const char* golden;
};

class DemoAiNavalMoves : public ::testing::TestWithParam<NavalCase> {
protected:
    void SetUp() override { start(); }

    // The scenario and its tables afresh at its naval move phase, every
    // major played by the computer.
    void start()
    {
        ASSERT_GT(test::load_built_scenario_for_computer_majors(kSeed), 0);
        ASSERT_EQ(game_state.year, 1805);
        for (int i = kPhaseCount - 1; i >= 0; --i)
            if (phase_defs[i].type == PHASE_NAVAL_MOVE) game_state.phase = i;  // the first such phase
        game_state.current_nation = GetParam().nation;
    }

    // Where every unit stands, what is left of its move and its order.
    static std::vector<int> unit_places()
    {
        std::vector<int> places;
        for (int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            places.insert(places.end(), {unit, u.area, u.slot, u.movement_points, u.intercept_mode});
        }
        return places;
    }

    ScriptedSeam seam;
};

TEST_P(DemoAiNavalMoves, TheNationPlaysItsNavalMovesWithTheReasoningOfItsLog)
{
    ai_play_naval_moves(GetParam().nation);
    expect_golden(GetParam().golden, debug_log_lines());
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
}

TEST_P(DemoAiNavalMoves, TheSameStartAndSeedGiveTheSameLogAndTheSamePlaces)
{
    ai_play_naval_moves(GetParam().nation);
    const std::vector<std::string> first_log = debug_log_lines();
    const std::vector<int> first_places = unit_places();
    start();
    ai_play_naval_moves(GetParam().nation);
    EXPECT_EQ(debug_log_lines(), first_log);
    EXPECT_EQ(unit_places(), first_places);
}

INSTANTIATE_TEST_SUITE_P(
    Nations, DemoAiNavalMoves,
    ::testing::Values(NavalCase{"GreatBritain", MAJOR_GREAT_BRITAIN, "data/golden/ai_naval_britain_1805.txt"},
                      NavalCase{"France", MAJOR_FRANCE, "data/golden/ai_naval_france_1805.txt"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
