// The computer's place in the order of moves, on the seven majors in their
// number order with a land move phase whose choice France holds: the
// leader drops to last after the first turn, a nation behind tries for
// first at a 40 % roll, and France holds back while it dominates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/moves/move_order.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/dice_seeds.h"
#include "support/headline_lines.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

constexpr const char* kMajors[] = {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"};
constexpr int kLandMove = 0;
constexpr int kLast = 6;

class AiMoveOrder : public ContextTest {
protected:
    AiMoveOrder()
    {
        PHASE_DEF& move = phase_defs[kLandMove];
        move.id = 0;
        std::snprintf(move.name, sizeof move.name, "%s", "Land Move");
        move.type = PHASE_LAND_MOVE;
        const int group = phase_group_of_index(kLandMove);
        for (int n = 0; n < 7; ++n) {
            build.nation(n, kMajors[n], NATION_KIND_MAJOR);
            nation_info[n].play_order[group][1] = n;
        }
        nation_info[MAJOR_FRANCE].play_order[group][0] = 1;
        game_state.turn = 5;
        game_state.year = 1806;
        game_state.month = 4;
        clear_debug_log();
        clear_headlines();
    }

    // France taken to the place, the others keeping their order around it.
    static void put_france_at(int place)
    {
        swap_play_order(MAJOR_FRANCE, nation_at_play_position(kLandMove, place), kLandMove);
    }

    static bool logged(const std::string& line)
    {
        const auto& lines = debug_log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static bool in_headlines(const std::string& line)
    {
        const std::vector<std::string> lines = headlines_in_written_order();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Seeds the dice so that the order rule's percentile roll comes out
    // within (or beyond) 40.
    static void roll_percentile(bool within_forty)
    {
        test::seed_dice_where([&] { return (random(100) + 1 <= 40) == within_forty; });
    }

    ScenarioBuilder build;
};

TEST_F(AiMoveOrder, TheLeaderOfAPhaseDropsToLastAfterTheFirstTurn)
{
    ai_change_move_order(MAJOR_FRANCE);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kLandMove), kLast);
    EXPECT_EQ(nation_at_play_position(kLandMove, 0), MAJOR_GREAT_BRITAIN) << "the others move up by one";
    EXPECT_TRUE(logged("<CHANGING MOVE> <PHASE>Land Move <LAST>"));
    EXPECT_TRUE(in_headlines("France Changed Land Move Order To Last"));
}

TEST_F(AiMoveOrder, OnTheFirstTurnTheLeaderStaysFirst)
{
    game_state.turn = 1;
    ai_change_move_order(MAJOR_FRANCE);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kLandMove), 0);
    EXPECT_TRUE(debug_log_lines().empty());
}

TEST_F(AiMoveOrder, ANationBehindMovesToFirstOnARollOfFortyOrLess)
{
    put_france_at(3);
    roll_percentile(true);
    ai_change_move_order(MAJOR_FRANCE);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kLandMove), 0);
    EXPECT_TRUE(logged("<CHANGING MOVE> <PHASE>Land Move <FIRST>"));
    EXPECT_TRUE(in_headlines("France Changed Land Move Order To First"));
}

TEST_F(AiMoveOrder, ANationBehindStaysOnARollAboveForty)
{
    put_france_at(3);
    roll_percentile(false);
    ai_change_move_order(MAJOR_FRANCE);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kLandMove), 3);
    EXPECT_TRUE(headline_log().headlines.empty());
}

TEST_F(AiMoveOrder, ADominantFranceStaysBehindWhateverItsRoll)
{
    put_france_at(3);
    nation_info[MAJOR_FRANCE].dominance = 2;
    roll_percentile(true);
    ai_change_move_order(MAJOR_FRANCE);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kLandMove), 3);
}

TEST_F(AiMoveOrder, ANationThatDoesNotHoldThePhasesChoiceChangesNothing)
{
    ai_change_move_order(MAJOR_SPAIN);
    EXPECT_EQ(play_order_position(MAJOR_SPAIN, kLandMove), 2);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kLandMove), 0);
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
