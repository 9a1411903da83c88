// The rollback log of memory pages: every page a write changed comes back
// byte for byte, pages of zeros and of emptied records among them, and no
// byte outside the range the log covers is ever written, whether or not the
// range meets page boundaries; a range over pages of zeros is kept as marks
// and written past the log.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "model/store/page_rollback.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

constexpr std::size_t kPage = PageRollback::kPage;

struct RollbackCase {
    std::size_t begin;  ///< first byte of the logged range, from a page boundary
    std::size_t size;   ///< bytes in the range
    std::size_t zeros;  ///< the page (from the first) that holds only zeros before the writes
};

void PrintTo(const RollbackCase& c, std::ostream* os)
{
    print_fields(os, "begin", c.begin, "size", c.size, "zeros", c.zeros);
}

class PageRollbackCases : public ::testing::TestWithParam<RollbackCase> {};

TEST_P(PageRollbackCases, UndoPutsBackEveryChangedPageAndNothingOutsideTheRangeIsWritten)
{
    const RollbackCase c = GetParam();
    alignas(kPage) static std::byte memory[8 * kPage];
    for (std::size_t i = 0; i < sizeof memory; ++i) memory[i] = static_cast<std::byte>(i * 13 + 1);
    std::memset(memory + c.zeros * kPage, 0, kPage);
    const std::vector<std::byte> before(memory, memory + sizeof memory);

    std::byte* first = memory + c.begin;
    PageRollback log(first, c.size);
    std::vector<std::byte> written(c.size, std::byte{0x5A});
    // Two writes over the same bytes: the second must not replace what the
    // log kept of the first page state.
    log.write(first, written.data(), c.size / 2);
    log.write(first, written.data(), c.size);
    EXPECT_EQ(std::memcmp(first, written.data(), c.size), 0);
    EXPECT_EQ(std::memcmp(memory, before.data(), c.begin), 0) << "bytes before the range";
    EXPECT_EQ(std::memcmp(first + c.size, before.data() + c.begin + c.size, sizeof memory - c.begin - c.size), 0)
        << "bytes after the range";

    log.undo();
    EXPECT_EQ(std::memcmp(memory, before.data(), sizeof memory), 0);
    EXPECT_EQ(log.changed_pages(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PageRollbackCases,
                         ::testing::Values(RollbackCase{0, 4 * kPage, 1}, RollbackCase{100, 3 * kPage, 2},
                                           RollbackCase{kPage - 1, 2, 0}, RollbackCase{700, 5 * kPage + 300, 3},
                                           RollbackCase{kPage, 10, 1}));

TEST(PageRollback, AWriteOfTheBytesAlreadyThereKeepsNoPage)
{
    std::vector<std::byte> memory(3 * kPage, std::byte{7});
    const std::vector<std::byte> same(memory);
    PageRollback log(memory.data(), memory.size());
    log.write(memory.data(), same.data(), same.size());
    EXPECT_EQ(log.changed_pages(), 0u);
    memory[kPage + 5] = std::byte{0};
    const std::vector<std::byte> changed(memory);
    memory[kPage + 5] = std::byte{7};
    log.write(memory.data(), changed.data(), changed.size());
    EXPECT_EQ(log.changed_pages(), 1u);
}

TEST(PageRollback, PagesOfEmptiedRecordsComeBackAsTheyWere)
{
    alignas(kPage) static std::byte memory[4 * kPage];
    const std::byte record[7] = {std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4},
                                 std::byte{5}, std::byte{6}, std::byte{0xFF}};
    std::byte* first = memory + 5;
    std::byte* last = memory + sizeof memory - 9;
    for (std::byte* at = first; at < last; ++at) *at = record[static_cast<std::size_t>(at - first) % sizeof record];
    const std::vector<std::byte> before(memory, memory + sizeof memory);
    const PageRollback::EmptyRecords empty{record, sizeof record, first, last};

    PageRollback log(first, static_cast<std::size_t>(last - first));
    const std::vector<std::byte> written(static_cast<std::size_t>(last - first), std::byte{0x5A});
    log.write(first, written.data(), written.size(), &empty);
    log.undo();
    EXPECT_EQ(std::memcmp(memory, before.data(), sizeof memory), 0);
}


// Six pages: bytes, zeros, zeros, zeros, bytes, zeros.
struct MarkedMemory {
    MarkedMemory()
    {
        for (std::size_t i = 0; i < sizeof memory; ++i) memory[i] = static_cast<std::byte>(i * 7 + 3);
        for (std::size_t page : {1, 2, 3, 5}) std::memset(memory + page * kPage, 0, kPage);
    }
    alignas(kPage) std::byte memory[6 * kPage];
};

TEST(PageRollback, ARangeOverPagesOfZerosWithAnyEndsIsWrittenPastTheLogAndComesBack)
{
    static MarkedMemory m;
    const std::vector<std::byte> before(m.memory, m.memory + sizeof m.memory);
    PageRollback log(m.memory, sizeof m.memory);
    // From inside the first page (bytes) to inside the fifth (bytes).
    std::byte* from = m.memory + kPage / 2;
    const std::size_t size = 4 * kPage;
    ASSERT_TRUE(log.keep_marked(from, size, nullptr));
    EXPECT_EQ(log.changed_pages(), 5u);
    std::memset(from, 0x5A, size);
    log.undo();
    EXPECT_EQ(std::memcmp(m.memory, before.data(), sizeof m.memory), 0);
}

TEST(PageRollback, ARangeWithAPageOfBytesInsideIsLeftToTheComparingWrite)
{
    static MarkedMemory m;
    const std::vector<std::byte> before(m.memory, m.memory + sizeof m.memory);
    PageRollback log(m.memory, sizeof m.memory);
    // Pages 1 to 5: page 4 inside holds bytes.
    std::byte* from = m.memory + kPage;
    const std::size_t size = 5 * kPage;
    EXPECT_FALSE(log.keep_marked(from, size, nullptr));
    const std::vector<std::byte> written(size, std::byte{0x5A});
    log.write(from, written.data(), size);
    log.undo();
    EXPECT_EQ(std::memcmp(m.memory, before.data(), sizeof m.memory), 0);
}

}  // namespace
}  // namespace ardensk
