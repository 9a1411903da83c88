// The catalogue of a game's scenario databases: the game definition keeps,
// per database number 1..100, the file name of that database; the number
// is the three digits before ".ged" in the file's name.
#pragma once

#include <string>

namespace ardensk {

/// The folder of the scenario databases, a game path.
inline constexpr const char* kDatabaseFolder = ".\\Data\\databases";

// The game path of the database file `name` in the database folder; empty
// when the name is not a plain file name (the name sanitiser would change
// it).
std::string database_game_path(const std::string& name);

// Scans the database folder for "*.ged" in name order and stores each
// file's name in GAME_DEF.database_files entry n - 1 of its number n, when
// it differs.
// Returns the number of entries changed (above 0: the game definition must
// be written back), or -1 when the folder holds no database. Names whose
// three digits do not form a number 1..100, and names too long for an
// entry, are left out; of two files with one number the later one stays.
int list_game_databases();

// The number 1..100 that a database file name carries, or 0 when it
// carries none.
int database_number_of(const char* file_name);

}  // namespace ardensk
