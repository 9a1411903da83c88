// Fixed-size record tables of the game-state store, with the one access
// vocabulary every table shares: is an index a used record, the record or
// none, and every used record in index order.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <new>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ardensk {

// A record type may say when it is in use (`bool in_use() const`) and how it
// is emptied (`void clear()`); without them every record counts as used and
// clearing fills it with zero bytes.
template <typename Record>
concept HasInUse = requires(const Record& r) { { r.in_use() } -> std::convertible_to<bool>; };

template <typename Record>
concept HasClear = requires(Record& r) { r.clear(); };

template <typename Record>
void clear_record(Record& r)
{
    if constexpr (HasClear<Record>) {
        r.clear();
    } else {
        static_assert(std::is_trivially_copyable_v<Record>);
        std::memset(static_cast<void*>(&r), 0, sizeof r);
    }
}

// A record in its emptied state, for a state group's default member
// initializer: the group then starts as clear_record leaves the record.
template <typename Record>
Record cleared_record()
{
    Record r;
    clear_record(r);
    return r;
}

// Copies `size` bytes from `from` to `to` (which must not overlap), writing
// only the memory pages of `to` whose bytes differ: an unchanged page is
// neither dirtied nor, when it was never touched, made resident. Pages are
// taken as 4096 bytes, the smallest the game runs on.
inline void copy_changed(std::byte* to, const std::byte* from, std::size_t size)
{
    constexpr std::size_t kPage = 4096;
    while (size != 0) {
        const std::size_t to_page_end = kPage - reinterpret_cast<std::uintptr_t>(to) % kPage;
        const std::size_t piece = size < to_page_end ? size : to_page_end;
        if (std::memcmp(to, from, piece) != 0) std::memcpy(to, from, piece);
        to += piece;
        from += piece;
        size -= piece;
    }
}

// Marks the construction of a table over memory that holds only zero bytes:
// an object of static storage, which the program zero-fills before any
// constructor runs. Such a table writes only the bytes of its emptied
// records that are not zero, so that the pages an emptied record leaves at
// zero are neither written nor made resident at start.
struct ZeroFilledStorage {};

// The bytes of an emptied record that are not zero, as runs of offsets and
// their bytes; zero gaps shorter than a few words are kept inside a run.
struct NonZeroRuns {
    struct Run {
        std::size_t offset;
        std::size_t size;
    };
    std::vector<Run> runs;
    std::vector<std::byte> bytes;  // the runs' bytes, back to back

    // Writes the runs into a record's bytes.
    void write_to(std::byte* record) const
    {
        const std::byte* from = bytes.data();
        for (const Run& run : runs) {
            std::memcpy(record + run.offset, from, run.size);
            from += run.size;
        }
    }
};

inline NonZeroRuns nonzero_runs(const std::byte* record, std::size_t size)
{
    constexpr std::size_t kLongestGap = 32;
    NonZeroRuns out;
    std::size_t i = 0;
    while (i < size) {
        if (record[i] == std::byte{0}) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = i + 1;  // one past the last non-zero byte of the run
        for (std::size_t j = end; j < size && j < end + kLongestGap; ++j)
            if (record[j] != std::byte{0}) end = j + 1;
        while (end < size && record[end] != std::byte{0}) ++end;
        out.runs.push_back({start, end - start});
        out.bytes.insert(out.bytes.end(), record + start, record + end);
        i = end;
    }
    return out;
}

template <typename Record>
bool record_in_use(const Record& r)
{
    if constexpr (HasInUse<Record>) return r.in_use();
    else return true;
}

// Count records of Record, laid out back to back exactly as in the files.
// Indexing with a number outside 0..Count-1 (the rules' -1 for "none" among
// them) never touches memory outside the table: it yields a scratch record
// that is emptied before each such access, so that it reads as unused and
// whatever is written to it is dropped.
template <typename Record, int Count>
class RecordArray {
public:
    static constexpr int size = Count;

    static constexpr bool valid_index(int i) { return i >= 0 && i < Count; }

    // A new table holds no used record: each record starts as clear()
    // leaves it, so that a freshly built table and an emptied one agree.
    RecordArray()
    {
        for (Record& r : records_) clear_record(r);
    }

    // The same table built over zero bytes (see ZeroFilledStorage): only
    // the bytes of the emptied records that are not zero are written.
    explicit RecordArray(ZeroFilledStorage)
    {
        static const NonZeroRuns empty_runs = [] {
            std::vector<std::byte> empty(sizeof(Record));
            Record* record = new (empty.data()) Record;
            clear_record(*record);
            return nonzero_runs(empty.data(), empty.size());
        }();
        for (Record& r : records_) empty_runs.write_to(reinterpret_cast<std::byte*>(&r));
    }

    // GCC 12 at -O3 reports the checked subscript below as out of bounds
    // where it inlines it into a cloned caller; the index is checked.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
    Record& operator[](int i) { return valid_index(i) ? records_[i] : none_record(); }
    const Record& operator[](int i) const { return valid_index(i) ? records_[i] : none_record(); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    // True when i addresses a record of the table that is in use.
    bool used(int i) const { return valid_index(i) && record_in_use(records_[i]); }

    // The used record at i, or nullptr.
    Record* find(int i) { return used(i) ? &records_[i] : nullptr; }
    const Record* find(int i) const { return used(i) ? &records_[i] : nullptr; }

    // Every record of the table, used or not, in index order.
    Record* begin() { return records_; }
    Record* end() { return records_ + Count; }
    const Record* begin() const { return records_; }
    const Record* end() const { return records_ + Count; }

    Record* data() { return records_; }
    const Record* data() const { return records_; }

    // Empties every record, so that the table holds no used record. A
    // record already empty is not written: a reset leaves the pages it need
    // not change clean, and those never touched not resident.
    void clear()
    {
        Record empty;
        clear_record(empty);
        for (Record& r : records_)
            copy_changed(reinterpret_cast<std::byte*>(&r), reinterpret_cast<const std::byte*>(&empty), sizeof r);
    }

    // The indices of the used records in ascending order, for range-for.
    class UsedIndices {
    public:
        class iterator {
        public:
            iterator(const RecordArray* t, int i) : table_(t), index_(i) { skip(); }
            int operator*() const { return index_; }
            iterator& operator++() { ++index_; skip(); return *this; }
            bool operator!=(const iterator& o) const { return index_ != o.index_; }
        private:
            void skip() { while (index_ < Count && !table_->used(index_)) ++index_; }
            const RecordArray* table_;
            int index_;
        };
        explicit UsedIndices(const RecordArray* t) : table_(t) {}
        iterator begin() const { return iterator(table_, 0); }
        iterator end() const { return iterator(table_, Count); }
    private:
        const RecordArray* table_;
    };
    UsedIndices used_indices() const { return UsedIndices(this); }

    int count_used() const
    {
        int n = 0;
        for (int i = 0; i < Count; ++i) n += used(i) ? 1 : 0;
        return n;
    }

private:
    static Record& none_record()
    {
        static Record none;
        clear_record(none);
        return none;
    }

    Record records_[Count];
};

// A nested table keeps its records contiguous too.
template <typename Record, int Count>
struct RecordArrayTraits {
    static_assert(sizeof(RecordArray<Record, Count>) == sizeof(Record) * Count,
                  "a record table must be laid out exactly as its file block");
};

}  // namespace ardensk
