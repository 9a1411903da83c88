// Starting a new game on the demo data: the players screen's model with
// France and Great Britain human and the other majors played by the
// computer, then the start itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "games/comm_file_apply.h"
#include "games/player_record.h"
#include "games/players_screen_view.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "turns/new_game_start.h"
#include "ui_support.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Checks the start of a new game through the global store and the headline log it leaves behind.
// The fixture prepares a demo folder, its game definition and the database list, stage_hot_seat
// fills the players screen's model, and local_start then loads the scenario through a callback and
// starts the game. Tests that need special data pass their own callback, which loads the scenario
// first and then changes the store, so the start works on the changed values. Staging has to come
// before the start, because the seats decide whether the start is accepted and which nations the
// computer plays.
constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kMajors = 7;

// Compares raw memory, so padding and reserved fields count as well as named values. It suits
// tables that hold their data inline; a pointer inside one would be compared by address and not by
// what it points to.
template <class Table>
bool same_bytes(const Table& a, const Table& b)
{
    // Taking the tables by reference keeps an array's full type, so sizeof covers all its elements
    // and not just a pointer.
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(Table)) == 0;
}

class NewGameStart : public ContextTest {
protected:
    // Google Test's ASSERT macros cannot be used in a constructor, so the lookup is checked with
    // EXPECT and the lines after it run even when it fails.
    NewGameStart()
    {
        test::copy_demo_game_folder(folder.path());
        char name[kGdfNameSize] = {};
        EXPECT_TRUE(find_gdf_file(name, sizeof name));
        load_gdf(name, 1);
        list_game_databases();
    }

    // The players screen opened on the first scenario, France and Great
    // Britain human, the other majors the computer's at the easy level.
    void stage_hot_seat()
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_GT(fill_scenario_list(), 0);
        ASSERT_EQ(init_player_grid(0), "");
        for (int seat = 0; seat < kMajors; ++seat) {
            // Rows count from 1 and seats from 0, so seat 0 is row 1 and seat 6 is row 7. The
            // selected row is the one whose type the next call sets, so the two calls must stay in
            // this order.
            select_player_row(seat + 1);
            set_seat_type(seat == kFrance || seat == kBritain ? "Human" : "Easy AI");
        }
    }

    StartOutcome start()
    {
        // Seeding directly before the start gives each call the same dice, which the test that
        // starts twice depends on.
        seed_dice(1805);
        return local_start(0, load_scenario_headless);
    }

    // Members are destroyed in reverse order, so the folder outlives the seam.
    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(NewGameStart, TheDemoScenarioIsListedWithItsMajorsAsSeats)
{
    stage_hot_seat();
    ASSERT_FALSE(scenario_items.empty());
    EXPECT_EQ(scenario_items.front().name, "1805 Classic");
    // The lookup gives the list item's entry for a known name and -1 for an unknown one.
    EXPECT_EQ(find_scenario_by_name("1805 Classic"), scenario_items.front().entry);
    EXPECT_EQ(find_scenario_by_name("No Such Scenario"), -1);
    const std::vector<PlayerGridRow> rows = player_grid_rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kMajors));
    // Column 0 holds the player's name, numbered from 1, column 1 the nation and column 3 the seat
    // type.
    EXPECT_EQ(rows[0][0], "Player 1");
    EXPECT_EQ(rows[0][1], "France");
    EXPECT_EQ(rows[1][3], "Human");
    EXPECT_EQ(rows[2][3], "Easy AI");
}

TEST_F(NewGameStart, AHotSeatStartWaitsForTheFirstHumanNation)
{
    stage_hot_seat();
    const StartOutcome outcome = start();
    // A refused start gives its reason in message or in status, so both are printed on failure.
    ASSERT_TRUE(outcome.started) << outcome.message << outcome.status;
    EXPECT_EQ(game_state.in_progress, 1);
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
    EXPECT_EQ(game_state.turn, 1);
    EXPECT_EQ(game_state.year, 1805);
    EXPECT_EQ(player_info[kFrance].type, PLAYER_TYPE_HUMAN);
    EXPECT_EQ(player_info[kBritain].type, PLAYER_TYPE_HUMAN);
    for (int seat = 2; seat < kMajors; ++seat) EXPECT_EQ(is_computer_player(seat), 1) << seat;
    // Index 7 is the first nation after the seven majors, 0 to 6.
    EXPECT_EQ(nation_info[7].kind, 0);
    // Turkey, Russia, Austria, Prussia and Spain come first in the demo's
    // order of play: the computer plays their setup parts, and the game
    // waits for Great Britain, the first human nation.
    EXPECT_EQ(game_state.current_nation, kBritain);
    EXPECT_EQ(current_phase_type(), PHASE_SETUP);
    const std::vector<std::string>& lines = headline_log().headlines;
    for (const char* computer : {"Turkey", "Russia", "Austria", "Prussia", "Spain"}) {
        const std::string line = std::string("1805, Jan ") + computer + " Playing Setup ...";
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // The search is for part of a line, so a computer turn of either human nation is caught in
    // whichever phase it was logged.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("France Playing"), std::string::npos) << line;
        EXPECT_EQ(line.find("Great Britain Playing"), std::string::npos) << line;
    }
}

TEST_F(NewGameStart, ALocalStartLogsTheBidsHeadlinesAndDropsHeldNations)
{
    stage_hot_seat();
    // Queued without a date; the start logs it with the game's date in front, as "1805, Jan Great
    // Britain Wins The Bid".
    queue_headline("Great Britain Wins The Bid");
    // The held copy differs from Britain's own record in its name, so the name shows afterwards
    // which of the two is in the store.
    NATION held = nation_info[kBritain];
    set_text(held.name, "Held Britain");
    hold_incoming_nation(held);
    ASSERT_TRUE(start().started);
    const std::vector<std::string>& lines = headline_log().headlines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1805, Jan Great Britain Wins The Bid"), lines.end());
    EXPECT_EQ(pending_headlines[0][0], '\0') << "the queue is emptied";
    EXPECT_STREQ(nation_info[kBritain].name, "Great Britain") << "a held record is not taken into a local game";
    // An id of -1 marks an empty slot.
    for (const NATION& slot : held_nations) EXPECT_EQ(slot.id, -1);
}

TEST_F(NewGameStart, WarsChosenOnThePlayersScreenExistFromTheStart)
{
    constexpr int kPrussia = 3;
    stage_hot_seat();
    // Only Prussia's entry against France is set, yet the start must write the war into both
    // nations' relations.
    start_war_table[kPrussia][kFrance] = 1;
    ASSERT_TRUE(start().started);
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_WAR);
    EXPECT_EQ(nation_info[kPrussia].relation[kFrance], RELATION_WAR);
    const std::vector<std::string>& lines = headline_log().headlines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1805, Jan War Exists Between Prussia And France"), lines.end());
}

TEST_F(NewGameStart, ComputerNationsThatActFirstPlayUntilTheFirstHuman)
{
    stage_hot_seat();
    // Seat 0 becomes a computer seat, which leaves Great Britain as the only human.
    select_player_row(kFrance + 1);
    set_seat_type("Easy AI");
    // Here each major takes the place of its number in the setup order, so
    // that computer France acts first.
    const auto ordered_load = [](int slot) {
        const int loaded = load_scenario_headless(slot);
        // The order is changed after the load, since the load would otherwise bring back the
        // scenario's own order. France gets place 0 and Britain place 1, so the computer plays
        // France's setup and the game stops at Britain.
        for (int nation = 0; nation < kMajors; ++nation) nation_info[nation].play_order[PHASE_GROUP_SETUP][1] = nation;
        return loaded;
    };
    // start() always uses the plain loader, so a test with its own loader seeds the dice and calls
    // local_start itself.
    seed_dice(1805);
    ASSERT_TRUE(local_start(0, ordered_load).started);
    EXPECT_EQ(game_state.current_nation, kBritain);
    EXPECT_EQ(current_phase_type(), PHASE_SETUP);
    const std::vector<std::string>& lines = headline_log().headlines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1805, Jan France Playing Setup ..."), lines.end());
    for (const std::string& line : lines) EXPECT_EQ(line.find("Great Britain Playing"), std::string::npos) << line;
}

TEST_F(NewGameStart, StartingTwiceFromTheSameScenarioGivesTheSameState)
{
    stage_hot_seat();
    ASSERT_TRUE(start().started);
    // The store is far too large for the stack.
    const auto kept = std::make_unique<GameStore>(game_context.store);
    // The unqualified table names below mean the live store, which the second start overwrites;
    // first means the copy made before it.
    const GameStore& first = *kept;
    const std::vector<std::string> first_headlines = headline_log().headlines;
    // The second start begins with the first game's data still in the store, so anything it fails
    // to reset shows up as a difference.
    stage_hot_seat();
    ASSERT_TRUE(start().started);
    EXPECT_TRUE(same_bytes(first.nation_info, nation_info));
    EXPECT_TRUE(same_bytes(first.unit_info, unit_info));
    EXPECT_TRUE(same_bytes(first.ainfo, ainfo));
    EXPECT_TRUE(same_bytes(first.player_info, player_info));
    EXPECT_TRUE(same_bytes(first.ai_nation, ai_nation));
    EXPECT_TRUE(same_bytes(first.game_state, game_state));
    EXPECT_TRUE(same_bytes(first.map_settings, map_settings));
    // If the second start added to the old log instead of beginning a new one, this list would be
    // longer than the first.
    EXPECT_EQ(first_headlines, headline_log().headlines);
}

// A table of computer seats is refused in every build; a table that suits a
// game by e-mail is sent to the e-mail buttons, except in a developer's
// build, which starts it here to try e-mail seats on one machine.
TEST_F(NewGameStart, RefusedStartsLeaveNoGameRunning)
{
    stage_hot_seat();
    // All seven seats are changed, the two human ones included, so nobody is left to play.
    for (int seat = 0; seat < kMajors; ++seat) {
        select_player_row(seat + 1);
        set_seat_type("Med AI");
    }
    StartOutcome outcome = start();
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.message, kAllComputerText);
    EXPECT_EQ(game_state.in_progress, 0);

    // One e-mail seat among six computer seats is enough to change the answer: the refusal now
    // comes as a status text and not as a message.
    select_player_row(1);
    set_seat_type("Email Host");
    outcome = start();
    if (is_dev_build()) {
        EXPECT_TRUE(outcome.started) << "a developer's build starts e-mail seats on this machine";
        EXPECT_TRUE(outcome.status.empty());
        EXPECT_EQ(game_state.in_progress, 1);
        EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
    } else {
        EXPECT_FALSE(outcome.started);
        EXPECT_EQ(outcome.status, kUsePbemButtonsText);
        EXPECT_EQ(game_state.in_progress, 0);
    }
}

TEST_F(NewGameStart, AMissingScenarioIsAMessageNotTheEnd)
{
    // The fixture has already listed the databases by now, so this shows that the scenario list
    // copes with files that vanish later.
    fs::remove_all(folder.path() / "Data" / "databases");
    EXPECT_EQ(fill_scenario_list(), 0);
    EXPECT_EQ(init_player_grid(0), no_scenario_text());
    const StartOutcome outcome = local_start(0, load_scenario_headless);
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.message, no_scenario_text());
}

TEST_F(NewGameStart, TheStartOf1812SetsEveryMajorsDomesticTradeAndTheAmericanTrade)
{
    constexpr int kUnitedStates = 71;
    // A marker the start has to overwrite. The expected figure is 0, so a start that skipped the
    // calculation would leave -77 and fail, while a marker of 0 would hide it.
    constexpr int kNotComputed = -77;
    stage_hot_seat();
    const auto load_1812 = [](int slot) {
        const int loaded = load_scenario_headless(slot);
        // The game takes its year from this header text, which is why it is changed inside the
        // loader, before the start goes on.
        set_text(db_header.start_year, "1812");
        for (int nation = 0; nation < kMajors; ++nation) {
            nation_info[nation].domestic_trade = kNotComputed;
            nation_info[nation].trade[kUnitedStates] = 0;
        }
        return loaded;
    };
    seed_dice(1812);
    ASSERT_TRUE(local_start(0, load_1812).started);
    ASSERT_EQ(game_state.year, 1812);
    for (int nation = 0; nation < kMajors; ++nation) {
        // The demo's ports carry no trade values: every major's figure is 0.
        EXPECT_EQ(nation_info[nation].domestic_trade, 0) << nation;
        EXPECT_EQ(nation_info[nation].trade[kUnitedStates], 1) << "Britain was at peace with America at the start";
    }
}

TEST_F(NewGameStart, EveryNationStartsWithoutRequestsOrSavedForces)
{
    constexpr int kBavaria = 10;
    stage_hot_seat();
    const auto load_with_leftovers = [](int slot) {
        const int loaded = load_scenario_headless(slot);
        // One major and one nation beyond the majors are filled, so a reset that stops after the
        // first seven is noticed.
        for (int nation : {kFrance, kBavaria}) {
            NATION& n = nation_info[nation];
            n.nuisance_from = 5;
            n.dow_request = 3;
            n.set_slot_value(8, 7);    // after the saved forces
            n.set_slot_value(46, 9);   // the int at byte 13712
            n.saved_forces[2] = 4;
        }
        return loaded;
    };
    seed_dice(1805);
    ASSERT_TRUE(local_start(0, load_with_leftovers).started);
    for (int nation : {kFrance, kBavaria}) {
        const NATION& n = nation_info[nation];
        // The two request fields are reset to -1, while the slots and saved forces go to 0.
        EXPECT_EQ(n.nuisance_from, -1) << nation;
        EXPECT_EQ(n.dow_request, -1) << nation;
        EXPECT_EQ(n.slot_value(8), 0) << nation;
        EXPECT_EQ(n.slot_value(46), 0) << nation;
        EXPECT_EQ(n.saved_forces[2], 0) << nation;
    }
}

TEST_F(NewGameStart, EverySeatStartsWithoutAPasswordOrAnyByteOfAnOldHash)
{
    constexpr int kMinorSeat = 10;
    stage_hot_seat();
    const auto load_with_passwords = [](int slot) {
        const int loaded = load_scenario_headless(slot);
        for (int seat : {kFrance, kMinorSeat}) {
            PLAYER& p = player_info[seat];
            set_text(p.password, "$argon2id$v=19");
            // Both reserved fields are filled to their last byte, so clearing only their beginning
            // is not enough.
            std::memset(p.reserved_667, 'h', sizeof p.reserved_667);
            std::memset(p.reserved_26, 'h', sizeof p.reserved_26);
        }
        return loaded;
    };
    seed_dice(1805);
    ASSERT_TRUE(local_start(0, load_with_passwords).started);
    for (int seat : {kFrance, kMinorSeat}) {
        const PLAYER& p = player_info[seat];
        // Looks at every element and does not stop at the first zero. A reset that only wrote a
        // terminator at the front of the password would still fail.
        const auto zero = [](const auto& field) {
            return std::all_of(std::begin(field), std::end(field), [](auto b) { return b == 0; });
        };
        EXPECT_TRUE(zero(p.password) && zero(p.reserved_667) && zero(p.reserved_26)) << seat;
    }
}

TEST_F(NewGameStart, AStartAfterASavedStateWithBattlesHoldsNoBattleRecords)
{
    stage_hot_seat();
    const auto load_with_battle = [](int slot) {
        const int loaded = load_scenario_headless(slot);
        // The second of the area's two slots is used, so a reset that clears only the first one is
        // caught.
        BATTLE& left_over = battles[100][1];
        left_over.in_use_flag = 1;
        left_over.area = 100;
        left_over.attacker = kFrance;
        left_over.defender = kBritain;
        return loaded;
    };
    seed_dice(1805);
    ASSERT_TRUE(local_start(0, load_with_battle).started);
    // Every area and both slots are checked, not just the planted battle.
    for (int area = 0; area < kAreaCount; ++area)
        for (int slot = 0; slot < 2; ++slot) EXPECT_FALSE(battles[area][slot].in_use()) << area << " " << slot;
}

}  // namespace
}  // namespace ardensk
