#include "model/store/page_rollback.h"

#include <algorithm>
#include <cstring>

namespace ardensk {

namespace {

constexpr std::size_t kSlabPages = 256;  // 1 MiB of kept pages per slab

// Compared with a page of zeros at the library's memcmp speed: a byte at a
// time, this scan was the log's largest cost on a store just reset.
bool all_zero(const std::byte* first, const std::byte* last)
{
    static const std::byte zeros[PageRollback::kPage] = {};
    return std::memcmp(first, zeros, static_cast<std::size_t>(last - first)) == 0;
}

using EmptyRecords = PageRollback::EmptyRecords;

// Whether the bytes from `begin` to `end` are emptied records of the table.
bool all_empty(const std::byte* begin, const std::byte* end, const EmptyRecords& empty)
{
    if (begin < empty.first || end > empty.last) return false;
    for (const std::byte* at = begin; at < end;) {
        const auto phase = static_cast<std::size_t>(at - empty.first) % empty.size;
        const std::size_t piece = std::min(empty.size - phase, static_cast<std::size_t>(end - at));
        if (std::memcmp(at, empty.record + phase, piece) != 0) return false;
        at += piece;
    }
    return true;
}

// Writes emptied records of the table over the bytes from `begin` to `end`.
void fill_empty(std::byte* begin, std::byte* end, const EmptyRecords& empty)
{
    for (std::byte* at = begin; at < end;) {
        const auto phase = static_cast<std::size_t>(at - empty.first) % empty.size;
        const std::size_t piece = std::min(empty.size - phase, static_cast<std::size_t>(end - at));
        std::memcpy(at, empty.record + phase, piece);
        at += piece;
    }
}

}  // namespace

PageRollback::PageRollback(std::byte* first, std::size_t size)
    : first_(first),
      last_(first + size),
      first_page_(reinterpret_cast<std::uintptr_t>(first) / kPage * kPage)
{
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(last_);
    kept_.assign((end - first_page_ + kPage - 1) / kPage, 0);
}

// A page's bytes within the range: the first and the last page of the range
// may reach beyond it, into memory the log must never write.
std::byte* PageRollback::page_begin(std::size_t page) const
{
    const auto first = reinterpret_cast<std::uintptr_t>(first_);
    return first_ + (std::max(first_page_ + page * kPage, first) - first);
}

std::byte* PageRollback::page_end(std::size_t page) const
{
    const auto first = reinterpret_cast<std::uintptr_t>(first_);
    return first_ + (std::min(first_page_ + (page + 1) * kPage, reinterpret_cast<std::uintptr_t>(last_)) - first);
}

std::byte* PageRollback::slab_room()
{
    if (slabs_.empty() || slab_used_ == kSlabPages) {
        slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabPages * kPage));
        slab_used_ = 0;
    }
    return slabs_.back().get() + kPage * slab_used_++;
}

// What a page holds, as far as the log tells pages apart.
PageRollback::Held PageRollback::held(std::size_t page, const EmptyRecords* empty) const
{
    const std::byte* begin = page_begin(page);
    const std::byte* end = page_end(page);
    if (all_zero(begin, end)) return Held::zeros;
    if (empty != nullptr && all_empty(begin, end, *empty)) return Held::emptied;
    return Held::bytes;
}

void PageRollback::keep(std::size_t page, const EmptyRecords* empty)
{
    if (kept_[page] == 0) keep_as(page, held(page, empty), empty);
}

void PageRollback::keep_as(std::size_t page, Held held, const EmptyRecords* empty)
{
    kept_[page] = 1;
    switch (held) {
    case Held::zeros:
        log_.push_back(Kept{page, nullptr, nullptr});
        return;
    case Held::emptied:
        log_.push_back(Kept{page, nullptr, empty});
        return;
    case Held::bytes:
        break;
    }
    const std::byte* begin = page_begin(page);
    std::byte* room = slab_room();
    std::memcpy(room, begin, static_cast<std::size_t>(page_end(page) - begin));
    log_.push_back(Kept{page, room, nullptr});
}

bool PageRollback::keep_marked(std::byte* to, std::size_t size, const EmptyRecords* empty)
{
    if (size == 0) return true;
    const std::size_t first = (reinterpret_cast<std::uintptr_t>(to) - first_page_) / kPage;
    const std::size_t last = (reinterpret_cast<std::uintptr_t>(to + size - 1) - first_page_) / kPage;
    // A page inside the range that holds anything else leaves the range to
    // write(); the marks kept until then stand (the pages hold what they say).
    for (std::size_t page = first + 1; page < last; ++page) {
        if (kept_[page] != 0) continue;
        const Held h = held(page, empty);
        if (h == Held::bytes) return false;
        keep_as(page, h, empty);
    }
    // The two end pages may also hold records of the tables beside: they
    // are kept as they are.
    keep(first, empty);
    keep(last, empty);
    return true;
}

void PageRollback::write(std::byte* to, const std::byte* from, std::size_t size, const EmptyRecords* empty)
{
    while (size != 0) {
        const std::size_t page = (reinterpret_cast<std::uintptr_t>(to) - first_page_) / kPage;
        const std::size_t room = static_cast<std::size_t>(page_end(page) - to);
        const std::size_t piece = std::min(size, room);
        if (std::memcmp(to, from, piece) != 0) {
            keep(page, empty);
            std::memcpy(to, from, piece);
        }
        to += piece;
        from += piece;
        size -= piece;
    }
}

void PageRollback::undo()
{
    for (const Kept& k : log_) {
        std::byte* begin = page_begin(k.page);
        const auto bytes = static_cast<std::size_t>(page_end(k.page) - begin);
        if (k.old != nullptr) std::memcpy(begin, k.old, bytes);
        else if (k.empty != nullptr) fill_empty(begin, begin + bytes, *k.empty);
        else std::memset(begin, 0, bytes);
        kept_[k.page] = 0;
    }
    log_.clear();
    slabs_.clear();
    slab_used_ = 0;
}

}  // namespace ardensk
