// A folder where a file is expected opens under POSIX and reads as empty;
// every reader must report it as a file that cannot be opened instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/session/program_texts.h"
#include "model/util/file_utils.h"
#include "model/util/tag_file.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// One reader under test, wrapped so that its own way of reporting failure becomes a plain true:
// false, an empty optional, an error code or 0, depending on the function.
struct FolderCase {
    const char* reader;
    std::function<bool(const char* path)> reports_cannot_open;
};

// Prints the reader's name, as a std::function has no readable value to show.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.reader; }

class FolderWhereAFileIsExpected : public ::testing::TestWithParam<FolderCase> {
protected:
    TempGameFolder folder;
};

TEST_P(FolderWhereAFileIsExpected, IsReportedAsAFileThatCannotBeOpened)
{
    // Creates a directory whose name looks like a text file. resolve_game_path turns the game path
    // into the one on disk, so the reader is then pointed at this very folder.
    std::filesystem::create_directories(resolve_game_path(".\\Data\\folder.txt"));
    EXPECT_TRUE(GetParam().reports_cannot_open(".\\Data\\folder.txt")) << GetParam().reader;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, FolderWhereAFileIsExpected,
    ::testing::Values(
        FolderCase{"text lines",
                   [](const char* path) {
                       // The vector starts with an entry so that the test also proves a failed
                       // read leaves the caller's lines untouched.
                       std::vector<std::string> lines{"kept"};
                       return !read_text_lines(path, lines) && lines == std::vector<std::string>{"kept"};
                   }},
        FolderCase{"tag value", [](const char* path) { return !read_tag_value(path, "user").has_value(); }},
        FolderCase{"checksum", [](const char* path) { return file_xor_checksum(path, 0) == kChecksumCannotOpen; }},
        FolderCase{"copy source", [](const char* path) { return copy_file(path, ".\\copy.txt") == 0; }}),
    [](const ::testing::TestParamInfo<FolderCase>& param_info) {
        std::string name = param_info.param.reader;
        // Test names may not contain spaces, so "copy source" becomes "copysource".
        std::erase(name, ' ');
        return name;
    });

}  // namespace
}  // namespace ardensk
