// What the fuzz targets of saved games check of a load: a refused save
// leaves the store, the headline lists and the turn headlines exactly as
// they were, and a loaded one holds no more turn headlines than their
// thirty entries, each ended within its field.
#pragma once

#include <string>

namespace ardensk::fuzz {

// Writes a valid record file at "Save/input.sav" (this engine's version)
// and returns its game path; the state file is "Save/input.sav.dat".
std::string write_saved_game_record();

// Saves the live game into the scratch folder and loads it again; aborts
// (a finding) when either fails or the load brings another store or
// headline log than was saved.
void require_saved_again_loads_the_same();

// Loads the saved game at the game path and aborts (a finding) when the
// result breaks one of the rules above.
void load_saved_game_and_check(const std::string& record_path);

}  // namespace ardensk::fuzz
