// The atomic file's buffer: whatever the sizes of the writes, the file holds
// exactly the bytes written, in order; and the whole-file reader gives them
// back.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/whole_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// Taken from the class so that the sizes below stay right at the buffer's edge if it changes.
constexpr std::size_t kBuffer = AtomicFile::kBufferSize;
// A limit far above any file meant to be read whole here; no memory of this size is asked for. The
// shift needs a size_t wider than 40 bits.
constexpr std::size_t kNoLimit = std::size_t{1} << 40;

struct WriteSizes {
    const char* what;
    std::vector<std::size_t> sizes;  ///< the writes, in order
};

void PrintTo(const WriteSizes& c, std::ostream* os)
{
    *os << c.what;
}

class AtomicFileSizes : public ::testing::TestWithParam<WriteSizes> {};

// Sends the listed writes through one AtomicFile, commits, and compares the target with the same
// bytes gathered in memory. The file is then read again with read_whole_file, so both directions
// are checked on the same data.
TEST_P(AtomicFileSizes, TheFileHoldsEveryByteInOrder)
{
    TempGameFolder folder;
    const auto target = folder.path() / "out.bin";
    Bytes expected;
    AtomicFile out;
    ASSERT_TRUE(out.open(target));
    for (std::size_t size : GetParam().sizes) {
        Bytes piece(size);
        // The value depends on the position in the whole file, not in the piece, so pieces that
        // are lost, repeated or written out of order give a mismatch.
        for (std::size_t i = 0; i < size; ++i) piece[i] = static_cast<char>((expected.size() + i) * 7 % 251);
        ASSERT_TRUE(out.write(piece.data(), piece.size()));
        expected.insert(expected.end(), piece.begin(), piece.end());
    }
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(read_file_bytes(target), expected);

    const auto back = read_whole_file(target, kNoLimit);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->complete());
    ASSERT_EQ(back->bytes().size(), expected.size());
    // memcmp must not be given null pointers even for a length of 0, and an empty vector may
    // return one, so the empty file is settled by the size check alone.
    EXPECT_TRUE(expected.empty() || std::memcmp(back->bytes().data(), expected.data(), expected.size()) == 0);
}

// The sizes aim at the edges of the buffer. In the mixed case 10 bytes are already written when a
// piece of three buffers and 5 bytes arrives, and they must still come first in the file; 1 and
// kBuffer - 1 then add up to exactly one buffer. In the last case the second write ends exactly at
// the buffer's end, so the third begins right at that edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileSizes,
    ::testing::Values(WriteSizes{"nothing", {}}, WriteSizes{"small records", std::vector<std::size_t>(3000, 977)},
                      WriteSizes{"exactly the buffer", {kBuffer}},
                      WriteSizes{"larger than the buffer between small ones", {10, 3 * kBuffer + 5, 1, kBuffer - 1, 2}},
                      WriteSizes{"filling the buffer to the byte", {kBuffer - 100, 100, 100}}),
    [](const auto& c) { return "case" + std::to_string(c.index); });

// A second read that fits in the memory the first one gave back reads its
// own bytes, not what the larger file left there; so does one after that
// memory was released.
class WholeFileAfterALargerOne : public ::testing::TestWithParam<bool> {};

TEST_P(WholeFileAfterALargerOne, ASmallerFileHoldsOnlyItsOwnBytes)
{
    TempGameFolder folder;
    const std::vector<char> large(100000, 'L');
    const std::vector<char> small = {'s', 'm', 'a', 'l', 'l'};
    // Each temporary stream is destroyed at the end of its statement, which closes the file before
    // anything reads it.
    for (const auto& [name, bytes] : {std::pair{"large", &large}, std::pair{"small", &small}})
        std::ofstream(folder.path() / name, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    { (void)read_whole_file(folder.path() / "large", kNoLimit); }
    // The large result has already been destroyed at the end of its own block, so its memory is
    // free for reuse. With the parameter true it is released before the small read, with false it
    // stays available.
    if (GetParam()) release_spare_file_memory();
    const auto back = read_whole_file(folder.path() / "small", kNoLimit);
    ASSERT_TRUE(back.has_value());
    // The size is checked first, since stale bytes from the larger file would show up as a wrong
    // length, and the comparison below reads exactly five bytes.
    ASSERT_EQ(back->bytes().size(), small.size());
    EXPECT_EQ(std::memcmp(back->bytes().data(), small.data(), small.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(KeptOrReleased, WholeFileAfterALargerOne, ::testing::Bool());

TEST(WholeFile, AMissingFileIsNotOpenedAndAFolderIsNotRead)
{
    TempGameFolder folder;
    EXPECT_FALSE(read_whole_file(folder.path() / "missing", kNoLimit).has_value());
    // The two failures differ: a missing name gives an empty optional, while a folder gives a
    // result that is not complete and holds no bytes. Callers therefore have to test complete() as
    // well.
    const auto inside = read_whole_file(folder.path(), kNoLimit);
    ASSERT_TRUE(inside.has_value());
    EXPECT_FALSE(inside->complete());
    EXPECT_TRUE(inside->bytes().empty());
}

TEST(WholeFile, AFileOverTheReadersLimitIsRefusedAndOneAtItIsReadWhole)
{
    TempGameFolder folder;
    write_file_bytes(folder.path() / "file", Bytes(1000, 'x'));
    // The limit is inclusive: 1000 bytes against 999 are refused with nothing kept, and against
    // 1000 they are read whole. A refusal still gives a result, with too_large() telling it apart
    // from a file that was not found.
    const auto over = read_whole_file(folder.path() / "file", 999);
    ASSERT_TRUE(over.has_value());
    EXPECT_TRUE(over->too_large());
    EXPECT_FALSE(over->complete());
    EXPECT_TRUE(over->bytes().empty());
    const auto at = read_whole_file(folder.path() / "file", 1000);
    ASSERT_TRUE(at.has_value());
    EXPECT_FALSE(at->too_large());
    EXPECT_TRUE(at->complete());
    EXPECT_EQ(at->bytes().size(), 1000u);
}

TEST(WholeFile, ATerabyteSparseFileIsRefusedWithoutTakingItsMemory)
{
    TempGameFolder folder;
    make_sparse_file(folder.path() / "huge", kTerabyte);
    // Peak memory does not fall again within a process, so only its growth over the call means
    // anything. The limit is 16 MiB and the growth allowed is 64 MiB, far below the file's
    // apparent size, so the reader must refuse by size before it reserves room for the contents.
    const long peak_before = peak_memory_kilobytes();
    const auto huge = read_whole_file(folder.path() / "huge", 16u << 20);
    ASSERT_TRUE(huge.has_value());
    EXPECT_TRUE(huge->too_large());
    EXPECT_TRUE(huge->bytes().empty());
    EXPECT_LT(peak_memory_kilobytes() - peak_before, 64 * 1024);
}

TEST(AtomicFile, TheNewFileKeepsTheModeOfTheFileItReplaces)
{
    TempGameFolder folder;
    const auto target = folder.path() / "private.sav";
    write_file_bytes(target, Bytes(10, 'a'));
    // The mode is set before open and differs from what a new file would usually get, so the final
    // check fails if the replacement merely takes the default.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    AtomicFile out;
    ASSERT_TRUE(out.open(target));
    ASSERT_TRUE(out.write("new", 3));
    ASSERT_TRUE(out.commit());
    // Three bytes replace ten; anything left of the old contents would make the comparison fail.
    EXPECT_EQ(read_file_bytes(target), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFile, BytesGatheredInMemoryAreHandedOverWholeAndNeverCommitted)
{
    AtomicFile out;
    ASSERT_TRUE(out.open_in_memory(4));
    Bytes expected(kBuffer + 10);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(out.write(expected.data(), 10));
    // The first 10 bytes and a full buffer's worth together go past kBufferSize, so the data has
    // to stay whole and in order beyond one buffer.
    ASSERT_TRUE(out.write(expected.data() + 10, kBuffer));
    // The count covers every byte accepted so far and is read before take_bytes hands the contents
    // over.
    EXPECT_EQ(out.written(), expected.size());
    const std::vector<std::byte> taken = out.take_bytes();
    ASSERT_EQ(taken.size(), expected.size());
    EXPECT_EQ(std::memcmp(taken.data(), expected.data(), taken.size()), 0);
    // Opened in memory, the object has no target file to put in place, so commit reports failure.
    EXPECT_FALSE(out.commit());
}

}  // namespace
}  // namespace ardensk
