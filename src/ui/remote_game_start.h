// Hosting and joining a game by e-mail or over the network from the players
// screen: the seat table's checks, the scenario of the chosen list item and
// the selected seat, handed to the turn walk's hosting and joining.
#pragma once

#include <string>

#include "games/players_screen_view.h"
#include "turns/game_hosting.h"

namespace ardensk {

/// The checks before the host of a game by e-mail names it: the seat table
/// (when it is tested) and the list item's scenario. Refused: `status` holds
/// the error line, with a beep; passed: an empty outcome.
StartOutcome check_pbem_host(int item);

/// Hosts a game by e-mail named `game_name` with the scenario of the list
/// item, once check_pbem_host passed (else its refusal): see
/// start_hosted_pbem_game.
StartOutcome host_pbem_game(int item, const std::string& game_name, const ScenarioLoader& load);

/// Joins a game by e-mail (see start_joined_pbem_game); `scenario_item`
/// of the outcome is the list item of the scenario found, -1 when none.
StartOutcome join_pbem_game(const std::string& email, const std::string& start_file, const ScenarioLoader& load);

/// The seat table test of a game over the network, as check_pbem_host.
StartOutcome check_ip_host();

/// Hosts a game over the network named `game_name` with the scenario of the
/// list item, once check_ip_host passed (else its refusal): see
/// start_hosted_ip_game.
StartOutcome host_ip_game(int item, const std::string& game_name, const ScenarioLoader& load);

/// Joins a game over the network hosted at `host_address` as the selected
/// seat: see open_ip_join.
StartOutcome join_ip_game(const std::string& host_address);

}  // namespace ardensk
