// The two files of a saved game, as layouts: the record file (".sav"),
// whose one block is the save header, and the trailer at the end of the
// state file (the ".dat" beside it), which carries the headline log and the
// turn headlines after the game state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/context/game_context.h"
#include "model/store/block_table.h"
#include "model/store/scenario_database.h"

namespace ardensk {

/// The record file states no counts of its own.
struct SaveRecordBounds {};

using SaveRecordBlock = FileBlock<SavedGameState, SaveRecordBounds>;

// The blocks of the record file: the save header, whole, then the seats'
// signing keys, which a save of before them lacks.
std::span<const SaveRecordBlock> save_record_blocks();

/// The most bytes a record file holds: the header and the seats' keys.
inline constexpr std::size_t kSaveRecordFileBytes = sizeof(SAVE_HEADER) + sizeof(SEAT_KEYS);

/// Bytes of each line of the trailer (a log line or a turn headline),
/// zero-terminated and zero-filled.
inline constexpr std::size_t kTrailerLineBytes = 255;

/// The most lines a trailer may hold: far more than the longest game's
/// headline log, and a bound on what a state file's size may be.
inline constexpr std::size_t kLargestTrailerLines = 1000000;

/// The largest state file: the largest database and the longest trailer.
inline constexpr std::size_t kLargestStateFileBytes = kLargestDatabaseBytes + kLargestTrailerLines * kTrailerLineBytes;

// Where the writer puts the trailer: the end of the state when every area
// and province record is stored, for the header's battle and option counts.
std::uint64_t trailer_offset(int battle_count, int option_count);

// The trailer's records: each log line, top line first (cut to 254
// characters), then the first `headline_count` turn headlines.
std::vector<char> trailer_records(const std::vector<std::string>& log_lines, int headline_count);

/// A trailer read from a state file, not yet taken into the game.
struct SavedGameTrailer {
    std::vector<std::string> log_lines;   ///< the headline log, top line first
    std::vector<char> headline_records;   ///< the turn headlines' records, kTrailerLineBytes each
    int headline_count = 0;               ///< records in headline_records
};

/// Where a state file's trailer lies and how many lines of each kind it holds.
struct TrailerPlace {
    std::uint64_t offset = 0;     ///< its first byte in the state file
    std::int32_t log_count = 0;   ///< headline log lines
    std::int32_t headline_count = 0;  ///< turn headlines the file states
};

// The trailer of a state file of `file_size` bytes whose header (the bytes
// at `header`) starts at `header_offset`: it begins where trailer_offset
// puts it for the header's battle and option counts, and the header's two
// counts say how many lines it holds. Nullopt (a damaged file) when the
// counts are negative or the file does not end exactly after that many
// lines: cut short, or with bytes appended.
std::optional<TrailerPlace> find_trailer(const std::byte* header, std::size_t header_offset, std::size_t file_size);

// Takes the trailer's lines from `lines`, the state file's bytes from the
// trailer's place to its end.
void read_trailer_lines(const char* lines, const TrailerPlace& place, SavedGameTrailer& trailer);

}  // namespace ardensk
