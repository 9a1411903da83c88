// A naval battle started from the map: a side with only transports loses
// them without a battle, the headline naming that side; after a battle
// against a computer defender the map retreats the loser for it, except a
// beaten defender that holds its blockaded port's city.
#include <gtest/gtest.h>

#include <string>

#include "combat/battle_window_steps.h"
#include "combat/combat_step_machine.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/tables/game_definition_state.h"
#include "model/units/move_stack_table.h"
#include "platform/scripted_seam.h"
#include "rules/nations/diplomatic_texts.h"
#include "support/combat_fixture.h"
#include "support/recording_host.h"
#include "rules/movement/move_stacks.h"
#include "support/recording_map_window.h"
#include "ui/map_action_mode_codes.h"
#include "ui/map_battle_start.h"

namespace ardensk {
namespace {

// Decides the battle as the window would, with the given winner.
struct DecidingWindow {
    // This is a nation code, as in the battle record, and not a side number.
    int winner = -1;
    int shown = 0;

    void decide(int area, int slot)
    {
        ++shown;
        BATTLE& b = battles[area][slot];
        b.winner = winner;
        b.undecided = 0;
        // Both sides keep some strength, so the loser still has ships that must retreat.
        combat_block.land_strength[0] = combat_block.land_strength[1] = 1;
    }
};

class NavalBattleStart : public CombatTest {
protected:
    ScriptedSeam seam;
    DecidingWindow window_host;
    RecordingHost host;
    RecordingMapWindow map;

    NavalBattleStart()
    {
        seam.default_answer = ANSWER_YES;
        // The battle is decided as soon as its window is shown, so no combat steps run.
        host.on_battle_window = [this](int area, int slot) { window_host.decide(area, slot); };
        game_context.game_definition.phase_defs[0].type = 5;
        game_state.phase = 0;
        game_state.current_nation = kFrance;
        // The map makes the retreat itself because the defender is a computer player.
        computer_seat(kAustria, PLAYER_TYPE_HARD_AI);
        ainfo[kField].port = PORT_MEDIUM;
        ainfo[kField].battle_pending = 1;
    }

    // Each flag gives that side nothing but transports. The unit numbers stay the same, so a
    // second call sets the same two fleets up again.
    BATTLE& fleets(int type, int french_transports_only, int austrian_transports_only)
    {
        BATTLE& b = battle(type);
        fleet(30, kFrance, 0, {{french_transports_only ? FACTOR_TRANSPORTS : FACTOR_HEAVY_SHIPS, 3}});
        fleet(31, kAustria, 1, {{austrian_transports_only ? FACTOR_TRANSPORTS : FACTOR_HEAVY_SHIPS, 2}});
        return b;
    }

    // The beaten fleet has no way out in this setup, so a retreat shows up as this headline. The
    // nation in it tells which side the map tried to retreat.
    static std::string surrender_of(int nation)
    {
        return std::string("No Retreat Route. ") + nation_name_of(nation) + " Force MUST Surrender.";
    }
};

TEST_F(NavalBattleStart, ASideWithOnlyTransportsLosesThemAndTheHeadlineNamesThatSide)
{
    for (const int loser : {kAustria, kFrance}) {
        fleets(BATTLE_TYPE_NAVAL, loser == kFrance, loser == kAustria);
        // Austria's headline from the first pass must go, because the second pass expects only
        // France to be named and would find the old one.
        clear_headlines();
        // The first pass ends with this mark cleared, so it is set again for the second.
        ainfo[kField].battle_pending = 1;
        start_battle_from_map(map, kField);
        EXPECT_EQ(window_host.shown, 0) << "no battle is fought";
        EXPECT_TRUE(has_headline(std::string(nation_name_of(loser)) + " Loses Transports")) << loser;
        const int other = loser == kFrance ? kAustria : kFrance;
        EXPECT_FALSE(has_headline(std::string(nation_name_of(other)) + " Loses Transports")) << loser;
        EXPECT_EQ(ainfo[kField].battle_pending, 0);
    }
}

// The winner the window gives and whether the defender holds the city of
// its blockaded port; the side the map retreats for the computer (-1 none).
struct CleanUpCase {
    const char* what;
    int type;
    int winner;  ///< 0 the attacker, 1 the defender, -1 none
    bool defender_holds_blockaded_port;
    int retreating;
};

// GoogleTest prints the case through this function. The text may contain spaces because the tests
// themselves are named by number.
void PrintTo(const CleanUpCase& c, std::ostream* os) { *os << c.what; }

class NavalCleanUp : public NavalBattleStart, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(NavalCleanUp, RetreatsTheLoserForTheComputerAndClearsTheBattle)
{
    const CleanUpCase& c = GetParam();
    fleets(c.type, false, false);
    // The case gives the winner as a side, while the battle record needs a nation code.
    window_host.winner = c.winner == 0 ? kFrance : c.winner == 1 ? kAustria : kBattleNoWinner;
    // The exception needs both conditions: the port is blockaded and the defender controls its
    // city.
    if (c.defender_holds_blockaded_port) {
        ainfo[kField].portblockade = 1;
        ainfo[kField].city_controller = kAustria;
    }
    clear_headlines();
    start_battle_from_map(map, kField);
    ASSERT_EQ(window_host.shown, 1) << c.what;
    // Each headline must appear exactly when its side is the retreating one, so a case with -1
    // demands that neither appears.
    EXPECT_EQ(has_headline(surrender_of(kAustria)), c.retreating == 1) << c.what;
    EXPECT_EQ(has_headline(surrender_of(kFrance)), c.retreating == 0) << c.what;
    // The battle is cleared even when nobody has to retreat.
    EXPECT_FALSE(battles[kField][0].in_use()) << c.what;
    EXPECT_EQ(ainfo[kField].battle_pending, 0) << c.what;
}

// The first two rows differ only in who holds the port, so that alone cancels the retreat. Without
// a winner the attacker falls back, just as when the defender wins.
INSTANTIATE_TEST_SUITE_P(
    Winners, NavalCleanUp,
    ::testing::Values(CleanUpCase{"attacker wins: the defender retreats", BATTLE_TYPE_NAVAL, 0, false, 1},
                      CleanUpCase{"attacker wins against the holder of a blockaded port", BATTLE_TYPE_NAVAL, 0, true,
                                  -1},
                      CleanUpCase{"defender wins: the attacker retreats", BATTLE_TYPE_NAVAL, 1, false, 0},
                      CleanUpCase{"no winner: the attacker retreats", BATTLE_TYPE_NAVAL, -1, false, 0}));

TEST_F(NavalBattleStart, ADefendersWinEndsTheMoveTheBattleBrokeIntoAndItsCursor)
{
    fleets(BATTLE_TYPE_NAVAL, false, false);
    window_host.winner = kAustria;
    // The window's last step concludes the battle it decided.
    host.on_battle_window = [this](int area, int slot) {
        // This replaces the fixture's hook, so the battle is already concluded when control
        // returns to start_battle_from_map. Ending the move must not depend on the battle still
        // being open.
        window_host.decide(area, slot);
        conclude_battle(area, slot);
    };
    map_action_mode = MAP_MODE_MOVE;
    // The attacker's fleet 30 is in a formed stack in move mode, which is the state a move is in
    // when a battle interrupts it.
    add_to_move_stack(30);
    start_battle_from_map(map, kField);
    ASSERT_EQ(window_host.shown, 1);
    // All three traces of the move must go: the mode returns to selecting, the stack is dissolved
    // and the cursor is reset exactly once.
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_FALSE(move_stack_formed);
    EXPECT_EQ(map.count("cursor normal"), 1);
}

}  // namespace
}  // namespace ardensk
