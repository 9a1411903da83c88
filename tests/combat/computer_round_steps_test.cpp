// What the computer does for its sides after the dice of a round in the
// battle window, on the battle at Ulm (France attacking Austria): the guard
// committed on its morale, the reinforcement rolls of its moving nation,
// and its pursuit at once of a trivial combat it won.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/combat_step_parts.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

class ComputerRoundSteps : public TheatreTest {
protected:
    ComputerRoundSteps()
    {
        corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_OPPOSING, {.guard = 2, .infantry = 8, .cavalry = 10});
        corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_FIRST, {.guard = 2, .infantry = 10});
        battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
        computer_seat(MAJOR_FRANCE, PLAYER_TYPE_HARD_AI);
        game_state.current_nation = MAJOR_FRANCE;
        combat_block.land_strength[0] = combat_block.land_strength[1] = 10;
        clear_debug_log();
    }

    BATTLE& b() { return battles[kUlm][0]; }

    static bool in_battle_log(const std::string& line)
    {
        return std::any_of(std::begin(combat_block.battle_log), std::end(combat_block.battle_log),
                           [&](const auto& entry) { return line == entry; });
    }
};

// The side's morale against the other's, and whether the computer commits.
struct GuardCase {
    float own;
    float enemy;
    bool commits;
};

void PrintTo(const GuardCase& c, std::ostream* os) { print_fields(os, "own", c.own, "enemy", c.enemy); }

class ComputerGuard : public ComputerRoundSteps, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(ComputerGuard, IsCommittedWhenItsSideIsCloseToBreakingAndTheEnemyHolds)
{
    b().morale[0] = GetParam().own;
    b().morale[1] = GetParam().enemy;
    computer_round_steps(b(), kUlm, 0);
    EXPECT_EQ(combat_block.guard_commitment[0], GetParam().commits ? 1 : 0);
    EXPECT_EQ(in_battle_log("France Commits The Guard!"), GetParam().commits);
    EXPECT_EQ(combat_block.guard_commitment[1], 0) << "the human side commits by its own buttons";
}

INSTANTIATE_TEST_SUITE_P(Morale, ComputerGuard,
                         ::testing::Values(GuardCase{0.5f, 1.01f, true}, GuardCase{0.5f, 1.0f, false},
                                           GuardCase{0.6f, 1.01f, true}, GuardCase{0.7f, 3.0f, false}));

TEST_F(ComputerRoundSteps, AGuardThePlayerCommittedIsToldAgainEveryRound)
{
    combat_block.guard_commitment[1] = 2;
    computer_round_steps(b(), kUlm, 0);
    EXPECT_TRUE(in_battle_log("Austria Commits The Guard!"));
}

// When the computer's moving nation calls for reinforcements.
struct CallCase {
    const char* name;
    int round;      ///< BATTLE.round after the dice
    int attacker;   ///< the attacker's land strength (the defender's is 10)
    int moving;     ///< the nation whose part of the phase it is
    bool rolls;
};

void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class ReinforcementCalls : public ComputerRoundSteps, public ::testing::WithParamInterface<CallCase> {};

TEST_P(ReinforcementCalls, ComeInTheSecondAndThirdRoundsOfTheMovingNationUnlessFourTimesAsStrong)
{
    COUNTER& u = corps(5, MAJOR_FRANCE, kDanube, AREALOC_FIELD_FIRST, {.infantry = 4});
    u.strategic_rating = 6;
    u.movement = 4;
    b().round = GetParam().round;
    combat_block.land_strength[0] = GetParam().attacker;
    game_state.current_nation = GetParam().moving;
    computer_round_steps(b(), kUlm, 0);
    const std::vector<std::string>& log = debug_log_lines();
    const bool rolled = std::find(log.begin(), log.end(), "AI Rolling For Reinforcements") != log.end();
    EXPECT_EQ(rolled, GetParam().rolls);
    EXPECT_EQ(unit_info[5].area == kUlm, GetParam().rolls);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ReinforcementCalls,
    ::testing::Values(CallCase{"SecondRound", 2, 10, MAJOR_FRANCE, true},
                      CallCase{"ThirdRound", 3, 10, MAJOR_FRANCE, true},
                      CallCase{"FirstRound", 1, 10, MAJOR_FRANCE, false},
                      CallCase{"NearlyFourTimes", 2, 39, MAJOR_FRANCE, true},
                      CallCase{"FourTimes", 2, 40, MAJOR_FRANCE, false},
                      CallCase{"NotItsPart", 2, 10, MAJOR_AUSTRIA, false}));

// A trivial combat decided for the winner: the computer pursues at once.
class TrivialPursuit : public ComputerRoundSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(TrivialPursuit, AComputerWinnerPursuesAtOnceAndOnlyOnce)
{
    pursuit_tables();
    if (!GetParam()) player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HUMAN;
    b().type = BATTLE_TYPE_TRIVIAL;
    b().undecided = 0;
    b().winner = MAJOR_FRANCE;
    b().round = 3;
    b().morale[0] = 3.0f;
    battle_dice.pursuit_die[0] = 3;
    computer_round_steps(b(), kUlm, 0);
    // Class 1 in the third round, 20 % of 10 cavalry.
    const std::string text = "France Pursuit: Class:1  Die:3 Mod:0 Net:3 Perc Loss:20 \nCav:2/Inf:6/Mil:12";
    EXPECT_EQ(seam.count_messages(text), GetParam() ? 1 : 0);
    EXPECT_EQ(pursued_in_round(b(), 0), GetParam()) << "no second pursuit after it";
}

INSTANTIATE_TEST_SUITE_P(Winners, TrivialPursuit, ::testing::Bool());

}  // namespace

}  // namespace ardensk
