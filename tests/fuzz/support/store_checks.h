// What every fuzz target of the scenario database checks of a read: a
// damaged file gets a failure code and leaves the store exactly as it was,
// and a file taken leaves every count within its table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/store/store.h"

#include "model/store/store_state.h"

namespace ardensk::fuzz {

// Reads the database at the game path `path` and aborts (a finding) when a
// failed read changed the store or a result is none of the reader's codes.
void read_database_and_check(const std::string& path);

// The offset of the named block in a database written by this program (the
// fixed counts, no prefix, no battles), and its length in bytes.
struct BlockSpan {
    std::size_t offset = 0;
    std::size_t size = 0;
};
BlockSpan written_block_span(const char* block_name);

// The store of the demo scenario as read once (by the first call), for a
// target that starts each input from it.
const GameStore& demo_scenario_store();

// Aborts when a unit in use stands outside the areas or a box lists
// anything but a unit number.
void require_units_in_place();

// Aborts with `what` when `holds` is false.
void require(bool holds, const char* what);

// What an accepted file must leave of the units it touched (`touched`, by
// unit number, or every unit when empty): each carries its own number, is
// of a class that is a class, stands either off the map or in a used area
// and in the box list of its place, and links only units (its leader, its
// carrier, its cargo).
void require_units_in_place(const std::vector<int>& touched);

// The units whose records differ between `before` and the live store.
std::vector<int> units_changed_since(const GameStore& before);

}  // namespace ardensk::fuzz
