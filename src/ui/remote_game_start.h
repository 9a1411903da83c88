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
/// item: the computer seats take the host's address, the game starts in
/// host play (the computer's first parts each write their turn file), the
/// game gets a new administrator key, the local seat creates its password
/// when hot-seat passwords are on, and the game-start file is written to
/// ".\commout"; then the game is autosaved (with the host's backups in a
/// diplomacy or builds phase) and a setup phase shows its turn headlines.
StartOutcome host_pbem_game(int item, const std::string& game_name, const ScenarioLoader& load);

/// Joins a game by e-mail as the seat whose address is `email` (letter case
/// aside), from the game-start file at `start_file`: the file must be a
/// game-start file of this version; the scenario is the entry whose
/// database has the file's checksum; the game starts with the host's seats
/// and options, the local seat Human. Outside DEV builds the game-start
/// file is deleted once its scenario is found. `scenario_item` of the
/// outcome is the list item of the scenario found.
StartOutcome join_pbem_game(const std::string& email, const std::string& start_file, const ScenarioLoader& load);

/// The seat table test of a game over the network, as check_pbem_host.
StartOutcome check_ip_host();

/// Hosts a game over the network named `game_name`: the game starts in
/// network host play with the list item's scenario, the game-start file is
/// written and the computer plays its seats until a human is to act.
StartOutcome host_ip_game(int item, const std::string& game_name, const ScenarioLoader& load);

/// Joins a game over the network hosted at `host_address`: the staged seats
/// go live, the selected seat's network buffer file is written and opened
/// for the host. No game starts; `status` says the join is under way.
StartOutcome join_ip_game(const std::string& host_address);

}  // namespace ardensk
