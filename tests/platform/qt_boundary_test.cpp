// Qt belongs to the forms and the window layer only: the rules must build
// and run without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool may_include_qt(const fs::path& relative)
{
    const std::string p = relative.generic_string();
    return p.find("/forms/") != std::string::npos || p.rfind("src/platform/gui/", 0) == 0;
}

std::vector<std::string> files_including_qt_outside_forms(const fs::path& root)
{
    static const std::regex qt_include(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|qt))");
    std::vector<std::string> offenders;
    for (const char* top : {"src", "app", "data"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc") continue;
            const fs::path relative = fs::relative(entry.path(), root);
            if (may_include_qt(relative)) continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (std::regex_search(line, qt_include)) {
                    offenders.push_back(relative.generic_string() + ": " + line);
                    break;
                }
            }
        }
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
