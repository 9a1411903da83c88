// Hosting and joining a game by e-mail or over the network, given the
// scenario's slot, the game's name or the host's file. The host starts the
// game, gives it its own administrator key and writes the game-start file; a
// joining machine applies that file, finds the same scenario by its checksum
// and starts the game with the host's seats.
#pragma once

#include <string>

#include "turns/new_game_start.h"

namespace ardensk {

inline constexpr const char* kCouldNotRecordOptionsText = "Could Not Record Options!";
inline constexpr const char* kGameStartFileFailedText = "Could Not Create Game Start File!";
inline constexpr const char* kGameKeyFailedText = "Could Not Create The Game's Administrator Key!";
inline constexpr const char* kSeatKeyFailedText = "Could Not Create The Seat's Signing Key!";
inline constexpr const char* kBadGameNameText = "Please Enter A Game Name Of Letters, Digits And Blanks";
inline constexpr const char* kPbemFileProblemText = "PBEM File Problem! Contact Host!";
inline constexpr const char* kHostVersionText =
    "Version Problem! Host Is Using V%s\nPlease Upgrade/Downgrade To Proper Version!\n"
    "Please Contact Host With Any Questions!";
inline constexpr const char* kMatchingScenarioText = "Matching Scenario Selection. Please Wait...";
inline constexpr const char* kNoMatchingScenarioText = "Matching Scenario File Not Found! Contact Host!";
inline constexpr const char* kInvalidEmailText = "Your Email Address (%s)\nWas Invalid";
inline constexpr const char* kJoiningGameText = "Joining Game...";
inline constexpr const char* kBadHostAddressText = "Please Enter The Host's Name Or IP Address";
inline constexpr const char* kDiskFullText = "Disk Full! Could Not Backup Game!";

/// Hosts a game by e-mail named `game_name` with the scenario of database
/// slot `entry`, once the seat table passed: the computer seats take the
/// host's address, the game starts in host play (the computer's first parts
/// each write their turn file), the game gets a new administrator key, the
/// local seat creates its password when hot-seat passwords are on, and the
/// game-start file is written to ".\commout"; then the game is autosaved
/// (with the host's backups in a diplomacy or builds phase) and a setup
/// phase shows its turn headlines. A name no file can be named from is
/// refused on the status line.
StartOutcome start_hosted_pbem_game(int entry, const std::string& game_name, const ScenarioLoader& load);

/// Joins a game by e-mail as the seat whose address is `email` (letter case
/// aside), from the game-start file at `start_file`: the file must be a
/// game-start file of this version; the scenario is the slot whose database
/// has the file's checksum; the game starts with the host's seats and
/// options, the local seat Human. Outside DEV builds the game-start file is
/// deleted once its scenario is found. `scenario_entry` of the outcome is
/// the slot found (-1 before one is).
StartOutcome start_joined_pbem_game(const std::string& email, const std::string& start_file,
                                    const ScenarioLoader& load);

/// Hosts a game over the network named `game_name`, once the seat table
/// passed: the game starts in network host play with the scenario of slot
/// `entry`, the game-start file is written and the computer plays its seats
/// until a human is to act. A bad name, then a slot of -1, are refused on
/// the status line.
StartOutcome start_hosted_ip_game(int entry, const std::string& game_name, const ScenarioLoader& load);

/// Joins a game over the network hosted at `host_address` as seat `seat`
/// (0..9): the staged seats go live, the seat's network buffer file is
/// written and opened for the host. No game starts; `status` says the join
/// is under way.
StartOutcome open_ip_join(const std::string& host_address, int seat);

}  // namespace ardensk
