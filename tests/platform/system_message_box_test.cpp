// Every message and question of the game goes through its own question
// window: no window but the window layer's fallback seam opens a bare
// system box, which would stand unstyled and hidden behind the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "source_tree.h"

namespace fs = std::filesystem;

namespace {

// The window layer's own seam, whose boxes the game's seam replaces, and
// the error box of a start that failed before any game window exists.
constexpr const char* kFallbackSeam = "src/platform/gui/qt_window_seam.cpp";

TEST(SystemMessageBoxes, NoFormOrRuleOpensABareSystemBox)
{
    std::string offenders;
    for (const fs::path& relative : ardensk::test::program_sources(ARDENSK_SOURCE_DIR)) {
        if (relative.generic_string() == kFallbackSeam) continue;
        for (const std::string& line :
             ardensk::test::matching_lines(fs::path(ARDENSK_SOURCE_DIR) / relative, R"(\b(QMessageBox|QErrorMessage|QInputDialog)\b)"))
            offenders += relative.generic_string() + ": " + line + "\n";
    }
    EXPECT_TRUE(offenders.empty()) << offenders;
}

}  // namespace
