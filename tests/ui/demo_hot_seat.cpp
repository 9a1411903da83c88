/*
 * Sets up hot-seat games, moves them on by ending parts of phases, and compares two game states
 * byte by byte. start_demo_hot_seat copies the data, reloads the program state and ends in the
 * two-argument start_hot_seat, which seats the players and starts the scenario. These steps work
 * on the shared game state, so a restart discards the running game, while the two comparisons read
 * only the contexts passed in.
 */
#include "demo_hot_seat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "games/players_screen_view.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/store/change_marks.h"
#include "model/store/database_block_table.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"
#include "rules/nations/turn_housekeeping.h"
#include "turns/new_game_start.h"
#include "turns/player_phase.h"
#include "ui_support.h"

namespace ardensk::test {

namespace fs = std::filesystem;

namespace {

constexpr int kMajors = 7;

// Compares raw bytes, padding included, so a type holding pointers would be compared by address
// and not by content.
template <typename T>
bool same_bytes(const T& a, const T& b)
{
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

}  // namespace

void restart_program()
{
    reset_context();
    char name[kGdfNameSize] = {};
    if (find_gdf_file(name, sizeof name) == 0) {
        ADD_FAILURE() << "no game definition";
        return;
    }
    load_gdf(name, 1);
    list_game_databases();
}

bool start_demo_hot_seat()
{
    // The folder must hold the data before restart_program searches it for a game definition.
    copy_demo_game_folder(game_folder());
    restart_program();
    return start_hot_seat(load_scenario_headless);
}

bool start_hot_seat(const ScenarioLoader& load)
{
    std::vector<int> all;
    for (int seat = 0; seat < kMajors; ++seat) all.push_back(seat);
    return start_hot_seat(load, all);
}

bool start_hot_seat(const ScenarioLoader& load, const std::vector<int>& humans)
{
    // An empty scenario list ends the start before the players grid is touched; any text from
    // init_player_grid counts as a refusal.
    if (fill_scenario_list() <= 0 || !init_player_grid(0).empty()) {
        ADD_FAILURE() << "no scenario";
        return false;
    }
    for (int seat = 0; seat < kMajors; ++seat) {
        // Grid rows count from one and seats from zero: seat 0 is row 1, seat 6 is row 7.
        select_player_row(seat + 1);
        const bool human = std::find(humans.begin(), humans.end(), seat) != humans.end();
        set_seat_type(human ? "Human" : "Easy AI");
    }
    seed_dice(1805);
    const StartOutcome outcome = local_start(0, load);
    if (!outcome.started) ADD_FAILURE() << outcome.message << outcome.status;
    return outcome.started;
}

void play_phases(int count)
{
    for (int i = 0; i < count; ++i) end_player_phase();
}

void end_part_by_the_sequencing()
{
    end_player_phase();
    // Read after end_player_phase, so that the fields reset below belong to the nation now to
    // play.
    const int next = game_state.current_nation;
    reset_nation_turn_fields(next);
    nation_info[next].log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
    clear_change_marks();
}

std::vector<std::string> game_differences(const GameContext& a, const GameContext& b)
{
    std::vector<std::string> differences;
    GameStore& left = const_cast<GameStore&>(a.store);
    GameStore& right = const_cast<GameStore&>(b.store);
    for (const DatabaseBlock& block : database_blocks()) {
        // The full capacity is compared, so leftovers in unused records count as differences too.
        const std::size_t size = block.record_size * static_cast<std::size_t>(block.capacity);
        if (std::memcmp(block.records(left), block.records(right), size) != 0) differences.push_back(block.name);
    }
    if (!same_bytes(a.store.db_counts, b.store.db_counts)) differences.push_back("counts");
    if (a.headlines.log.headlines != b.headlines.log.headlines) differences.push_back("headline list");
    if (a.headlines.log.log != b.headlines.log.log) differences.push_back("log window");
    if (!same_bytes(a.saved_game.turn_headlines, b.saved_game.turn_headlines)) differences.push_back("turn headlines");
    if (!same_bytes(a.saved_game.save_header, b.saved_game.save_header)) differences.push_back("save header");
    return differences;
}

std::vector<std::string> record_differences(const GameContext& a, const GameContext& b, std::size_t limit)
{
    std::vector<std::string> found;
    GameStore& left = const_cast<GameStore&>(a.store);
    GameStore& right = const_cast<GameStore&>(b.store);
    for (const DatabaseBlock& block : database_blocks()) {
        const std::byte* l = block.records(left);
        const std::byte* r = block.records(right);
        // The limit counts records over all blocks, not runs; once it is reached, the remaining
        // blocks add nothing.
        for (int index = 0; index < block.capacity && found.size() < limit; ++index) {
            const std::size_t base = block.record_size * static_cast<std::size_t>(index);
            std::string bytes;
            for (std::size_t at = 0; at < block.record_size; ++at) {
                if (l[base + at] == r[base + at]) continue;
                std::size_t to = at;
                while (to + 1 < block.record_size && l[base + to + 1] != r[base + to + 1]) ++to;
                // When bytes 12 to 15 and 40 differ, the run from 12 stretches to 15 and is
                // written as 12..15; the search resumes at 16, and byte 40 is written alone.
                bytes += " " + std::to_string(at) + (to > at ? ".." + std::to_string(to) : "");
                at = to;
            }
            if (!bytes.empty()) found.push_back(std::string(block.name) + "[" + std::to_string(index) + "] bytes" + bytes);
        }
    }
    return found;
}

}  // namespace ardensk::test
