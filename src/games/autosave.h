// Autosaves and the e-mail host's backups: the names the saved games are
// written under and the moments they are written. Every name built from the
// game's, a nation's or a phase's name goes through the file-name sanitiser;
// a name it refuses is a save that failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ardensk {

inline constexpr const char* kAutosaveFailed = "Could Not AutoSave Game";
inline constexpr const char* kAutosavedStatus = "AutoSaved Game %s!";
inline constexpr const char* kBackupSaveFailed = "ERROR! Could Not Create Save Game File!";
inline constexpr const char* kBackupDiskFull = "Disk Full! Could Not Backup Game!";

/// Free bytes the backups need per e-mail host seat (more than this).
inline constexpr std::uint64_t kBackupSpacePerHost = 15000000;

/// The game paths of the saves: ".\Save\AutoSave Game <phase>.sav",
/// ".\Save\<game>_<nation>.sav" and
/// ".\save\<game>_<month>_backup_forplayer_<nation>.sav"; nullopt when the
/// sanitiser refuses the file name.
std::optional<std::string> autosave_path(const char* phase_name);
std::optional<std::string> pbem_autosave_path(const char* game_name, const char* nation_name);
std::optional<std::string> backup_save_path(const char* game_name, const char* month, const char* nation_name);

/// Outside e-mail play (play modes 3 and 4) saves the game under the
/// current phase's name, written in the background (save_game_in_background)
/// so that play goes on at once; shows kAutosaveFailed for a refused name,
/// and for each background write that failed since the last call. Nothing
/// is saved while a battle has lent a seat to the computer.
void autosave_game();

/// In e-mail play only: saves the game under the game's and the local
/// nation's names, shows kAutosaveFailed when that fails, and in both cases
/// the status line kAutosavedStatus with the game's name. Nothing is saved
/// while a battle has lent a seat to the computer.
void autosave_pbem_game();

/// Writes a backup for each major power 0..9 whose seat is the e-mail host
/// (type 6), each saved in play mode 3 and named with the game, the month
/// and the nation; a failed save shows kBackupSaveFailed and the others
/// go on. The seats are put back afterwards and the play mode is the one
/// the game had. 1; -1 (nothing written) when `free_bytes` is not larger
/// than kBackupSpacePerHost times the host seats.
int backup_saves_with_free_space(std::uint64_t free_bytes);

/// backup_saves_with_free_space with the free space of the game's drive.
int backup_saves_for_pbem_players();

/// The backups when they are due: the local seat is the e-mail host and
/// the current nation is the first of a new diplomacy or builds phase. A
/// full disk shows kBackupDiskFull to every player, with a beep. The
/// result of the backups, 0 when none were due.
int backup_pbem_game_when_due();

}  // namespace ardensk
