// The map window's save and load actions, without their windows: what the
// actions ask of the saved games and how they bring the game up to date
// after a load. The window shows the file dialogs, the loading bar and the
// messages these return, and redraws the map.
#pragma once

#include <string>

namespace ardensk {

inline constexpr const char* kSaveGameFailed = "Could Not Save Game!";
inline constexpr const char* kSavedGamesFilter = "Saved Games|*.sav";
inline constexpr const char* kSavedGamesExtension = "sav";

/// The save action once a file is chosen: the play clock goes into the save
/// header, then the game is saved under the chosen file's name (through the
/// name sanitiser, in the folder chosen). An empty text when saved,
/// otherwise the message to show.
std::string save_game_action(const std::string& chosen_path);

/// The game path a chosen file is saved under: the chosen folder and the
/// sanitised file name, with ".sav" added when it has no extension; empty
/// when the name is refused.
std::string chosen_save_path(const std::string& chosen_path);

/// What the load action leaves for its window to do.
struct LoadGameOutcome {
    bool loaded = false;             ///< the game was loaded and brought up to date
    std::string message;             ///< shown for no nation with a beep; empty for none
    std::string notice;              ///< shown for no nation once the game is loaded: its database updated it
    bool new_scenario = false;       ///< another scenario than the running one: the map is built afresh
    bool back_to_main_menu = false;  ///< the password check ended in a security violation
};

/// The load action once a file is chosen: checks the save against its
/// scenario database (a newer compatible database updates the save first,
/// and the notice says so; an incompatible one refuses the load with its
/// message), loads the game (a refused load changes nothing and says why:
/// "LOAD GAME ERROR\n(...)"), then brings
/// the game up to date: the reach cleared, the game in progress, the unit
/// factors and places repaired, the port blockades refreshed, the map mode
/// (view mode in e-mail play when another nation plays), the status line,
/// the play clock from the save header and the current nation's log mark.
LoadGameOutcome load_game_action(const std::string& chosen_path);

/// "LOAD GAME ERROR\n(%s)" with the reason for a result of load_game.
std::string load_error_text(int result);

}  // namespace ardensk
