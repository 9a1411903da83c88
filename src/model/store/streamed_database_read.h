// Reading a scenario database (or a saved game's state file) into the store
// block by block, through one buffer that each block reuses: the records are
// checked as they arrive and written where they belong, and every store page
// they change is kept in a rollback log first, so that a refused file leaves
// the store as it was without the whole file ever being staged in memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "model/store/page_rollback.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"

namespace ardensk {

/// How a file could be opened for a stream.
enum class StreamOpened {
    open,       ///< a regular file of a size the caller allows
    too_large,  ///< a regular file larger than the caller allows
    unusable,   ///< not a regular file, empty, or not readable: the caller reads it whole
};

/// One database file on its way into a store. The file's counts are read
/// and its blocks laid out first (lay_out), so that a caller can look at a
/// few records of it (read_at) before the store changes; read_blocks then
/// takes every block into the store. Until the stream goes, undo() puts the
/// store back as it was before read_blocks.
class DatabaseStream {
public:
    explicit DatabaseStream(GameStore& store);
    ~DatabaseStream();
    DatabaseStream(const DatabaseStream&) = delete;
    DatabaseStream& operator=(const DatabaseStream&) = delete;

    /// Opens the file at `path`, read as it goes; a file of more than
    /// `largest` bytes is not opened.
    StreamOpened open(const std::filesystem::path& path, std::size_t largest);

    /// Takes `bytes`, a whole file read before, as the file (they must
    /// outlive the stream).
    void open(std::span<const std::byte> bytes);

    /// Reads the counts the file states and lays its blocks out over its
    /// size: DB_OK, DB_BAD_BEGINNING or DB_BROKEN; nullopt when its first
    /// bytes do not read. Nothing changes anywhere.
    std::optional<int> lay_out();

    /// Where the blocks lie, once lay_out gave DB_OK.
    const CheckedDatabase& layout() const { return layout_; }

    /// The file's size in bytes.
    std::size_t size() const { return size_; }

    /// The header's bytes as the file holds them, once lay_out gave DB_OK.
    const std::byte* header() const { return head_ + layout_.header_offset; }

    /// Reads `size` bytes from `offset` of the file into `to`; false when
    /// the file does not give them.
    bool read_at(std::size_t offset, std::byte* to, std::size_t size);

    /// Takes every block into the store, each record checked as it arrives,
    /// and the file's counts: DB_OK, DB_BROKEN (a record names a place
    /// outside its table) or DB_NO_GAME; nullopt when the file did not give
    /// the bytes its size promised. On anything but DB_OK the store is as
    /// it was.
    std::optional<int> read_blocks();

    /// Puts back every store page read_blocks changed.
    void undo() { log_.undo(); }

private:
    enum class Step;

    bool read(std::byte* to, std::size_t size);
    bool seek(std::size_t offset);
    Step block(std::size_t index);
    Step place_by_fields(std::size_t index, int count, std::vector<bool>& named);
    void check_game(std::size_t index, const std::byte* records, std::size_t first, int count);
    void write_emptied(std::size_t index, std::byte* first, int count);

    GameStore& store_;
    PageRollback log_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::span<const std::byte> bytes_;  ///< the file, when it was read whole before
    std::size_t at_ = 0;                ///< the next byte of `bytes_` to read
    std::size_t size_ = 0;
    std::byte head_[kGedPrefixSize + sizeof(GED_HEADER)] = {};
    CheckedDatabase layout_;
    std::unique_ptr<std::byte[]> buffer_;  ///< what a block is read through
    std::size_t buffer_size_ = 0;
    // Each block's records as a reset store holds them, where they lie in
    // this store, so that the log keeps such pages as marks.
    std::vector<PageRollback::EmptyRecords> empties_;
    bool holds_a_game_ = true;
};

/// Reads the database file at `path` into `store` with the checks and the
/// results of read_scenario_database (1, -255, -2 or -3; on a refusal the
/// store is exactly as before). nullopt, with the store unchanged, when the
/// file is not a regular file of a size the format allows or does not read
/// whole at the size it states: the caller then reads it whole and gives
/// the result its bytes give.
std::optional<int> stream_scenario_database(const std::filesystem::path& path, GameStore& store);

}  // namespace ardensk
