// The steps a saved game takes once its records are read: in progress, no
// battle in hand and no choice to play on past a victory, in any phase.
#include <gtest/gtest.h>

#include "model/queries/battle_records.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"
#include "turns/saved_game_resume.h"

namespace ardensk {
namespace {

class SavedGameResume : public SequencingTest, public ::testing::WithParamInterface<int> {};

TEST_P(SavedGameResume, TheResumedGameIsInProgressWithoutABattleInHandOrAChoiceToPlayOnPastAVictory)
{
    game_state.phase = static_cast<std::int8_t>(GetParam());
    game_state.in_progress = 0;
    game_context.end_of_phase.play_on_after_victory = 1;
    combat_block.losses_owed[0] = 5;  // left by a battle of the game running before
    resume_loaded_game();
    EXPECT_EQ(game_state.in_progress, 1);
    EXPECT_EQ(game_context.end_of_phase.play_on_after_victory, 0);
    EXPECT_EQ(combat_block.losses_owed[0], 0);
    EXPECT_TRUE(seam.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Phases, SavedGameResume,
                         ::testing::Values(kBuildsIndex, kLandMoveIndex, kLandCombatIndex, kEconomicIndex));

}  // namespace
}  // namespace ardensk
