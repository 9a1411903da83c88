// The lookups a fuzz target of the table project runs on what it loaded:
// every kind of cell lookup on each table read, by its own keys and numbers,
// and the named lookups of the rules, so that a damaged table is used the
// way the game uses it.
#pragma once

#include <string>

namespace ardensk::fuzz {

// Reads the table project at the game path `path` and runs the lookups on
// it; aborts (a finding) when the reader returns a code it does not name.
void read_tables_and_look_up(const std::string& path);

}  // namespace ardensk::fuzz
