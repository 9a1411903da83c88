// The computer player's phase driver on the usual phase layout: what each
// phase type shows and logs, the phases it refuses, and the loop that lets
// the computer seats play until a human one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ai/phase_driver.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "support/sequencing_fixture.h"
#include "support/table_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

class AiPhaseDriver : public SequencingTest {
protected:
    // The diplomacy phase looks up the majors' traditional allies and
    // enemies: a table of no friendships at all; the economic phase buys
    // by the unit costs.
    AiPhaseDriver()
    {
        major_alliances_table(0, {});
        unit_cost_table_at(1, 1);
    }

    // Writes the phase and the nation straight into the game state without passing through the
    // turn order. AI_PLAY_PHASE is also given its nation as an argument, while run_ai_players and
    // run_ai_turns start from the current nation set here.
    void at_phase(int phase, int nation)
    {
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = nation;
    }

    // A corps of the nation on the map, without which its land moves end
    // before they begin ("No Corps On Map").
    void corps_on_map(int unit, int nation, int area)
    {
        // Class 41 stays clear of class 40, which the depot test adds beside it.
        constexpr int kCorpsClass = 41;
        build.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, nation);
        build.land_area(area, "Home", nation, 20);
        build.unit(unit, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
    }
};

TEST_F(AiPhaseDriver, EachPhaseTypeShowsAndLogsItsText)
{
    const struct {
        int phase;
        const char* text;
    } cases[] = {
        {kSetupIndex, "Spain Playing Setup..."},
        {kDiplomacyIndex, "Spain Playing Diplomacy..."},
        {kBuildsIndex, "Spain Placing Builds..."},
        {kNavalMoveIndex, "Spain Playing Naval Moves..."},
        {kNavalCombatIndex, "Spain Playing Naval Combat..."},
        {kLandMoveIndex, "Spain Playing Land Moves..."},
        {kLandCombatIndex, "Spain Playing Land Combat..."},
        {kEconomicIndex, "Spain Playing Economic..."},
    };
    for (const auto& c : cases) {
        // The log and the list of turns keep growing from call to call, so both are emptied on
        // each pass; otherwise the checks for one turn and for the first line would fail from the
        // second phase on.
        clear_debug_log();
        at_phase(c.phase, MAJOR_SPAIN);
        computer.turns.clear();
        AI_PLAY_PHASE(MAJOR_SPAIN);
        // This has to be an ASSERT, since the next line reads turns[0].
        ASSERT_EQ(computer.turns.size(), 1u) << c.text;
        EXPECT_EQ(computer.turns[0].phase, c.phase);
        // The status text comes first.
        const std::vector<std::string>& lines = debug_log_lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.text);
        // The place of the further line depends on the type: setup has its heading at index 1, the
        // combat phases name the nation at index 2 and the move phases have their heading at index
        // 3. The length is asserted before each of these is read.
        if (c.phase == kSetupIndex) {
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[1], "[AI SETUP]" + std::string(50, '*'));
        } else if (c.phase == kLandMoveIndex || c.phase == kNavalMoveIndex) {
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(lines[3], c.phase == kLandMoveIndex ? "[AI LAND MOVE]" : "[AI NAVAL MOVE]");
        } else if (c.phase == kNavalCombatIndex || c.phase == kLandCombatIndex) {
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(lines[2], "Nation = Spain");
        } else if (c.phase != kDiplomacyIndex && c.phase != kBuildsIndex && c.phase != kEconomicIndex) {
            EXPECT_EQ(lines.size(), 1u) << c.text;
        }
        EXPECT_EQ(status_line().text, "") << "the status line is cleared after the phase";
    }
    // Checked once after the loop, so none of the eight phases may have been refused.
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(AiPhaseDriver, TurkeysLandMovesBeginWithItsFeudalCheck)
{
    // All six characters are 1, so the test does not depend on which of them the feudal check
    // reads.
    std::strcpy(nation_info[MAJOR_TURKEY].special_rules, "111111");
    corps_on_map(100, MAJOR_TURKEY, 500);
    at_phase(kLandMoveIndex, MAJOR_TURKEY);
    AI_PLAY_PHASE(MAJOR_TURKEY);
    const std::vector<std::string>& lines = debug_log_lines();
    // The line is looked for anywhere in the log, because the status text at least comes before
    // it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Turkey Playing Land Move Feudal Check..."), lines.end());
}

// Two depots of one nation in the same area are one too many. The review sends the first, unit
// 101, to the force pool and logs its name without the "Sp" in front.
TEST_F(AiPhaseDriver, ANationsLandMovesReviewItsDepots)
{
    constexpr int kDepotClass = 40;
    constexpr int kMadrid = 300;
    build.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, MAJOR_SPAIN);
    build.land_area(kMadrid, "Madrid", MAJOR_SPAIN, 20);
    build.unit(101, "Sp 1 Depot", MAJOR_SPAIN, kDepotClass, kMadrid, AREALOC_FIELD_FIRST);
    build.unit(102, "Sp 2 Depot", MAJOR_SPAIN, kDepotClass, kMadrid, AREALOC_FIELD_FIRST);
    // The corps stands in 301, away from the depots, and is there so that the land moves run at
    // all.
    corps_on_map(100, MAJOR_SPAIN, 301);
    at_phase(kLandMoveIndex, MAJOR_SPAIN);
    AI_PLAY_PHASE(MAJOR_SPAIN);
    const std::vector<std::string>& lines = debug_log_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<DELDEPOT> 1 Depot REDUNDANT"), lines.end());
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
}

TEST_F(AiPhaseDriver, TheLoadingPictureStandsWithTheStatusTextWhileTheNationPlays)
{
    at_phase(kBuildsIndex, MAJOR_PRUSSIA);
    AI_PLAY_PHASE(MAJOR_PRUSSIA);
    // This second call is refused, so the list must still hold only the picture of the first call
    // and its end.
    at_phase(kMonthEndIndex, MAJOR_PRUSSIA);
    AI_PLAY_PHASE(MAJOR_PRUSSIA);
    EXPECT_EQ(host.computer_phase_pictures,
              (std::vector<std::string>{"picture Prussia Placing Builds...", "picture ended"}))
        << "a refused phase shows no picture";
}

TEST_F(AiPhaseDriver, TheSecondDiplomacyTypeIsPlayedAsDiplomacy)
{
    // The driver must go by the type of a phase and not by its index: this puts another diplomacy
    // type at kUnusedIndex, and it has to be played under the plain diplomacy text.
    set_phase(kUnusedIndex, 9, "Diplomacy Again", 1, PHASE_DIPLOMACY_MULTI_DOW);
    at_phase(kUnusedIndex, MAJOR_TURKEY);
    AI_PLAY_PHASE(MAJOR_TURKEY);
    ASSERT_GE(debug_log_lines().size(), 4u);
    EXPECT_EQ(debug_log_lines()[0], "Turkey Playing Diplomacy...");
    EXPECT_EQ(debug_log_lines()[3], "[AI DIPLOMACY]");
    EXPECT_TRUE(seam.messages.empty());
}

// A refused phase leaves one message with a beep and nothing else: no turn, no log line and no
// status text.
TEST_F(AiPhaseDriver, TheMonthEndIsRefusedAndNothingIsPlayed)
{
    at_phase(kMonthEndIndex, MAJOR_RUSSIA);
    AI_PLAY_PHASE(MAJOR_RUSSIA);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, kInvalidAiPhaseText);
    EXPECT_TRUE(seam.messages[0].beep);
    EXPECT_TRUE(computer.turns.empty());
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(status_line().text, "");
}

// Two headlines before the call give a mark of 2. A mark taken at the end would also count
// whatever the phase itself had added.
TEST_F(AiPhaseDriver, TheLogMarkIsTheHeadlineCountAsThePhaseBegins)
{
    add_headline("one");
    add_headline("two");
    at_phase(kBuildsIndex, MAJOR_AUSTRIA);
    AI_PLAY_PHASE(MAJOR_AUSTRIA);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].log_mark, 2);
}

// One number lies below the table and one beyond it. Unlike the month end, such a nation is passed
// over without a message.
TEST_F(AiPhaseDriver, ANationOutsideTheTableIsNotPlayed)
{
    at_phase(kBuildsIndex, MAJOR_FRANCE);
    for (int nation : {-1, 100}) AI_PLAY_PHASE(nation);
    EXPECT_TRUE(computer.turns.empty());
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_TRUE(seam.messages.empty());
}

// The seats are human unless a test changes their type, so Spain is handed back at once as the
// nation to move.
TEST_F(AiPhaseDriver, RunAiPlayersDoesNothingWhileAHumanIsToMove)
{
    at_phase(kBuildsIndex, MAJOR_SPAIN);
    EXPECT_EQ(run_ai_players(), MAJOR_SPAIN);
    EXPECT_TRUE(computer.turns.empty());
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_TRUE(host.calls.empty());
}

// France and Great Britain are seats 0 and 1, and Spain, seat 2, is human. The loop plays the
// first two, moves the current nation on and returns the seat it stops at.
TEST_F(AiPhaseDriver, RunAiPlayersPlaysTheComputerSeatsUntilAHumanOne)
{
    for (int major : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN}) player_info[major].type = PLAYER_TYPE_HARD_AI;
    at_phase(kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(run_ai_players(), MAJOR_SPAIN);
    EXPECT_EQ(game_state.current_nation, MAJOR_SPAIN);
    // An entry gives the nation and then the phase index, so "ai 1 at 2" is Great Britain in the
    // builds phase.
    EXPECT_EQ(computer.lines(), (std::vector<std::string>{"ai 0 at 2", "ai 1 at 2"}));
    // This headline is a different text from the driver's status "Placing Builds...": it says
    // "Playing" and has a space before the dots.
    EXPECT_EQ(count_headlines("France Playing Builds ..."), 1);
    EXPECT_EQ(count_headlines("Great Britain Playing Builds ..."), 1);
}

TEST_F(AiPhaseDriver, EmailPlayWritesOneTurnFilePerComputerNation)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    for (int major : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN}) player_info[major].type = PLAYER_TYPE_EASY_AI;
    // The expected turn files are built from the phase, the nation, the year and the month, so the
    // date has to be fixed first.
    set_clock_date(1805, 1);
    at_phase(kBuildsIndex, MAJOR_FRANCE);
    run_ai_players();
    EXPECT_EQ(turn_files(), (std::vector<std::string>{turn_file(2, 0, 1805, 1, 0), turn_file(2, 1, 1805, 1, 0)}));
    EXPECT_EQ(count_headlines("France Turn File Created!"), 1);
    EXPECT_EQ(count_headlines("Great Britain Turn File Created!"), 1);
}

// Unlike run_ai_players, run_ai_turns leaves the current nation behind before it looks at a seat.
// Play therefore begins at seat 1, goes on through Spain and stops at Prussia, which is human.
TEST_F(AiPhaseDriver, RunAiTurnsMovesOnFromTheCurrentNationAndWritesOneTurnFilePerComputerNation)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_HOST;
    for (int major : {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}) player_info[major].type = PLAYER_TYPE_EASY_AI;
    set_clock_date(1805, 1);
    at_phase(kBuildsIndex, MAJOR_FRANCE);

    EXPECT_EQ(run_ai_turns(), MAJOR_PRUSSIA);
    EXPECT_EQ(game_state.current_nation, MAJOR_PRUSSIA);
    // France's part was ended by its caller: only the computer's files.
    EXPECT_EQ(computer.lines(), (std::vector<std::string>{"ai 1 at 2", "ai 2 at 2"}));
    EXPECT_EQ(turn_files(), (std::vector<std::string>{turn_file(2, 1, 1805, 1, 0), turn_file(2, 2, 1805, 1, 0)}));
    EXPECT_EQ(count_headlines("Great Britain Turn File Created!"), 1);
    EXPECT_EQ(count_headlines("Spain Turn File Created!"), 1);
}

// No seat is a computer's here, so the step from France to Great Britain is all that happens.
TEST_F(AiPhaseDriver, RunAiTurnsHandsAHumanNextSeatItsPartAtOnce)
{
    at_phase(kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(run_ai_turns(), MAJOR_GREAT_BRITAIN);
    EXPECT_TRUE(computer.turns.empty());
    EXPECT_TRUE(turn_files().empty());
}

// The marks of one nation must be gone before the next one plays. Otherwise Spain's file would
// carry Great Britain's change as well.
TEST_F(AiPhaseDriver, EachComputerTurnFileCarriesOnlyTheChangesOfItsOwnNation)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_HOST;
    for (int major : {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}) player_info[major].type = PLAYER_TYPE_EASY_AI;
    // Each computer nation changes its own record, as its moves would.
    std::vector<int> marked_before;
    // The hook runs with each computer turn. It counts the marks left from before and only then
    // adds its own; counted afterwards, the result could not be 0.
    computer.on_turn = [&](const ComputerTurn& turn) {
        marked_before.push_back(count_changed_nations());
        mark_nation_changed(turn.nation);
    };
    at_phase(kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(run_ai_turns(), MAJOR_PRUSSIA);
    EXPECT_EQ(turn_files().size(), 2u);
    // The second 0 is the telling one: had Great Britain's mark stayed, Spain would have started
    // with 1.
    EXPECT_EQ(marked_before, (std::vector<int>{0, 0})) << "Great Britain's change went with its own file";
    EXPECT_EQ(count_changed_nations(), 0) << "nothing is left marked once the files are written";
}

// Seats that the host plays (computer seats) are left to it on a client,
// by e-mail and over the network: the client waits for their turn files.
class AiPhaseDriverOnAClient : public AiPhaseDriver, public ::testing::WithParamInterface<int> {};

// Both ways in are tried. run_ai_turns steps from France to Great Britain and stops there although
// the seat is a computer's, and run_ai_players, started on that seat, must stay on it too.
TEST_P(AiPhaseDriverOnAClient, AClientLeavesTheComputerSeatsToTheHost)
{
    game_state.play_mode = static_cast<std::int8_t>(GetParam());
    player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_EASY_AI;
    at_phase(kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(run_ai_turns(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(game_state.current_nation, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(run_ai_players(), MAJOR_GREAT_BRITAIN);
    EXPECT_TRUE(computer.turns.empty());
    EXPECT_TRUE(turn_files().empty()) << "the host writes Great Britain's file";
}

// No name generator is given, so GoogleTest numbers the cases: 0 is e-mail and 1 the network.
INSTANTIATE_TEST_SUITE_P(ClientModes, AiPhaseDriverOnAClient,
                         ::testing::Values(PLAY_MODE_PBEM_CLIENT, PLAY_MODE_IP_CLIENT));

}  // namespace
}  // namespace ardensk
