#include "model/store/streamed_database_read.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "model/store/database_block_table.h"
#include "model/store/vacant_records.h"

namespace fs = std::filesystem;

namespace ardensk {

namespace {

// The buffer a block is read through: large enough for the biggest record,
// small enough to stay in the caches while its records are checked.
constexpr std::size_t kChunkBytes = 256 * 1024;

// Each block's record as a reset store holds it, so that the log keeps
// pages of such records as marks; made once.
const std::vector<std::vector<std::byte>>& empty_records()
{
    static const std::vector<std::vector<std::byte>> records = [] {
        std::vector<std::vector<std::byte>> made;
        for (const DatabaseBlock& b : database_blocks()) {
            made.emplace_back(b.record_size);
            b.clear(made.back().data(), 1);
        }
        return made;
    }();
    return records;
}

// What each block's vacate function sets, found once.
const VacantPattern& vacant_pattern(std::size_t block)
{
    static const std::vector<VacantPattern> patterns = [] {
        std::vector<VacantPattern> found;
        for (const DatabaseBlock& b : database_blocks()) found.emplace_back(b);
        return found;
    }();
    return patterns[block];
}

}  // namespace

enum class DatabaseStream::Step {
    read,     // the block is in the store
    refused,  // a record names a place outside its table
    unread,   // the file did not give the bytes its size promised
};

DatabaseStream::DatabaseStream(GameStore& store)
    : store_(store), log_(reinterpret_cast<std::byte*>(&store), sizeof store), file_(nullptr, &std::fclose)
{
    const std::span<const DatabaseBlock> blocks = database_blocks();
    const std::vector<std::vector<std::byte>>& empty = empty_records();
    std::size_t largest = kChunkBytes;
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const DatabaseBlock& b = blocks[n];
        largest = std::max(largest, b.record_size);
        std::byte* first = b.records(store);
        empties_.push_back(PageRollback::EmptyRecords{empty[n].data(), b.record_size, first,
                                                      first + b.record_size * static_cast<std::size_t>(b.capacity)});
    }
    buffer_size_ = largest;
    buffer_ = std::make_unique_for_overwrite<std::byte[]>(largest);
}

DatabaseStream::~DatabaseStream() = default;

StreamOpened DatabaseStream::open(const fs::path& path, std::size_t largest)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return StreamOpened::unusable;
    const std::uintmax_t stated = fs::file_size(path, error);
    if (error || stated == 0) return StreamOpened::unusable;
    if (stated > largest) return StreamOpened::too_large;
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) return StreamOpened::unusable;
    // Unbuffered: each read goes straight from the file into the block buffer.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    size_ = static_cast<std::size_t>(stated);
    return StreamOpened::open;
}

void DatabaseStream::open(std::span<const std::byte> bytes)
{
    file_.reset();
    bytes_ = bytes;
    at_ = 0;
    size_ = bytes.size();
}

bool DatabaseStream::read(std::byte* to, std::size_t size)
{
    if (file_) return std::fread(to, 1, size, file_.get()) == size;
    if (size > bytes_.size() - at_) return false;
    std::memcpy(to, bytes_.data() + at_, size);
    at_ += size;
    return true;
}

bool DatabaseStream::seek(std::size_t offset)
{
    if (offset > size_) return false;
    if (file_) return std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0;
    at_ = offset;
    return true;
}

bool DatabaseStream::read_at(std::size_t offset, std::byte* to, std::size_t size)
{
    return size <= size_ && offset <= size_ - size && seek(offset) && read(to, size);
}

std::optional<int> DatabaseStream::lay_out()
{
    // The counts the file states come first: they say where its blocks lie.
    const std::size_t head_size = std::min(size_, sizeof head_);
    if (!read_at(0, head_, head_size)) return std::nullopt;
    const int opened = read_database_bounds(std::span<const std::byte>(head_, head_size), layout_.header_offset,
                                            layout_.bounds);
    if (opened != DB_OK) return opened;
    if (!lay_out_blocks(database_blocks(), layout_.bounds, size_, layout_.header_offset, layout_.extents))
        return DB_BROKEN;
    return DB_OK;
}

void DatabaseStream::check_game(std::size_t index, const std::byte* records, std::size_t first, int count)
{
    static const auto units = static_cast<std::size_t>(database_block_index("units"));
    static const auto nations = static_cast<std::size_t>(database_block_index("nations"));
    if (index != units && index != nations) return;
    const std::size_t size = database_blocks()[index].record_size;
    for (int i = 0; i < count; ++i) {
        const std::byte* record = records + size * static_cast<std::size_t>(i);
        const bool fits = index == units ? unit_record_names_itself(record, first + static_cast<std::size_t>(i))
                                         : nation_record_is_named(record);
        if (!fits) holds_a_game_ = false;
    }
}

DatabaseStream::Step DatabaseStream::place_by_fields(std::size_t index, int count, std::vector<bool>& named)
{
    static const auto battle_block = static_cast<std::size_t>(database_block_index("battles"));
    const DatabaseBlock& b = database_blocks()[index];
    std::byte* first = b.records(store_);
    for (int i = 0; i < count; ++i) {
        std::byte* record = buffer_.get() + b.record_size * static_cast<std::size_t>(i);
        const int place = b.place(record);
        if (place < 0 || place >= b.capacity) return Step::refused;
        if (b.terminate != nullptr) b.terminate(record, 1);
        log_.write(first + b.record_size * static_cast<std::size_t>(place), record, b.record_size,
                   &empties_[index]);
        if (!named.empty()) named[static_cast<std::size_t>(place)] = true;
        // The battle table's marks do not see a write past its accessors.
        if (index == battle_block) store_.battles.touch(place / kBattleSlots);
    }
    return Step::read;
}

// Writes `count` records from `first` on as the block empties them.
void DatabaseStream::write_emptied(std::size_t index, std::byte* first, int count)
{
    const DatabaseBlock& b = database_blocks()[index];
    const int per_chunk = static_cast<int>(buffer_size_ / b.record_size);
    for (int done = 0; done < count;) {
        const int n = std::min(per_chunk, count - done);
        b.clear(buffer_.get(), n);
        log_.write(first + b.record_size * static_cast<std::size_t>(done), buffer_.get(),
                   b.record_size * static_cast<std::size_t>(n), &empties_[index]);
        done += n;
    }
}

DatabaseStream::Step DatabaseStream::block(std::size_t index)
{
    const DatabaseBlock& b = database_blocks()[index];
    const BlockExtent& extent = layout_.extents[index];
    std::byte* first = b.records(store_);
    const int per_chunk = static_cast<int>(buffer_size_ / b.record_size);
    std::vector<bool> named(b.place != nullptr && b.vacate != nullptr ? static_cast<std::size_t>(b.capacity) : 0);
    for (int done = 0; done < extent.present;) {
        const int count = std::min(per_chunk, extent.present - done);
        const std::size_t bytes = b.record_size * static_cast<std::size_t>(count);
        std::byte* to = first + b.record_size * static_cast<std::size_t>(done);
        // Store pages of zeros or emptied records (a store just reset) need
        // no compare and no copy kept: the file is read straight into them.
        const bool straight = b.place == nullptr && log_.keep_marked(to, bytes, &empties_[index]);
        std::byte* records = straight ? to : buffer_.get();
        if (!read(records, bytes)) return Step::unread;
        check_game(index, records, static_cast<std::size_t>(done), count);
        if (b.place != nullptr) {
            if (place_by_fields(index, count, named) == Step::refused) return Step::refused;
        } else {
            if (b.terminate != nullptr) b.terminate(records, count);
            if (!straight) log_.write(to, records, bytes, &empties_[index]);
        }
        done += count;
    }
    // Records a stopping file lacks are empty, never what was there before.
    if (b.place == nullptr && extent.present < extent.wanted)
        write_emptied(index, first + b.record_size * static_cast<std::size_t>(extent.present),
                      extent.wanted - extent.present);
    const VacantPattern& vacant = vacant_pattern(index);
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (named[i]) continue;
        std::byte* record = first + b.record_size * i;
        // Most records the file does not name are vacant already: only the
        // bytes vacate sets are looked at, and nothing is copied.
        if (vacant.vacant(record)) continue;
        std::copy(record, record + b.record_size, buffer_.get());
        b.vacate(buffer_.get());
        log_.write(record, buffer_.get(), b.record_size, &empties_[index]);
    }
    return Step::read;
}

std::optional<int> DatabaseStream::read_blocks()
{
    holds_a_game_ = true;
    if (!seek(layout_.header_offset)) return std::nullopt;
    for (std::size_t n = 0; n < layout_.extents.size(); ++n) {
        const Step step = block(n);
        if (step == Step::read) continue;
        log_.undo();
        if (step == Step::refused) return DB_BROKEN;
        return std::nullopt;
    }
    // A used unit carries its own number as its id, a used nation has a
    // name: a file of zeros passes every other check.
    if (!holds_a_game_) {
        log_.undo();
        return DB_NO_GAME;
    }
    const auto* counts = reinterpret_cast<const std::byte*>(&layout_.bounds.counts);
    log_.write(reinterpret_cast<std::byte*>(&store_.db_counts), counts, sizeof store_.db_counts);
    return DB_OK;
}

std::optional<int> stream_scenario_database(const fs::path& path, GameStore& store)
{
    DatabaseStream stream(store);
    if (stream.open(path, kLargestDatabaseBytes) != StreamOpened::open) return std::nullopt;
    const std::optional<int> laid_out = stream.lay_out();
    if (laid_out != DB_OK) return laid_out;
    return stream.read_blocks();
}

}  // namespace ardensk
