/*
 * Turns the players screen's choices into arguments for the hosting and joining calls, and returns
 * their result as a StartOutcome. The host paths run their checks first, and a non-empty status
 * stops them before a game is started. Starts other than the network join also pass through
 * with_map_mode, which carries the resulting mode into the global map_action_mode.
 */
#include "ui/remote_game_start.h"

#include "games/seat_checks.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/tables/classic_scenario.h"

namespace ardensk {

namespace {

StartOutcome refused_with_status(const std::string& status)
{
    StartOutcome outcome;
    outcome.status = status;
    outcome.beep = true;
    return outcome;
}

// The seat table's test, when it runs; an empty outcome when it passes.
StartOutcome seat_table_outcome(int (*check)())
{
    // The check comes in as a function pointer, so e-mail and network games share this path. Its
    // result is either kSeatCheckPassed or the number of an error line.
    if (!seat_table_test_runs()) return {};
    const int line = check();
    if (line == kSeatCheckPassed) return {};
    return refused_with_status(error_text(line));
}

// The database entry of the list item, found by its scenario's name.
int entry_of_item(int item)
{
    if (item < 0 || item >= static_cast<int>(scenario_items.size())) return -1;
    return find_scenario_by_name(scenario_items[static_cast<std::size_t>(item)].name.c_str());
}

int item_of_entry(int entry)
{
    for (std::size_t item = 0; item < scenario_items.size(); ++item)
        if (scenario_items[item].entry == entry) return static_cast<int>(item);
    return -1;
}

// The map takes on the mode the start left it in (watching or playing).
StartOutcome with_map_mode(StartOutcome outcome)
{
    // A map_mode of -1 means the start chose none, and the current mode stays.
    if (outcome.map_mode != -1) map_action_mode = outcome.map_mode;
    return outcome;
}

}  // namespace

StartOutcome check_pbem_host(int item)
{
    // Seats are tested before the scenario, so when both are wrong the player sees the seat error.
    StartOutcome outcome = seat_table_outcome(check_pbem_player_setup);
    if (!outcome.status.empty()) return outcome;
    if (entry_of_item(item) < 0) {
        outcome.beep = true;
        outcome.status = no_scenario_text();
    }
    return outcome;
}

StartOutcome host_pbem_game(int item, const std::string& game_name, const ScenarioLoader& load)
{
    StartOutcome outcome = check_pbem_host(item);
    if (!outcome.status.empty()) return outcome;
    return with_map_mode(start_hosted_pbem_game(entry_of_item(item), game_name, load));
}

StartOutcome join_pbem_game(const std::string& email, const std::string& start_file, const ScenarioLoader& load)
{
    StartOutcome outcome = with_map_mode(start_joined_pbem_game(email, start_file, load));
    // The start reports a database entry, but the screen selects by list position, hence the
    // search back through the items.
    if (outcome.scenario_entry >= 0) outcome.scenario_item = item_of_entry(outcome.scenario_entry);
    return outcome;
}

StartOutcome check_ip_host()
{
    return seat_table_outcome(check_ip_player_setup);
}

StartOutcome host_ip_game(int item, const std::string& game_name, const ScenarioLoader& load)
{
    StartOutcome outcome = check_ip_host();
    if (!outcome.status.empty()) return outcome;
    return with_map_mode(start_hosted_ip_game(entry_of_item(item), game_name, load));
}

StartOutcome join_ip_game(const std::string& host_address)
{
    // Rows count from 1 and seats from 0: row 3 joins as seat 2.
    return open_ip_join(host_address, selected_player_row - 1);
}

}  // namespace ardensk
