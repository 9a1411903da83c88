// Saved games: a record file holding the save header and, beside it, the
// state file it names (the record's path + ".dat" or + ".1.dat") holding the
// whole game state with the headline log and the turn headlines in its
// trailer. The map window's save and load actions and the autosaves go
// through save_game and load_game.
#pragma once

#include <string>

#include "model/context/game_context.h"
#include "platform/atomic_file.h"

namespace ardensk {

inline SAVE_HEADER& save_header = game_context.saved_game.save_header;

/// Results of save_game and load_game beyond their file steps.
enum SavedGameResult : int {
    SAVE_OK = 1,
    SAVE_NO_RECORD_FILE = -1,      ///< the record file cannot be opened or created
    SAVE_BAD_RECORD = -2,          ///< the record cannot be read or written whole
    SAVE_BAD_STATE = -3,           ///< the state file cannot be read or written, or is damaged
    SAVE_NEWER_VERSION = -4,       ///< written by a newer engine version
    SAVE_PASSWORD_REFUSED = -5,    ///< the local seat's password was not given
    SAVE_PASSWORD_VIOLATION = -6,  ///< the sixth wrong password: the player goes back to the main menu
    SAVE_NO_GAME = -7,             ///< the state file is whole but holds no game (zeros left by a crash)
    SAVE_FILE_TOO_LARGE = -8,      ///< the record or the state file is larger than its format allows
};

inline constexpr const char* kTableProjectNotFound = "Unable To Locate Table Project File";
/// The folder of saved games.
inline constexpr const char* kSaveFolder = ".\\Save";

/// Writes the game to `path` (a game path) and its state to one of its two
/// state files, path + ".dat" or path + ".1.dat": the save header, then the
/// store with the headline log and the turn headlines in the trailer. The
/// state goes into the file the present record does not name, and the new
/// record, naming it, replaces the old one last; only then is the old state
/// file removed. A failed save - a write or either rename - leaves the
/// previous pair as it was. The temporary files that saves ended by a kill
/// left in the folder are removed first. 1, or SAVE_NO_RECORD_FILE, SAVE_BAD_RECORD,
/// SAVE_BAD_STATE.
int save_game(const char* path);

/// save_game with the files put in place through `replacer` (a test's, to
/// fail a rename).
int save_game(const char* path, const FileReplacer& replacer);

/// save_game with the files written on a worker thread, off the path of
/// play: the game's bytes are taken now, and the call returns before the
/// disk is reached. The write keeps the previous pair whole as save_game
/// does; loads, saves and the program's end wait for it
/// (wait_for_background_writes), and a write that failed is counted by
/// take_failed_background_writes. 1, or SAVE_NO_RECORD_FILE for no path.
int save_game_in_background(const char* path);

/// Loads the game saved at `path`. Both files are read and checked whole,
/// and - when the saved game asks for hot-seat passwords - the password of
/// its local seat is asked, before anything of the running game changes: a
/// refused load leaves the running game exactly as it was. A save without
/// a version text takes the engine's. After the load the selection is
/// empty, the scenario's table project is read (a missing one is reported),
/// the provinces held for absent majors go back to them, and the current
/// nation's pending message, if any, is shown. 1, or a SavedGameResult.
int load_game(const char* path);

/// The game path of the state file the record at `path` names: the path
/// with ".dat" added (an old save, or no record), or with ".1.dat".
std::string saved_game_state_path(const std::string& path);

/// The game path of a saved game in the Save folder named from `name` (a
/// game, nation or phase name put together), through the name sanitiser,
/// with ".sav" added; empty when the name is refused.
std::string saved_game_path(const std::string& name);

}  // namespace ardensk
