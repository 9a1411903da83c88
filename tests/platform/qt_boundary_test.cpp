// Qt belongs to the forms and the window layer only: the rules must build
// and run without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "source_tree.h"

namespace fs = std::filesystem;

namespace {

// Expects a path relative to the root. A forms folder counts at any depth, the window layer only
// at the start of the path.
bool may_include_qt(const fs::path& relative)
{
    const std::string p = relative.generic_string();
    return p.find("/forms/") != std::string::npos || p.rfind("src/platform/gui/", 0) == 0;
}

std::vector<std::string> files_including_qt_outside_forms(const fs::path& root)
{
    std::vector<std::string> offenders;
    for (const fs::path& relative : ardensk::test::program_sources(root)) {
        if (may_include_qt(relative)) continue;
        // A name must begin with Q and a letter, or with lower-case qt, directly after the quote
        // or bracket: <QWidget> matches, <queue> does not.
        const auto lines = ardensk::test::matching_lines(root / relative, R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|qt))");
        // One line a file is enough to name the offender.
        if (!lines.empty()) offenders.push_back(relative.generic_string() + ": " + lines.front());
    }
    return offenders;
}

TEST(QtBoundary, OnlyFormsAndTheWindowLayerIncludeQt)
{
    const auto offenders = files_including_qt_outside_forms(ARDENSK_SOURCE_DIR);
    std::string list;
    for (const auto& o : offenders) list += o + "\n";
    EXPECT_TRUE(offenders.empty()) << list;
}

}  // namespace
