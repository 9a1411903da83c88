/*
 * Checks an XOR checksum over a file's bytes and a whole-file copy, both against real files in a
 * temporary game folder. The helpers write and read through full file system paths, while the
 * functions under test get game paths: relative, with backslashes and sometimes in another letter
 * case. Expected contents are thus set up and compared without the code being tested. The
 * TempGameFolder must exist before any such call, since the relative names are looked up in it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/util/file_utils.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

void write_bytes(const fs::path& path, const Bytes& bytes)
{
    // Binary mode keeps bytes such as 0x0A unchanged on every platform. The stream closes when the
    // function returns, so the file is complete before a test reads it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FileChecksum, BytesAreCombinedAsSignedValues)
{
    TempGameFolder folder;
    write_bytes(folder.path() / "two.bin", {0x01, 0x80});
    // Equal bytes cancel in pairs under XOR, so the parity of the length decides the sum. 2049
    // bytes of 0x55 leave one 0x55, and starting at offset 1 leaves 2048 and gives 0. 3001 bytes
    // of 0xF0 leave one, which is -16 as a signed byte. An offset equal to the file size sums
    // nothing and gives 0; one past that is an error.
    write_bytes(folder.path() / "odd.bin", Bytes(2049, 0x55));
    write_bytes(folder.path() / "even.bin", Bytes(2048, 0x55));
    write_bytes(folder.path() / "high.bin", Bytes(3001, 0xF0));
    struct Case {
        const char* file;
        long offset;
        std::int32_t sum;
    };
    const Case cases[] = {
        {"two.bin", 0, -127},  // 0x01 ^ 0xFFFFFF80
        {"two.bin", 1, -128},
        {"two.bin", 2, 0},
        {"two.bin", 3, kChecksumBadOffset},
        {"two.bin", -1, kChecksumBadOffset},
        {"odd.bin", 0, 0x55},  // pieces of 1024 bytes and a last byte
        {"odd.bin", 1, 0},
        {"even.bin", 0, 0},
        {"high.bin", 0, -16},
        {"high.bin", 1001, 0},
        {"missing.bin", 0, kChecksumCannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " from " + std::to_string(c.offset));
        EXPECT_EQ(file_xor_checksum(c.file, c.offset), c.sum);
    }
    // Null is tried outside the table because the loop builds a std::string from the file name,
    // which must not be null.
    EXPECT_EQ(file_xor_checksum(nullptr, 0), kChecksumCannotOpen);
}

class CopyFile : public ContextTest {
protected:
    void SetUp() override
    {
        // The pattern repeats every 251 bytes, which does not divide a power-of-two block size, so
        // a block dropped, repeated or swapped during the copy changes the result.
        for (std::size_t i = 0; i < 200000; ++i) source_bytes.push_back(static_cast<unsigned char>(i * 7 % 251));
        fs::create_directories(folder.path() / "Save");
        write_bytes(folder.path() / "Save" / "game.dat", source_bytes);
    }

    TempGameFolder folder;
    Bytes source_bytes;
};

TEST_F(CopyFile, CopiesEveryByteAndLeavesTheSource)
{
    // The file on disk is Save/game.dat; the source path spells both parts in another letter case
    // and must still find it.
    EXPECT_NE(copy_file(".\\save\\GAME.dat", ".\\Save\\backup.dat"), 0);
    EXPECT_EQ(read_bytes(folder.path() / "Save" / "backup.dat"), source_bytes);
    EXPECT_EQ(read_bytes(folder.path() / "Save" / "game.dat"), source_bytes);
}

TEST_F(CopyFile, ReplacesALongerTargetWhole)
{
    // The old target is 100000 bytes longer than the source, so a copy that wrote over it without
    // cutting it short would leave a tail of 0xAA.
    write_bytes(folder.path() / "Save" / "backup.dat", Bytes(300000, 0xAA));
    EXPECT_NE(copy_file(".\\Save\\game.dat", ".\\Save\\backup.dat"), 0);
    EXPECT_EQ(read_bytes(folder.path() / "Save" / "backup.dat"), source_bytes);
}

TEST_F(CopyFile, EmptyFileIsCopied)
{
    write_bytes(folder.path() / "Save" / "empty.dat", {});
    EXPECT_NE(copy_file(".\\Save\\empty.dat", ".\\Save\\copy.dat"), 0);
    EXPECT_TRUE(fs::exists(folder.path() / "Save" / "copy.dat"));
    EXPECT_EQ(fs::file_size(folder.path() / "Save" / "copy.dat"), 0u);
}

TEST_F(CopyFile, FailuresLeaveEveryFileAsItWas)
{
    write_bytes(folder.path() / "Save" / "backup.dat", Bytes(10, 0xAA));
    EXPECT_EQ(copy_file(".\\Save\\missing.dat", ".\\Save\\backup.dat"), 0);
    EXPECT_EQ(read_bytes(folder.path() / "Save" / "backup.dat"), Bytes(10, 0xAA));
    // A missing target folder makes the copy fail; it is not created on the way.
    EXPECT_EQ(copy_file(".\\Save\\game.dat", ".\\Nowhere\\backup.dat"), 0);
    EXPECT_FALSE(fs::exists(folder.path() / "Nowhere"));
    // This target is the source itself in another letter case. The copy must refuse it and leave
    // the source's bytes as they were.
    EXPECT_EQ(copy_file(".\\Save\\game.dat", ".\\SAVE\\game.dat"), 0);
    EXPECT_EQ(read_bytes(folder.path() / "Save" / "game.dat"), source_bytes);
    EXPECT_EQ(copy_file(nullptr, ".\\Save\\x.dat"), 0);
    EXPECT_EQ(copy_file(".\\Save\\game.dat", nullptr), 0);
    // No temporary file is left behind.
    int files = 0;
    // The two files are game.dat from the fixture and backup.dat written above.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path() / "Save")) ++files;
    EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace ardensk
