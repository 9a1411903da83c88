// A saved game checked against the scenario database it was started from:
// finding that database, telling whether it is a newer and compatible
// version, and reading a unit record from it. The update of a save from
// its database is in save_database_update.h.
#pragma once

#include <string>

#include "model/store/scenario_database.h"
#include "model/units/unit_record.h"

namespace ardensk {

/// The game path (".\Data\databases\<name>") of the first database, in
/// name order, whose scenario code equals that of the state file at
/// `state_path` (a game path), or of the game loaded when the path is empty
/// or null. Empty when none does or the state file's header cannot be read.
/// The running game's header is not touched.
std::string find_save_database(const char* state_path);

/// Results of compare_save_with_database.
enum SaveCompareResult : int {
    SAVE_DB_NEWER = 1,              ///< the database is newer and compatible
    SAVE_DB_NOT_NEWER = 0,          ///< the same version or an older one
    SAVE_DB_NONE = -1,              ///< no database has the save's scenario code
    SAVE_DB_UNOPENED = -2,          ///< the database cannot be opened
    SAVE_DB_STATE_UNOPENED = -3,    ///< the state file cannot be opened
    SAVE_DB_HEADER = -4,            ///< the database's header cannot be read
    SAVE_DB_STATE_HEADER = -5,      ///< the state file's header cannot be read
    SAVE_DB_AREA = -6,              ///< the database's first area (or any block) cannot be read
    SAVE_DB_STATE_AREA = -7,        ///< the state file's first area (or any block) cannot be read
    SAVE_DB_INCOMPATIBLE = -8,      ///< newer but incompatible; message_buffer says so
};

/// Compares the state file at `state_path` with its database. Versions
/// compare as numbers part by part; a database that is not newer gives 0
/// without reading further. A newer one is incompatible (-8, with
/// "Game is not compatible with version %s" in message_buffer, the
/// database's version) when the first stored areas have other names, or
/// when the two files hold different numbers of areas or provinces (then
/// the message says so). Both headers are left in db_header_copy and
/// save_state_header. 1, 0 or a SaveCompareResult below 0.
int compare_save_with_database(const char* state_path);

/// Leaves in message_buffer the refusal of a save whose numbers of areas
/// or provinces differ from those of its database at `version`.
void say_save_counts_differ(const char* version);

/// Runs the comparison and, for a newer compatible database, the update:
/// 1 when the update changed the save (message_buffer names both
/// versions), -1 when it changed nothing or failed, -8 when the save is
/// incompatible (message_buffer says why), 0 otherwise (message_buffer
/// empty).
int check_save_against_database(const char* state_path);

/// Reads the record of unit 0..549 from the database of the state file at
/// `state_path` into `unit`: the unit's number, or -1 no database or the
/// unit is not in it, -2 the database cannot be opened, -4 its header
/// cannot be read, -5 its unit block ends early or the file is damaged.
int read_database_unit(int unit_number, const char* state_path, COUNTER& unit);

}  // namespace ardensk
