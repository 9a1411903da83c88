#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ai/phase_driver.h"
#include "combat/battle_record.h"
#include "games/comm_admin.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

// Human seats; the host's log shows what the sequencing asked of it.
class PlayerPhase : public SequencingTest {
protected:
    void at(int year, int month, int phase, int nation)
    {
        set_clock_date(year, month);
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = nation;
    }

    const std::vector<std::string>& calls() const { return host.calls; }
};

constexpr int kSeaArea = 100;

TEST_F(PlayerPhase, HumanSeatFollowsInTheOrderOfPlay)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(game_state.current_nation, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(game_state.phase, kBuildsIndex);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Builds.sav"}));
}

TEST_F(PlayerPhase, AChangedOrderIsFollowed)
{
    swap_play_order(MAJOR_GREAT_BRITAIN, MAJOR_AUSTRIA, kBuildsIndex);
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_AUSTRIA);
    nation_info[MAJOR_SPAIN].status = NATION_STATUS_OUT;
    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);
}

TEST_F(PlayerPhase, NationWithABattleFightsBeforeTheNextMoves)
{
    // An interception met on the way: the end of a naval move keeps it (the
    // end of a land move clears the old battles before creating its own).
    add_pending_battle(build, kSeaArea, MAJOR_FRANCE, BATTLE_TYPE_NAVAL);
    at(1805, 1, kNavalMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kNavalCombatIndex);
    EXPECT_TRUE(saves().empty());  // no autosave before the battles are fought

    clear_area_battles(kSeaArea);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    // Back on the movement phase for the next nation.
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Naval Movement.sav"}));
}

TEST_F(PlayerPhase, MovementWithoutBattleEndsTheCombatAtOnce)
{
    at(1805, 1, kNavalMoveIndex, MAJOR_SPAIN);
    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
}

TEST_F(PlayerPhase, LastNationLeavesTheClockOnCombatAndTheSearchGoesOn)
{
    at(1805, 2, kLandMoveIndex, MAJOR_AUSTRIA);  // March: the economic phase follows
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kEconomicIndex);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Economic.sav"}));

    // In April the month end follows, with the map's turn controls, and May
    // opens with its diplomacy.
    forget_walk();
    at(1805, 3, kLandMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 4);
    EXPECT_EQ(calls(), (std::vector<std::string>{"controls 4"}));
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Diplomacy.sav"}));
}

TEST_F(PlayerPhase, LastNationWithABattleFightsAndThenTheNextPhaseBegins)
{
    add_pending_battle(build, kSeaArea, MAJOR_AUSTRIA, BATTLE_TYPE_NAVAL);
    at(1805, 1, kNavalMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_AUSTRIA);
    EXPECT_EQ(game_state.phase, kNavalCombatIndex);
    clear_area_battles(kSeaArea);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
}

TEST_F(PlayerPhase, ComputerSeatsPlayUntilAHumanSeat)
{
    for (int major : {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}) player_info[major].type = PLAYER_TYPE_EASY_AI;
    add_pending_battle(build, kSeaArea, MAJOR_SPAIN, BATTLE_TYPE_NAVAL);
    at(1805, 1, kNavalMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_PRUSSIA);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    // Spain fights its battle in the naval combat; the game the computer
    // moved on is autosaved for the human who takes over.
    EXPECT_EQ(computer.lines(), (std::vector<std::string>{"ai 1 at 3", "ai 2 at 3", "ai 2 at 4"}));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Naval Movement.sav"}));
    EXPECT_EQ(count_headlines("Great Britain Playing Naval Movement ..."), 1);
    EXPECT_EQ(count_headlines("Spain Playing Naval Movement ..."), 1);
}

TEST_F(PlayerPhase, ComputerLoopMovesPastTheCombatItFought)
{
    for (int major = 1; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_HARD_AI;
    at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    // The search went on from the land combat record: February's month end,
    // then March's diplomacy, which France opens.
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 2);
    EXPECT_EQ(computer.lines(), (std::vector<std::string>{"ai 1 at 5", "ai 2 at 5", "ai 3 at 5", "ai 4 at 5",
                                                          "ai 5 at 5", "ai 6 at 5"}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"controls 2"}));
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Diplomacy.sav"}));
    EXPECT_EQ(count_headlines("Austria Playing Land Movement ..."), 1);
}

// No map window saves a game that only the computer plays: the walk itself
// saves it as each phase begins.
TEST_F(PlayerPhase, AGameThatOnlyTheComputerPlaysIsSavedAsEachPhaseBegins)
{
    for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_EASY_AI;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    const int first_turn = game_state.turn;
    // Once the next month has begun the seats go to people, and the walk ends.
    computer.on_turn = [first_turn](const ComputerTurn& turn) {
        if (turn.turn == first_turn) return;
        for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_HUMAN;
    };
    EXPECT_EQ(run_ai_players(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Diplomacy.sav", "AutoSave Game Land Movement.sav",
                                                 "AutoSave Game Naval Movement.sav"}));
}

TEST_F(PlayerPhase, EmailPlayWritesTheMoveFileOfThePlayedPart)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_TURKEY].type = PLAYER_TYPE_EMAIL_HOST;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    comm_admin_override = 7;
    end_player_phase();
    // The override marker is 0 for every move file.
    EXPECT_EQ(turn_files(), (std::vector<std::string>{turn_file(2, 0, 1805, 1, 0)}));

    // A diplomacy part is written for the local nation.
    forget_walk();
    comm_admin_override = 7;
    at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
    end_player_phase();
    EXPECT_EQ(turn_files(), (std::vector<std::string>{turn_file(1, 4, 1805, 1, 0)}));

    // And before a nation fights its battles.
    forget_walk();
    add_pending_battle(build, kSeaArea, MAJOR_FRANCE, BATTLE_TYPE_NAVAL);
    at(1805, 1, kNavalMoveIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(turn_files(), (std::vector<std::string>{turn_file(3, 0, 1805, 1, 0)}));
    EXPECT_TRUE(saves().empty());
}

TEST_F(PlayerPhase, EmailComputerTurnsAnnounceTheirFiles)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_EASY_AI;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_SPAIN);
    EXPECT_EQ(count_headlines("Great Britain Turn File Created!"), 1);
    // France's own part first, then the computer's.
    EXPECT_EQ(turn_files(), (std::vector<std::string>{turn_file(2, 0, 1805, 1, 0), turn_file(2, 1, 1805, 1, 0)}));
}

TEST_F(PlayerPhase, VictoryWhenAHumanNationsEconomicPartBegins)
{
    nation_info[MAJOR_GREAT_BRITAIN].vp = 40;
    nation_info[MAJOR_GREAT_BRITAIN].vp_needed = 40;
    at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), kVictoryResult);
    EXPECT_EQ(game_state.current_nation, MAJOR_GREAT_BRITAIN);
    EXPECT_TRUE(saves().empty());  // the winner's seat is not saved

    // Only the economic phase decides victory.
    at(1805, 2, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    nation_info[MAJOR_GREAT_BRITAIN].vp = 39;
    at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
}

TEST_F(PlayerPhase, NoNationLeftToPlayEndsTheCallInsteadOfLooping)
{
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].status = NATION_STATUS_OUT;
    at(1805, 1, kBuildsIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), kNoNationToPlay);
    EXPECT_EQ(game_state.current_nation, MAJOR_AUSTRIA);
}

// Great Britain shares France's place in every order of play, so its turn
// never comes: the computer plays a year and gives up instead of looping.
TEST_F(PlayerPhase, AHumanSeatThatNeverGetsATurnEndsTheComputerLoop)
{
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (major != MAJOR_GREAT_BRITAIN) player_info[major].type = PLAYER_TYPE_EASY_AI;
    for (auto& group : nation_info[MAJOR_GREAT_BRITAIN].play_order) group[1] = 0;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    const int first_turn = game_state.turn;
    EXPECT_EQ(end_player_phase(), kNoNationToPlay);
    EXPECT_EQ(game_state.turn - first_turn, 12);
}

TEST_F(PlayerPhase, DefinitionWithoutMonthEndEndsTheCall)
{
    set_phase(kMonthEndIndex, -1, "", 0, 0);
    at(1805, 1, kLandMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), kNoNationToPlay);
}

}  // namespace
}  // namespace ardensk
