// The blocks of a file of the game, declared once per file kind.
//
// A file of the game is a sequence of blocks of raw records, each block
// taken from one member of a store: how many records the file holds, and
// whether each lands at its position or at the index its own fields name.
// A file kind lists its blocks once, as a table of FileBlock; the reader,
// the writer and the text termination of every record read work from that
// table.
//
// Reading is all-or-nothing: the whole file is first checked where it lies
// in memory (every block present, every placing field in range) and only
// then copied into the store, so a damaged file changes nothing.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "model/layout/record_array.h"
#include "model/layout/touch_tracked_array.h"
#include "platform/atomic_file.h"

namespace ardensk {

/// How a block meets the end of the file.
enum class BlockEnd {
    Whole,    ///< every record must be in the file
    MayStop,  ///< the file may end inside: whole records it holds are taken, the rest emptied
};

/// One block of a file kind. `Store` holds the records, `Bounds` the counts
/// a file states for itself (read before the blocks, from its first bytes).
template <typename Store, typename Bounds>
struct FileBlock {
    using CountFn = int (*)(const Bounds&);
    using PlaceFn = int (*)(const std::byte* record);
    using TestFn = bool (*)(const std::byte* record);
    using StampFn = void (*)(std::byte* record, int index);
    using RecordFn = void (*)(std::byte* record);
    using RecordsFn = void (*)(std::byte* first, int count);

    const char* name = "";              ///< the block's name, for tests and messages
    std::size_t record_size = 0;        ///< bytes of one record, in the file and in the store
    int capacity = 0;                   ///< records the store member holds
    std::byte* (*records)(Store&) = nullptr;  ///< the member's first record
    CountFn count = nullptr;            ///< records a file holds; nullptr: all `capacity`
    PlaceFn place = nullptr;            ///< index named by the record's own fields; nullptr: by position
    TestFn written = nullptr;           ///< whether the writer writes a record; nullptr: all
    StampFn stamp = nullptr;            ///< sets fields of a record just before it is written
    RecordFn vacate = nullptr;          ///< empties a record of a placed block that the file does not name,
                                        ///< by setting fixed fields to fixed values
    RecordsFn terminate = nullptr;      ///< ends every text of the records within its field
    RecordsFn clear = nullptr;          ///< empties records a stopping file lacks
    BlockEnd end = BlockEnd::Whole;     ///< whether the file may end inside the block

    // Chained refinements, for readable tables.
    constexpr FileBlock counted(CountFn f) const { FileBlock b = *this; b.count = f; return b; }
    constexpr FileBlock placed(PlaceFn f, TestFn w) const { FileBlock b = *this; b.place = f; b.written = w; return b; }
    constexpr FileBlock stamped(StampFn f) const { FileBlock b = *this; b.stamp = f; return b; }
    constexpr FileBlock vacated(RecordFn f) const { FileBlock b = *this; b.vacate = f; return b; }
    constexpr FileBlock may_stop() const { FileBlock b = *this; b.end = BlockEnd::MayStop; return b; }
};

namespace block_table_detail {

// The record type and record count of a store member: nested record tables
// are seen as one flat run of their innermost records.
template <typename Member>
struct Shape {
    using Record = Member;
    static constexpr int count = 1;
};

template <typename Inner, int Count>
struct Shape<RecordArray<Inner, Count>> {
    static_assert(sizeof(RecordArray<Inner, Count>) == sizeof(Inner) * Count);
    using Record = typename Shape<Inner>::Record;
    static constexpr int count = Count * Shape<Inner>::count;
};

template <typename Inner, int Count>
struct Shape<TouchTrackedArray<Inner, Count>> : Shape<RecordArray<Inner, Count>> {};

template <typename Pointer>
struct MemberOf;

template <typename S, typename M>
struct MemberOf<M S::*> {
    using Store = S;
    using Member = M;
};

template <typename Record>
void terminate_records(std::byte* first, int count)
{
    if constexpr (requires(Record& r) { r.terminate_texts(); }) {
        Record* records = reinterpret_cast<Record*>(first);
        for (int i = 0; i < count; ++i) records[i].terminate_texts();
    }
}

template <typename Record>
void clear_records(std::byte* first, int count)
{
    Record* records = reinterpret_cast<Record*>(first);
    for (int i = 0; i < count; ++i) clear_record(records[i]);
}

}  // namespace block_table_detail

/// A block of the records of store member `Member`, all of them, by position.
template <auto Member, typename Bounds>
constexpr auto records_block(const char* name)
{
    using Store = typename block_table_detail::MemberOf<decltype(Member)>::Store;
    using Shape = block_table_detail::Shape<typename block_table_detail::MemberOf<decltype(Member)>::Member>;
    using Record = typename Shape::Record;
    static_assert(std::is_trivially_copyable_v<Record>);
    FileBlock<Store, Bounds> b;
    b.name = name;
    b.record_size = sizeof(Record);
    b.capacity = Shape::count;
    b.records = [](Store& s) { return reinterpret_cast<std::byte*>(&(s.*Member)); };
    b.terminate = &block_table_detail::terminate_records<Record>;
    b.clear = &block_table_detail::clear_records<Record>;
    return b;
}

/// A block that holds store member `Member` as plain bytes, for a block the
/// file may end anywhere inside (each byte it holds is taken).
template <auto Member, typename Bounds>
constexpr auto bytes_block(const char* name)
{
    using Types = block_table_detail::MemberOf<decltype(Member)>;
    using Store = typename Types::Store;
    static_assert(!requires(typename Types::Member& r) { r.terminate_texts(); }, "a block of texts is read by records");
    FileBlock<Store, Bounds> b;
    b.name = name;
    b.record_size = 1;
    b.capacity = static_cast<int>(sizeof(typename Types::Member));
    b.records = [](Store& s) { return reinterpret_cast<std::byte*>(&(s.*Member)); };
    b.clear = [](std::byte* first, int count) { std::memset(first, 0, static_cast<std::size_t>(count)); };
    return b;
}

/// A field of a record as it lies in a file (records are packed and the
/// file's bytes need not be aligned).
template <typename Field>
Field field_at(const std::byte* record, std::size_t offset)
{
    Field value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

/// Where one block lies in a file that was checked.
struct BlockExtent {
    std::size_t offset = 0;  ///< first byte of the block in the file
    int present = 0;         ///< records the file holds whole
    int wanted = 0;          ///< records the file states it holds
};

/// Lays the blocks of `blocks` out in a file of `file_size` bytes, from
/// `offset` on, with the counts `bounds` gives: fills `extents` and returns
/// true when the file is long enough for every block it must hold whole.
/// The records themselves are not looked at.
template <typename Store, typename Bounds>
bool lay_out_blocks(std::span<const FileBlock<Store, Bounds>> blocks, const Bounds& bounds, std::size_t file_size,
                    std::size_t offset, std::vector<BlockExtent>& extents)
{
    extents.clear();
    bool first_stop = true;
    for (const FileBlock<Store, Bounds>& b : blocks) {
        const int wanted = b.count != nullptr ? b.count(bounds) : b.capacity;
        if (wanted < 0 || wanted > b.capacity) return false;
        const std::size_t left = file_size - offset;
        int present = wanted;
        if (left < b.record_size * static_cast<std::size_t>(wanted)) {
            if (b.end == BlockEnd::Whole) return false;
            // A file may stop inside its last blocks, but not before them.
            if (first_stop && left == 0) return false;
            present = static_cast<int>(left / b.record_size);
        }
        if (b.end == BlockEnd::MayStop) first_stop = false;
        extents.push_back(BlockExtent{offset, present, wanted});
        offset += b.record_size * static_cast<std::size_t>(present);
    }
    return true;
}

/// Checks that `file`, from `offset` on, holds every block of `blocks` with
/// the counts `bounds` gives and placing fields within their tables; fills
/// `extents` and returns true when it does. Nothing is written anywhere else.
template <typename Store, typename Bounds>
bool check_blocks(std::span<const FileBlock<Store, Bounds>> blocks, const Bounds& bounds,
                  std::span<const std::byte> file, std::size_t offset, std::vector<BlockExtent>& extents)
{
    if (!lay_out_blocks(blocks, bounds, file.size(), offset, extents)) return false;
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const FileBlock<Store, Bounds>& b = blocks[n];
        if (b.place == nullptr) continue;
        const std::byte* first = file.data() + extents[n].offset;
        for (int i = 0; i < extents[n].present; ++i) {
            const int index = b.place(first + b.record_size * static_cast<std::size_t>(i));
            if (index < 0 || index >= b.capacity) return false;
        }
    }
    return true;
}

/// Copies a file that check_blocks accepted into the store, block by block.
/// Only the pages that differ from the file are written, so that reading a
/// file the store already holds, or the empty records of a file into an
/// empty store, leaves those pages untouched. Every text of a record read
/// ends within its field.
template <typename Store, typename Bounds>
void place_blocks(std::span<const FileBlock<Store, Bounds>> blocks, std::span<const BlockExtent> extents,
                  std::span<const std::byte> file, Store& store)
{
    std::vector<bool> named;
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const FileBlock<Store, Bounds>& b = blocks[n];
        const BlockExtent& e = extents[n];
        std::byte* first = b.records(store);
        const std::byte* from = file.data() + e.offset;
        if (b.place == nullptr) {
            copy_changed(first, from, b.record_size * static_cast<std::size_t>(e.present));
            if (b.terminate != nullptr) b.terminate(first, e.present);
            // Records a stopping file lacks are empty, never what was there before.
            if (e.present < e.wanted)
                b.clear(first + b.record_size * static_cast<std::size_t>(e.present), e.wanted - e.present);
            continue;
        }
        named.assign(b.vacate != nullptr ? static_cast<std::size_t>(b.capacity) : 0, false);
        for (int i = 0; i < e.present; ++i, from += b.record_size) {
            const int index = b.place(from);
            std::byte* to = first + b.record_size * static_cast<std::size_t>(index);
            copy_changed(to, from, b.record_size);
            if (b.terminate != nullptr) b.terminate(to, 1);
            if (!named.empty()) named[static_cast<std::size_t>(index)] = true;
        }
        for (std::size_t i = 0; i < named.size(); ++i)
            if (!named[i]) b.vacate(first + b.record_size * i);
    }
}

/// Writes every block of the store in order: all records of a block by
/// position, the written ones of a placed block. False on the first failure.
template <typename Store, typename Bounds>
bool write_blocks(std::span<const FileBlock<Store, Bounds>> blocks, Store& store, AtomicFile& out)
{
    for (const FileBlock<Store, Bounds>& b : blocks) {
        std::byte* first = b.records(store);
        if (b.written == nullptr && b.stamp == nullptr) {
            if (!out.write(first, b.record_size * static_cast<std::size_t>(b.capacity))) return false;
            continue;
        }
        for (int i = 0; i < b.capacity; ++i) {
            std::byte* record = first + b.record_size * static_cast<std::size_t>(i);
            if (b.written != nullptr && !b.written(record)) continue;
            if (b.stamp != nullptr) b.stamp(record, i);
            if (!out.write(record, b.record_size)) return false;
        }
    }
    return true;
}

}  // namespace ardensk
