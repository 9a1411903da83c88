// Bringing a saved game's state file up to date from a newer version of
// its scenario database: the capitals of the nations, the names, ports,
// weather and borders of the areas and the yields and owners of the
// provinces are taken from the database.
#pragma once

namespace ardensk {

/// Results of update_save_from_database.
enum SaveUpdateResult : int {
    SAVE_UPDATE_CHANGED = 1,         ///< a field of the save was taken from the database
    SAVE_UPDATE_UNCHANGED = 0,       ///< nothing differed; the save has the database's version now
    SAVE_UPDATE_NO_DATABASE = -1,    ///< no database has the save's scenario code
    SAVE_UPDATE_DB_UNOPENED = -2,    ///< the database cannot be opened
    SAVE_UPDATE_STATE_UNOPENED = -3, ///< the state file cannot be opened
    SAVE_UPDATE_HEADER = -4,         ///< a header cannot be read
    SAVE_UPDATE_DB_RECORDS = -5,     ///< a block of the database is short or damaged
    SAVE_UPDATE_STATE_RECORDS = -6,  ///< a block of the state file is short or damaged
    SAVE_UPDATE_WRITE = -7,          ///< the updated state file cannot be written
    SAVE_UPDATE_REPLACE = -8,        ///< the updated state file cannot replace the old one
    SAVE_UPDATE_COUNTS_DIFFER = -9,  ///< the files hold different numbers of nations, areas or provinces
};

/// Takes into the state file at `state_path` (a game path) the fields its
/// database hands on: the header's map picture and table project, per
/// nation the capital, its political-point loss and the second capital,
/// per stored area its name, city name, harbor defense, weather zone,
/// neighbours and border types, per stored province its manpower, income,
/// owner and capital area; records are matched by position, and the save
/// takes the database's version. message_buffer: "Game Database Was
/// Updated From Version %s To %s!" (the save's old version, the program's)
/// when anything changed, else empty; for files whose counts differ the
/// refusal. The updated file is written beside the old one and replaces it
/// only when complete: on any failure the save is exactly as it was.
/// A SaveUpdateResult.
int update_save_from_database(const char* state_path);

}  // namespace ardensk
