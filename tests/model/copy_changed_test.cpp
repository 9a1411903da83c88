// Copying over memory that already holds most of the bytes: the copy is
// exact, and a page whose bytes are unchanged is never written (a page made
// read-only would fault on a write).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sys/mman.h>
#include <vector>

#include "model/layout/record_array.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

constexpr std::size_t kPage = 4096;

// Four pages of fresh memory, freed with the object.
class Pages {
public:
    Pages() : data_(static_cast<std::byte*>(::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {}
    ~Pages() { ::munmap(data_, kSize); }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    std::byte* data() { return data_; }
    void protect_page(std::size_t page) { ASSERT_EQ(::mprotect(data_ + page * kPage, kPage, PROT_READ), 0); }
    static constexpr std::size_t kSize = 4 * kPage;

private:
    std::byte* data_;
};

struct CopyCase {
    std::size_t offset;  // first byte copied, from the start of the pages
    std::size_t size;    // bytes copied
    std::size_t changed; // the one byte (from the start of the pages) whose source differs
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    print_fields(os, "offset", c.offset, "size", c.size, "changed", c.changed);
}

class CopyChanged : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyChanged, CopiesExactlyAndLeavesUnchangedPagesUnwritten)
{
    const CopyCase c = GetParam();
    Pages pages;
    ASSERT_NE(pages.data(), MAP_FAILED);
    for (std::size_t i = 0; i < Pages::kSize; ++i) pages.data()[i] = static_cast<std::byte>(i * 7);
    std::vector<std::byte> source(pages.data(), pages.data() + Pages::kSize);
    source[c.changed] = ~source[c.changed];
    for (std::size_t page = 0; page < Pages::kSize / kPage; ++page)
        if (page != c.changed / kPage) pages.protect_page(page);

    copy_changed(pages.data() + c.offset, source.data() + c.offset, c.size);

    EXPECT_EQ(std::memcmp(pages.data(), source.data(), Pages::kSize), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyChanged,
                         ::testing::Values(CopyCase{0, Pages::kSize, 0}, CopyCase{0, Pages::kSize, Pages::kSize - 1},
                                           CopyCase{100, 3 * kPage, kPage + 5},      // starts and ends inside pages
                                           CopyCase{kPage - 1, 2, kPage},            // two bytes across a boundary
                                           CopyCase{3, 10, 12}));                     // inside one page

TEST(CopyChangedNothing, AnEmptyCopyWritesNothing)
{
    std::byte to[4] = {std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4}};
    const std::byte from[4] = {};
    copy_changed(to, from, 0);
    EXPECT_EQ(to[0], std::byte{1});
}

}  // namespace
}  // namespace ardensk
