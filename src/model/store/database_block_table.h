// The blocks of a scenario database (and of a saved game's state file), in
// file order. The reader, the writer, the text pass and the round-trip test
// all work from this one table.
#pragma once

#include <span>

#include "model/store/block_table.h"
#include "model/store/store.h"

namespace ardensk {

/// The counts a database states for itself: the counts prefix (or the fixed
/// counts when the file has none) and the four counts of its header.
struct DatabaseBounds {
    GED_COUNTS counts;   ///< bounds of the nation, class, unit and seat blocks
    int battle_count;    ///< stored battles
    int area_count;      ///< used areas
    int province_count;  ///< used provinces
    int option_count;    ///< used options
};

using DatabaseBlock = FileBlock<GameStore, DatabaseBounds>;

// The 20 blocks from the header to the pending interactions.
std::span<const DatabaseBlock> database_blocks();

// The position in database_blocks() of the block of that name ("nations",
// "units", "areas", "provinces" ...), -1 when there is none.
int database_block_index(const char* name);

}  // namespace ardensk
