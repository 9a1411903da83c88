#include "model/store/streamed_database_read.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "model/store/database_block_table.h"
#include "model/store/page_rollback.h"
#include "model/store/scenario_database.h"

namespace fs = std::filesystem;

namespace ardensk {

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The buffer a block is read through: large enough for the biggest record,
// small enough to stay in the caches while its records are checked.
constexpr std::size_t kChunkBytes = 256 * 1024;

enum class Step {
    read,     // the block is in the store
    refused,  // a record names a place outside its table
    unread,   // the file did not give the bytes its size promised
};

class BlockStream {
public:
    BlockStream(std::FILE* file, GameStore& store)
        : file_(file), store_(store), log_(reinterpret_cast<std::byte*>(&store), sizeof store)
    {
        std::size_t largest = kChunkBytes;
        const std::span<const DatabaseBlock> blocks = database_blocks();
        empty_bytes_.resize(blocks.size());
        for (std::size_t n = 0; n < blocks.size(); ++n) {
            const DatabaseBlock& b = blocks[n];
            largest = std::max(largest, b.record_size);
            empty_bytes_[n].resize(b.record_size);
            b.clear(empty_bytes_[n].data(), 1);
            std::byte* first = b.records(store);
            empties_.push_back(PageRollback::EmptyRecords{empty_bytes_[n].data(), b.record_size, first,
                                                          first + b.record_size * static_cast<std::size_t>(b.capacity)});
        }
        buffer_.resize(largest);
    }

    bool read(std::size_t bytes) { return std::fread(buffer_.data(), 1, bytes, file_) == bytes; }

    // Skips what lies before the first block (the counts prefix).
    bool skip(std::size_t bytes) { return bytes == 0 || read(bytes); }

    Step block(std::size_t index, const BlockExtent& extent);

    // A used unit carries its own number as its id, a used nation has a
    // name: a file of zeros passes every other check.
    bool holds_a_game() const { return holds_a_game_; }

    void undo() { log_.undo(); }

private:
    void check_game(std::size_t index, std::size_t first, int count);
    Step place_by_fields(const DatabaseBlock& b, std::size_t index, int count, std::vector<bool>& named);
    void write_emptied(std::size_t index, std::byte* first, int count);

    std::FILE* file_;
    GameStore& store_;
    PageRollback log_;
    std::vector<std::byte> buffer_;
    // Each block's records as a reset store holds them, so that the log
    // keeps such pages as marks.
    std::vector<std::vector<std::byte>> empty_bytes_;
    std::vector<PageRollback::EmptyRecords> empties_;
    bool holds_a_game_ = true;
};

void BlockStream::check_game(std::size_t index, std::size_t first, int count)
{
    static const auto units = static_cast<std::size_t>(database_block_index("units"));
    static const auto nations = static_cast<std::size_t>(database_block_index("nations"));
    if (index != units && index != nations) return;
    const std::size_t size = database_blocks()[index].record_size;
    for (int i = 0; i < count; ++i) {
        const std::byte* record = buffer_.data() + size * static_cast<std::size_t>(i);
        const bool fits = index == units ? unit_record_names_itself(record, first + static_cast<std::size_t>(i))
                                         : nation_record_is_named(record);
        if (!fits) holds_a_game_ = false;
    }
}

Step BlockStream::place_by_fields(const DatabaseBlock& b, std::size_t index, int count, std::vector<bool>& named)
{
    static const auto battles = static_cast<std::size_t>(database_block_index("battles"));
    std::byte* first = b.records(store_);
    for (int i = 0; i < count; ++i) {
        std::byte* record = buffer_.data() + b.record_size * static_cast<std::size_t>(i);
        const int place = b.place(record);
        if (place < 0 || place >= b.capacity) return Step::refused;
        if (b.terminate != nullptr) b.terminate(record, 1);
        log_.write(first + b.record_size * static_cast<std::size_t>(place), record, b.record_size,
                   &empties_[index]);
        if (!named.empty()) named[static_cast<std::size_t>(place)] = true;
        // The battle table's marks do not see a write past its accessors.
        if (index == battles) store_.battles.touch(place / kBattleSlots);
    }
    return Step::read;
}

// Writes `count` records from `first` on as the block empties them.
void BlockStream::write_emptied(std::size_t index, std::byte* first, int count)
{
    const DatabaseBlock& b = database_blocks()[index];
    const int per_chunk = static_cast<int>(buffer_.size() / b.record_size);
    for (int done = 0; done < count;) {
        const int n = std::min(per_chunk, count - done);
        b.clear(buffer_.data(), n);
        log_.write(first + b.record_size * static_cast<std::size_t>(done), buffer_.data(),
                   b.record_size * static_cast<std::size_t>(n), &empties_[index]);
        done += n;
    }
}

Step BlockStream::block(std::size_t index, const BlockExtent& extent)
{
    const DatabaseBlock& b = database_blocks()[index];
    std::byte* first = b.records(store_);
    const int per_chunk = static_cast<int>(buffer_.size() / b.record_size);
    std::vector<bool> named(b.place != nullptr && b.vacate != nullptr ? static_cast<std::size_t>(b.capacity) : 0);
    for (int done = 0; done < extent.present;) {
        const int count = std::min(per_chunk, extent.present - done);
        if (!read(b.record_size * static_cast<std::size_t>(count))) return Step::unread;
        check_game(index, static_cast<std::size_t>(done), count);
        if (b.place != nullptr) {
            if (place_by_fields(b, index, count, named) == Step::refused) return Step::refused;
        } else {
            if (b.terminate != nullptr) b.terminate(buffer_.data(), count);
            log_.write(first + b.record_size * static_cast<std::size_t>(done), buffer_.data(),
                       b.record_size * static_cast<std::size_t>(count), &empties_[index]);
        }
        done += count;
    }
    // Records a stopping file lacks are empty, never what was there before.
    if (b.place == nullptr && extent.present < extent.wanted)
        write_emptied(index, first + b.record_size * static_cast<std::size_t>(extent.present),
                      extent.wanted - extent.present);
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (named[i]) continue;
        std::byte* record = first + b.record_size * i;
        std::copy(record, record + b.record_size, buffer_.data());
        b.vacate(buffer_.data());
        log_.write(record, buffer_.data(), b.record_size, &empties_[index]);
    }
    return Step::read;
}

}  // namespace

std::optional<int> stream_scenario_database(const fs::path& path, GameStore& store)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t stated = fs::file_size(path, error);
    if (error || stated == 0 || stated > kLargestDatabaseBytes) return std::nullopt;
    const auto size = static_cast<std::size_t>(stated);
    const FileHandle file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    // Unbuffered: each read goes straight from the file into the block buffer.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);

    // The counts the file states come first: they say where its blocks lie.
    std::byte head[kGedPrefixSize + sizeof(GED_HEADER)];
    const std::size_t head_size = std::min(size, sizeof head);
    if (std::fread(head, 1, head_size, file.get()) != head_size) return std::nullopt;
    CheckedDatabase layout;
    const int opened = read_database_bounds(std::span<const std::byte>(head, head_size), layout.header_offset,
                                            layout.bounds);
    if (opened != DB_OK) return opened;
    if (!lay_out_blocks(database_blocks(), layout.bounds, size, layout.header_offset, layout.extents))
        return DB_BROKEN;
    std::rewind(file.get());

    BlockStream stream(file.get(), store);
    if (!stream.skip(layout.header_offset)) return std::nullopt;
    for (std::size_t n = 0; n < layout.extents.size(); ++n) {
        const Step step = stream.block(n, layout.extents[n]);
        if (step == Step::read) continue;
        stream.undo();
        if (step == Step::refused) return DB_BROKEN;
        return std::nullopt;
    }
    if (!stream.holds_a_game()) {
        stream.undo();
        return DB_NO_GAME;
    }
    store.db_counts = layout.bounds.counts;
    return DB_OK;
}

}  // namespace ardensk
