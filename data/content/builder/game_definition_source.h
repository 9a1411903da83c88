// The game definition of the demo data set, read from its readable source
// (sources/game_definition.txt, whose head describes the records) into the
// game's button tables, phase records and game definition.
#pragma once

#include <string>
#include <vector>

#include "source_records.h"

namespace ardensk::data {

// Empties the game definition in force and fills it from the records;
// returns the file name the definition is written under in Data (for
// example "ardensk.gdf"). Fails with a SourceError naming the faulty line.
std::string fill_game_definition(const std::vector<SourceRecord>& records);

// The names of the actions the phase buttons and the tool bar are bound to,
// each once, in first-use order.
std::vector<std::string> bound_action_names();

}  // namespace ardensk::data
