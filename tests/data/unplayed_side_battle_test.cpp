// Battles against a minor that no seat plays (no major controls it): the
// computer fights such a battle for both sides without opening the battle
// window, and in a person's battle window the minor's losses are taken as
// the computer takes them, so that continue goes on without its clicks.
#include <gtest/gtest.h>

#include "combat/battle_loss_allocation.h"
#include "combat/battle_setup.h"
#include "combat/combat_step_machine.h"
#include "combat/computer_battle.h"
#include "computer_battle_fixture.h"
#include "games/player_record.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "support/recording_host.h"

namespace ardensk {
namespace {

class UnplayedMinorBattle : public ComputerBattleTest {
protected:
    static constexpr int kEgypt = 40;

    void SetUp() override
    {
        ComputerBattleTest::SetUp();
        scenario.nation(kEgypt, "Egypt", NATION_KIND_MINOR);
        set_war(kFrance, kEgypt);
        BATTLE& b = battle(BATTLE_TYPE_TRIVIAL);
        b.defender = kEgypt;
        corps(10, kFrance, 0, {{FACTOR_INFANTRY, 12}, {FACTOR_CAVALRY, 6}}, kField, 2);
        corps(12, kEgypt, 1, {{FACTOR_INFANTRY, 4}, {FACTOR_MILITIA, 8}});
        seed_dice(1805);
    }
};

TEST_F(UnplayedMinorBattle, AMinorNoSeatPlaysIsNeitherPlayedByAPersonNorWaitedFor)
{
    EXPECT_EQ(is_played_by_person(kEgypt), 0);
    EXPECT_EQ(is_played_by_person(kFrance), 0) << "a computer seat";
    player_info[kFrance].type = PLAYER_TYPE_HUMAN;
    EXPECT_EQ(is_played_by_person(kFrance), 1);
    EXPECT_EQ(is_played_by_person(-1), 0);
}

TEST_F(UnplayedMinorBattle, TheComputerFightsItsBattleAgainstTheMinorToItsEndWithoutTheWindow)
{
    RecordingHost host;
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_EQ(host.count("battle window 40 0"), 0) << "no window waits for a click";
    EXPECT_FALSE(battles[kField][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
    EXPECT_NE(last_battle.winner, kBattleNoWinner);
}

TEST_F(UnplayedMinorBattle, InAPersonsBattleWindowTheMinorTakesItsLossesWithoutClicks)
{
    player_info[kFrance].type = PLAYER_TYPE_HUMAN;
    combat_step = STEP_SIEGE_START;
    bool closed = false;
    for (int presses = 0; presses < 40 && !closed; ++presses) {
        // Only France's person acts: it removes its own losses.
        if (combat_step == STEP_ATTACKER_DONE || combat_step == STEP_ATTACKER_PURSUED)
            allocate_combat_losses(kField, 0, 0);
        closed = press_continue_button(kField, 0) == ContinueOutcome::closes;
    }
    EXPECT_TRUE(closed) << "the battle ran to its end";
    EXPECT_FALSE(battles[kField][0].in_use());
}

}  // namespace
}  // namespace ardensk
