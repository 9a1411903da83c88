// The scenario database: a raw image of the game-state store, which is
// also the state file of a saved game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/store/database_block_table.h"
#include "model/store/store.h"
#include "platform/atomic_file.h"

namespace ardensk {

// Results of the database reader and writer; callers treat > 0 as success.
enum DatabaseResult : int {
    DB_OK = 1,
    DB_CANNOT_OPEN = -1,       // the file cannot be opened or created
    DB_BROKEN = -2,            // a block cannot be read or written, or the file is damaged
    DB_NO_GAME = -3,           // every block is there, but they hold no game (a file of zeros)
    DB_TOO_LARGE = -4,         // larger than any database can be
    DB_BAD_BEGINNING = -255,   // the first four bytes (or the counts after the tag) are unreadable
};

// The tag a file may begin with, followed by a counts block, to state its
// own loop bounds. This program reads such files but never writes one.
inline constexpr std::uint32_t kGedFormatTag = 0x31444547u;  // "GED1"
inline constexpr int kGedPrefixSize = 4 + static_cast<int>(sizeof(GED_COUNTS));

// File offsets of the blocks in the written form (no prefix).
inline constexpr long kGedNationBlockOffset = 58144;
inline constexpr long kGedUnitBlockOffset = 4246544;
inline constexpr long kGedBattleBlockOffset = 6101584;
// The area block begins at this offset plus 9496 for each stored battle.
inline constexpr long kGedAreaBlockBase = 8336784;
// A saved game's trailer begins here plus 9496 per battle and 276 per option.
inline constexpr long kGedTrailerBase = 12107424;

/// The largest database the format allows: a counts prefix and every block
/// at its most records (every battle slot stored, every option used).
inline constexpr std::size_t kLargestDatabaseBytes =
    static_cast<std::size_t>(kGedPrefixSize) + static_cast<std::size_t>(kGedTrailerBase) +
    std::size_t{9496} * kAreaCount * kBattleSlots + std::size_t{276} * kOptionCount;

int count_used_areas();
int count_used_provinces();
int count_used_battles();
int count_used_options();

// Writes the whole store to `path` (a game path); 1, -1 or -2. The old file
// is replaced only when the new one is complete.
int write_scenario_database(const char* path);

// Loads a database into the store; 1, -1, -255, -2, -3 or -4 (the file is
// larger than kLargestDatabaseBytes, refused unread). On any failure the
// store is exactly as it was before the call.
int read_scenario_database(const char* path);

// Writes the whole store into `out` as write_scenario_database does, without
// committing it, so that a caller can add to the file and replace the old
// one only when everything was written; false on the first failed write.
bool write_database_blocks(AtomicFile& out);

/// A database file that was checked where it lies in memory: its counts,
/// where its header begins and where each block lies.
struct CheckedDatabase {
    DatabaseBounds bounds{};            ///< the counts the file states
    std::size_t header_offset = 0;      ///< first byte of the header (after a counts prefix)
    std::vector<BlockExtent> extents;   ///< the blocks, in table order
};

// Finds the counts a database states for itself from its first bytes (the
// counts prefix after the format tag, or the fixed counts, and the header's
// four); `offset` is left at the header. DB_OK, -255 or -2.
int read_database_bounds(std::span<const std::byte> file, std::size_t& offset, DatabaseBounds& bounds);

// Whether a unit record of the file (at position `index` of its block) is
// unused or carries its number as its id, and whether a nation record is
// unused or named: a file of zeros fails one of them.
bool unit_record_names_itself(const std::byte* record, std::size_t index);
bool nation_record_is_named(const std::byte* record);

// Checks the bytes of a whole database file; 1 with `checked` filled, or
// -255, -2 or -3 (blocks that hold no game: a used unit whose id is not its
// number, a used nation without a name). Nothing anywhere changes.
int check_scenario_database(std::span<const std::byte> file, CheckedDatabase& checked);

// Copies a checked file into `store` (the live store or a staging copy).
void place_scenario_database(std::span<const std::byte> file, const CheckedDatabase& checked, GameStore& store);

// Reads the first 4840 bytes of a database into db_header; 1, -1 or -2.
int read_scenario_header(const char* path);

// Reads the header of a database (a game path) into `header`: 1, -1 when
// the file cannot be opened, -2 when it is shorter than a header or a read
// fails (then `header` is unchanged).
int read_database_header(const char* path, GED_HEADER& header);

}  // namespace ardensk
