// The blocks of a setup file: its 40-byte header, then whole unit records
// to the end of the file. The setup reader and writer work from this table
// through a staging copy of the file, never straight on the live units.
#pragma once

#include <span>

#include "games/setup_header_record.h"
#include "model/store/block_table.h"
#include "model/store/store.h"

namespace ardensk {

/// A setup file as it lies in memory: the header and up to 550 unit
/// records (a file holds at most one record per unit slot).
struct SetupFile {
    SETUP_HEADER header;                         ///< the file's header
    RecordArray<COUNTER, kUnitCount> units;      ///< the unit records; free slots are not written
};

/// The counts a setup file states: how many whole unit records follow its
/// header (a short last record is not one of them).
struct SetupBounds {
    int unit_count = 0;  ///< whole 640-byte records after the header
};

/// The largest setup file: its header and a record of every unit.
inline constexpr std::size_t kLargestSetupFileBytes = sizeof(SETUP_HEADER) + std::size_t{kUnitCount} * sizeof(COUNTER);

using SetupBlock = FileBlock<SetupFile, SetupBounds>;

// The header block, then the unit block.
std::span<const SetupBlock> setup_blocks();

// The bounds of a file of `size` bytes (no records for a file shorter
// than its header).
SetupBounds setup_bounds(std::size_t size);

}  // namespace ardensk
