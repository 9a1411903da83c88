/*
 * Plays end_player_phase through the turn sequence and checks which nation and phase come next and
 * which hooks run on the way. A test sets the clock with at(), may place battles or change seats,
 * makes the call, and then reads the returned nation, game_state and the lines the hooks left in
 * calls. A second call goes on from the state the first one left unless at() sets the clock anew.
 * Part and phase lines carry a phase type, while game_state.phase and the ai and move file lines
 * carry an index: land movement is type 4 but index 5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/store/store.h"
#include "rules/phases/play_order.h"
#include "rules/phases/player_phase.h"
#include "rules/sequencing_fixture.h"

namespace ardensk {
namespace {

// Human seats, with every hook of the sequencing writing into a call log.
class PlayerPhase : public SequencingTest {
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so the sequencing set-up has to be called by hand.
        // The hooks are assigned after it, so nothing it does can replace them.
        SequencingTest::SetUp();
        PhaseHooks& hooks = phase_hooks();
        // Builds a logger for the hooks that take two numbers, so that ("part end", 0, 2) becomes
        // "part end 0 2". The inner lambda copies this and the name pointer, because it is called
        // long after SetUp has returned; the names are string literals and outlive it.
        const auto two = [this](const char* name) {
            return [this, name](int a, int b) { log(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b)); };
        };
        hooks.player_part_end_work = two("part end");
        hooks.combat_end_work = two("combat end");
        hooks.phase_over_work = [this](int type, bool in_loop) {
            log("phase over " + std::to_string(type) + (in_loop ? " loop" : ""));
        };
        hooks.phase_ending_work = [this](int type) { log("ending " + std::to_string(type)); };
        hooks.new_phase_work = [this](int type) { log("new " + std::to_string(type)); };
        hooks.after_phase_change = [this] { log("changed"); };
        hooks.part_start_work = [this](int nation, int previous, int type) {
            log("part start " + std::to_string(nation) + " " + std::to_string(previous) + " " + std::to_string(type));
        };
        hooks.human_seat_work = two("human");
        hooks.human_after_computer_turns = two("human after computer");
        hooks.before_computer_turn = two("before computer");
        hooks.after_computer_turn = two("after computer");
        // Logs the clock's phase at the moment of the call, which is how a test tells a computer's
        // movement (3) from the combat that follows it (4).
        hooks.ai_play_phase = [this](int nation) {
            log("ai " + std::to_string(nation) + " at " + std::to_string(game_state.phase));
        };
        hooks.autosave_game = [this] { log("autosave"); };
        hooks.autosave_pbem_game = [this] { log("autosave pbem"); };
        // Answers with area 300 when a battle waits and -1 when none does. Asking does not use the
        // entry up, so the battle goes on waiting until the test clears the set.
        hooks.find_next_battle_area = [this](int nation, int index) {
            return battles.count({nation, index}) != 0 ? 300 : -1;
        };
        hooks.set_comm_admin_override = [this](int value) { log("override " + std::to_string(value)); };
        hooks.pbem_end_turn = [this](int phase, int nation, int year, int month) {
            log("move file " + std::to_string(phase) + " " + std::to_string(nation) + " " + std::to_string(year) + " " +
                std::to_string(month));
        };
    }

    // Writes the clock directly, without running any hook. Months count from 0, so month 1 is
    // February, and phase is an index, not a type.
    void at(int year, int month, int phase, int nation)
    {
        set_clock_date(year, month);
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = nation;
    }

    void log(const std::string& line) { calls.push_back(line); }

    std::vector<std::string> calls;
    std::set<std::pair<int, int>> battles;  // (nation, combat phase index) with a battle waiting
};

TEST_F(PlayerPhase, HumanSeatFollowsInTheOrderOfPlay)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(game_state.current_nation, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(game_state.phase, kBuildsIndex);
    // The part start line reads nation, previous nation, type: Britain (1) follows France (0) in
    // builds (2). The whole list is compared, so an extra hook call or a changed order fails too.
    EXPECT_EQ(calls, (std::vector<std::string>{"part end 0 2", "part start 1 0 2", "human 1 2", "autosave",
                                               "autosave pbem"}));
}

TEST_F(PlayerPhase, AChangedOrderIsFollowed)
{
    // Only the order for builds is swapped, which puts Austria second and Britain last. The second
    // call starts from Austria, where Spain would be next, but Spain is out and the turn passes on
    // to Prussia.
    swap_play_order(MAJOR_GREAT_BRITAIN, MAJOR_AUSTRIA, kBuildsIndex);
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_AUSTRIA);
    nation_info[MAJOR_SPAIN].status = NATION_STATUS_OUT;
    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);
}

TEST_F(PlayerPhase, NationWithABattleFightsBeforeTheNextMoves)
{
    // A waiting battle keeps the turn with France and moves the clock from movement to combat.
    // Neither "combat end" nor a new part start may be logged yet, as the nation's turn is not
    // over.
    battles.insert({MAJOR_FRANCE, kLandCombatIndex});
    at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kLandCombatIndex);
    EXPECT_EQ(calls, (std::vector<std::string>{"part end 0 4"}));

    calls.clear();
    // With the battle gone, the next call ends the combat part (type 6) and goes on to Britain.
    // Without the clear, the hook would still report a battle for France.
    battles.clear();
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    // Back on the movement phase for the next nation.
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
    EXPECT_EQ(calls, (std::vector<std::string>{"part end 0 6", "combat end 0 6", "part start 1 0 4", "human 1 4",
                                               "autosave", "autosave pbem"}));
}

TEST_F(PlayerPhase, MovementWithoutBattleEndsTheCombatAtOnce)
{
    at(1805, 1, kNavalMoveIndex, MAJOR_SPAIN);
    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    // Spain's naval movement (3) ends and its combat (5) is closed in the same call. There is no
    // "part end 2 5", since the combat part was never entered.
    EXPECT_EQ(calls[0], "part end 2 3");
    EXPECT_EQ(calls[1], "combat end 2 5");
}

TEST_F(PlayerPhase, LastNationLeavesTheClockOnCombatAndTheSearchGoesOn)
{
    at(1805, 2, kLandMoveIndex, MAJOR_AUSTRIA);  // March: the economic phase follows
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kEconomicIndex);
    // Austria is last in the order, so the phase itself closes. It closes as type 6, not 4,
    // because the clock was already moved on to land combat; the economic phase (7) then opens
    // with France, whose previous nation is Austria (6).
    EXPECT_EQ(calls, (std::vector<std::string>{"part end 6 4", "combat end 6 6", "phase over 6", "ending 6", "new 7",
                                               "changed", "part start 0 6 7", "human 0 7", "autosave",
                                               "autosave pbem"}));

    // In April the month end follows, and May opens with its diplomacy.
    calls.clear();
    at(1805, 3, kLandMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 4);
}

TEST_F(PlayerPhase, LastNationWithABattleFightsAndThenTheNextPhaseBegins)
{
    // The last nation must still get its combat before the phase can close. Once that is over, the
    // search goes on from naval combat to land movement, and the order starts again at France.
    battles.insert({MAJOR_AUSTRIA, kNavalCombatIndex});
    at(1805, 1, kNavalMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_AUSTRIA);
    EXPECT_EQ(game_state.phase, kNavalCombatIndex);
    battles.clear();
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
}

TEST_F(PlayerPhase, ComputerSeatsPlayUntilAHumanSeat)
{
    // Britain and Spain become computer seats and only Spain has a battle, so the single call must
    // play both, fight once and stop at Prussia, the next human.
    for (int major : {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}) player_info[major].type = PLAYER_TYPE_EASY_AI;
    battles.insert({MAJOR_SPAIN, kNavalCombatIndex});
    at(1805, 1, kNavalMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    // Spain's battle is played as a second ai call, at index 4 and outside the before and after
    // pair. The part start hook runs only for Britain, the first nation after France, and the
    // human reached through the loop gets "human after computer" with no autosave.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "part end 0 3", "combat end 0 5", "part start 1 0 3",
                         "before computer 1 3", "ai 1 at 3", "after computer 1 3",
                         "before computer 2 3", "ai 2 at 3", "after computer 2 3", "ai 2 at 4",
                         "human after computer 3 3"}));
    EXPECT_EQ(count_headlines("Great Britain Playing Naval Movement ..."), 1);
    EXPECT_EQ(count_headlines("Spain Playing Naval Movement ..."), 1);
}

TEST_F(PlayerPhase, ComputerLoopMovesPastTheCombatItFought)
{
    // The loop starts at 1 so that France stays human. The other seats all play within one call,
    // and the turn can only stop when it comes round to France again.
    for (int major = 1; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_HARD_AI;
    at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    // The search went on from the land combat record: February's month end,
    // then March's diplomacy, which France opens.
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 2);
    const auto seen = [this](const std::string& line) {
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    };
    // Inside the computer loop the phase over hook gets the movement type (4), while the ending
    // hook gets the combat type (6) on which the clock stands.
    EXPECT_TRUE(seen("phase over 4 loop"));
    EXPECT_TRUE(seen("ending 6"));
    EXPECT_TRUE(seen("new 1"));
    EXPECT_TRUE(seen("changed"));
    EXPECT_EQ(calls.back(), "human after computer 0 1");
    EXPECT_EQ(count_headlines("Austria Playing Land Movement ..."), 1);
}

TEST_F(PlayerPhase, EmailPlayWritesTheMoveFileOfThePlayedPart)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_TURKEY].type = PLAYER_TYPE_EMAIL_HOST;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    end_player_phase();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "move file 2 0 1805 1"), calls.end());
    // Looks at the line directly before the move file: the override must be set to 0 before the
    // file is written, not merely at some point in the call.
    EXPECT_EQ(*(std::find(calls.begin(), calls.end(), "move file 2 0 1805 1") - 1), "override 0");

    // A diplomacy part is written for the local nation.
    calls.clear();
    at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
    end_player_phase();
    // France (0) ended its part, yet the file names nation 4, Turkey, the seat set up above as the
    // email host.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "move file 1 4 1805 1"), calls.end());

    // And before a nation fights its battles.
    calls.clear();
    battles.insert({MAJOR_FRANCE, kLandCombatIndex});
    at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(calls, (std::vector<std::string>{"part end 0 4", "override 0", "move file 5 0 1805 1"}));
}

TEST_F(PlayerPhase, EmailComputerTurnsAnnounceTheirFiles)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_EASY_AI;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_SPAIN);
    EXPECT_EQ(count_headlines("Great Britain Turn File Created!"), 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "move file 2 1 1805 1"), calls.end());
}

TEST_F(PlayerPhase, VictoryWhenAHumanNationsEconomicPartBegins)
{
    // The points exactly equal the number needed, which is enough to win. The victory is found
    // after the turn has passed to Britain but before its part start hook runs.
    nation_info[MAJOR_GREAT_BRITAIN].vp = 40;
    nation_info[MAJOR_GREAT_BRITAIN].vp_needed = 40;
    at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), kVictoryResult);
    EXPECT_EQ(game_state.current_nation, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "part start 1 0 7"), calls.end());

    // Only the economic phase decides victory.
    at(1805, 2, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    nation_info[MAJOR_GREAT_BRITAIN].vp = 39;
    at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
}

TEST_F(PlayerPhase, NoNationLeftToPlayEndsTheCallInsteadOfLooping)
{
    // Putting every nation out from within the part end hook lets the call begin normally and then
    // find nobody to pass the turn to. It must return kNoNationToPlay and leave Austria as the
    // current nation instead of searching forever.
    phase_hooks().player_part_end_work = [](int, int) {
        for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].status = NATION_STATUS_OUT;
    };
    at(1805, 1, kBuildsIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), kNoNationToPlay);
    EXPECT_EQ(game_state.current_nation, MAJOR_AUSTRIA);
}

TEST_F(PlayerPhase, DefinitionWithoutMonthEndEndsTheCall)
{
    // Type -1 takes the month end out of the phase list. From February's last land movement the
    // search needs that record to reach the next month, so it has to give up.
    set_phase(kMonthEndIndex, -1, "", 0, 0);
    at(1805, 1, kLandMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), kNoNationToPlay);
}

}  // namespace
}  // namespace ardensk
