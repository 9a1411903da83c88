// What the map window knows of loading a scenario: the database of one slot
// of the game definition and the table project it names. The window calls
// this, reports what it returns and draws the scenario that was loaded.
#pragma once

#include <string>

namespace ardensk {

inline constexpr const char* kScenarioLoadError = "Unable To Load Scenario.";
inline constexpr const char* kTableProjectMissing = "Unable To Locate Table Project File.";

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
