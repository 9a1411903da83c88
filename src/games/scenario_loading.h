// The scenario databases of the game definition's slots: finding the slot of
// a scenario by its name or its file's checksum, and loading one slot's
// database with the table project it names. The map window reports what a
// load returns and draws the scenario that was loaded.
#pragma once

#include <cstdint>
#include <string>

#include "model/layout/ged_header.h"

namespace ardensk {

inline constexpr const char* kScenarioLoadError = "Unable To Load Scenario.";
inline constexpr const char* kTableProjectMissing = "Unable To Locate Table Project File.";

/// The game path of slot `entry`'s database file, "Data\databases\<name>";
/// `entry` must be a slot (0 .. kDatabaseFileCount - 1).
std::string scenario_database_path(int entry);

/// Reads the header of slot `entry`'s database into `header` without
/// disturbing the header of the scenario in memory; false when the slot is
/// out of range, empty or its file does not read.
bool read_scenario_entry_header(int entry, GED_HEADER& header);

/// The text shown when no scenario can be read: the players screen stays
/// usable (the player goes back to the main menu) instead of the program
/// ending.
std::string no_scenario_text();

/// The first entry whose database header reads and whose scenario name is
/// `name`; -1 when none.
int find_scenario_by_name(const char* name);

/// The first entry whose database file's checksum of all its bytes is
/// `checksum`; -1 when none. `number` (the host's entry number) is not used:
/// the entries of two machines need not agree.
int find_scenario_by_checksum(int number, std::int32_t checksum);

/// The checksum of all bytes of the entry's database file (negative when it
/// cannot be read).
std::int32_t scenario_file_checksum(int entry);

// The outcome of loading a scenario database.
struct ScenarioLoad {
    bool loaded = false;         ///< the database was read; the map can be built
    std::string error;           ///< why an existing slot loaded nothing; empty for a slot out of range
    std::string table_warning;   ///< shown with a beep when the database's table project could not be read
};

// Reads the scenario database of game definition slot `slot` (0-based) from
// "Data\databases\", then the table project it names. A slot out of range,
// an empty slot or a database that does not read loads nothing (the last
// two with an error for the player); a table
// project that does not read leaves the scenario loaded with a warning.
ScenarioLoad load_scenario_database(int slot);

}  // namespace ardensk
