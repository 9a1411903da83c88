// A rollback log of memory pages, for a reader that writes a file into the
// store as it reads it and must leave the store as it was when the file is
// refused: before a page of the range first changes, its old bytes are kept
// (a page of zeros, or of emptied records, only as a mark), and undo() puts
// every kept page back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ardensk {

class PageRollback {
public:
    /// Pages are taken as 4096 bytes, the smallest the game runs on.
    static constexpr std::size_t kPage = 4096;

    /// Records of one table as they are when emptied: `record` (of `size`
    /// bytes) repeated from `first` to `last`.
    struct EmptyRecords {
        const std::byte* record;
        std::size_t size;
        const std::byte* first;
        const std::byte* last;
    };

    /// A log for the `size` bytes from `first`; nothing is kept yet.
    PageRollback(std::byte* first, std::size_t size);

    /// Copies `size` bytes from `from` to `to`, which lies inside the range
    /// and does not overlap `from`. Only pages whose bytes differ are
    /// written (an unchanged page stays clean, and untouched memory not
    /// resident), each kept in the log before its first change.
    /// `empty`, when given, says what the emptied records of the table
    /// written to look like (it must outlive the log): a page that holds
    /// only such records is kept as a mark, as a store just reset holds.
    void write(std::byte* to, const std::byte* from, std::size_t size, const EmptyRecords* empty = nullptr);

    /// Prepares the `size` bytes from `to` to be written past the log: true
    /// when every page inside them is kept already or holds only zeros or
    /// emptied records of `empty` (then kept as a mark), and the two pages
    /// at their ends are kept too; false when a page inside holds anything
    /// else (the marks found before it are kept).
    bool keep_marked(std::byte* to, std::size_t size, const EmptyRecords* empty);

    /// Puts the old bytes of every changed page back; the log is empty after.
    void undo();

    /// The number of pages changed so far.
    std::size_t changed_pages() const { return log_.size(); }

private:
    struct Kept {
        std::size_t page;       ///< page index from the range's first page
        const std::byte* old;   ///< its old bytes, nullptr for a page of zeros or of emptied records
        const EmptyRecords* empty;  ///< the emptied records it held, nullptr for zeros or kept bytes
    };

    enum class Held { zeros, emptied, bytes };

    Held held(std::size_t page, const EmptyRecords* empty) const;
    void keep(std::size_t page, const EmptyRecords* empty);
    void keep_as(std::size_t page, Held held, const EmptyRecords* empty);
    std::byte* page_begin(std::size_t page) const;
    std::byte* page_end(std::size_t page) const;
    std::byte* slab_room();

    std::byte* first_;
    std::byte* last_;                               ///< one past the range
    std::uintptr_t first_page_;                     ///< address of the range's first page
    std::vector<std::uint8_t> kept_;                ///< per page: 1 once kept
    std::vector<Kept> log_;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;  ///< kept bytes, kSlabPages pages each
    std::size_t slab_used_ = 0;                     ///< pages used in the last slab
};

}  // namespace ardensk
