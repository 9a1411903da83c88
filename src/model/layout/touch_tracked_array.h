// A record table that remembers which of its records may have been written
// since they were last emptied, so that emptying the whole table (at every
// phase start, at every reset of the store) walks and writes only those.
// Only the instance named by track() keeps these marks; any other table of
// the type counts every record as written and behaves as a RecordArray.
//
// The table stays plain data, so a copy of the whole game put over the live
// one does not pass its accessors: the walks that trust the marks take a
// stamp kept beside the table in the game (see check_marks), which tells
// marks that describe the table from marks older than its contents.
#pragma once

#include <cstdint>
#include <cstring>

#include "model/layout/record_array.h"

namespace ardensk {

template <typename Record, int Count>
class TouchTrackedArray : public RecordArray<Record, Count> {
    using Base = RecordArray<Record, Count>;

public:
    /// The plain table this one is laid out as, for the file block tables.
    using Table = Base;

    /// Mark of a record as clear() leaves it: nothing to empty.
    static constexpr std::uint8_t kUntouched = 0;
    /// Mark of a record reached for writing since it was last emptied.
    static constexpr std::uint8_t kWritten = 0xFF;

    TouchTrackedArray() = default;
    /// Built over zero bytes, as RecordArray(ZeroFilledStorage).
    explicit TouchTrackedArray(ZeroFilledStorage zero) : Base(zero) {}

    /// Names the one table whose marks are kept (nullptr: none).
    static void track(const TouchTrackedArray* table) { tracked_ = table; }

    // Every way to a record that could write it marks it; the const ways
    // do not.
    Record& operator[](int i)
    {
        touch(i);
        return Base::operator[](i);
    }
    const Record& operator[](int i) const { return Base::operator[](i); }
    Record* find(int i)
    {
        touch(i);
        return Base::find(i);
    }
    const Record* find(int i) const { return Base::find(i); }
    Record* begin()
    {
        touch_all();
        return Base::begin();
    }
    Record* end() { return Base::end(); }
    const Record* begin() const { return Base::begin(); }
    const Record* end() const { return Base::end(); }
    Record* data()
    {
        touch_all();
        return Base::data();
    }
    const Record* data() const { return Base::data(); }

    /// Marks record i as written, for a writer that reached it by a pointer
    /// to the whole table; nothing for an index outside.
    void touch(int i)
    {
        if (tracking() && Base::valid_index(i)) marks_[i] = kWritten;
    }
    /// Marks every record as written.
    void touch_all()
    {
        if (tracking()) std::memset(marks_, kWritten, sizeof marks_);
    }

    /// The mark of record i: kUntouched, kWritten, or what a walk that
    /// emptied it in its own way left with lower(); kWritten for a table
    /// that keeps no marks.
    std::uint8_t mark(int i) const { return tracking() && Base::valid_index(i) ? marks_[i] : kWritten; }
    /// Lowers the mark of record i to `level` when it is higher: the walk
    /// that calls it knows the record holds no more than that level says.
    void lower(int i, std::uint8_t level)
    {
        if (tracking() && Base::valid_index(i) && marks_[i] > level) marks_[i] = level;
    }

    /// Before a walk trusts the marks: `stamp` is the stamp the game beside
    /// the table holds. One the marks were not sealed with comes from a copy
    /// of the game made before they were last lowered, so every record
    /// counts as written.
    void check_marks(std::uint32_t stamp)
    {
        if (tracking() && stamp != stamp_) touch_all();
    }
    /// After a walk lowered marks: a new stamp, given to the game beside the
    /// table, so that copies made before it no longer match.
    void seal_marks(std::uint32_t& stamp)
    {
        if (!tracking()) return;
        stamp_ = stamp_ + 1 == 0 ? 1 : stamp_ + 1;
        stamp = stamp_;
    }

    /// Empties every record that may not be empty, as RecordArray::clear,
    /// and leaves the marks and the stamp as a table never written has them.
    void clear(std::uint32_t& stamp)
    {
        check_marks(stamp);
        Record empty;
        clear_record(empty);
        for (int i = 0; i < Count; ++i) {
            if (mark(i) == kUntouched) continue;
            copy_changed(reinterpret_cast<std::byte*>(&Base::operator[](i)), reinterpret_cast<const std::byte*>(&empty),
                         sizeof empty);
            lower(i, kUntouched);
        }
        if (tracking()) stamp_ = 0;
        stamp = 0;
    }

private:
    bool tracking() const { return this == tracked_; }

    static inline const TouchTrackedArray* tracked_ = nullptr;
    static inline std::uint8_t marks_[Count] = {};
    static inline std::uint32_t stamp_ = 0;
};

}  // namespace ardensk
