/*
 * Reads the source tree as plain text for the tests that check rules across all of it. A test
 * takes the relative paths from the file walk, joins each to the root again and searches it line
 * by line. The include reader is built on the same line search.
 */
#include "source_tree.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace ardensk::test {

std::vector<fs::path> program_sources(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const char* top : {"src", "app", "data"}) {
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // skipped.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc") continue;
            files.push_back(fs::relative(entry.path(), root));
        }
    }
    // Directory iteration has no fixed order; sorting keeps the tests' reports stable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> matching_lines(const fs::path& file, const std::string& pattern)
{
    const std::regex re(pattern);
    std::vector<std::string> lines;
    // A file that cannot be opened gives no lines, the same answer as one without a match.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, re)) lines.push_back(line);
    return lines;
}

std::vector<std::string> project_includes(const fs::path& root, const fs::path& file)
{
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex bracketed(R"re(^\s*#\s*include\s*<([^>]+)>)re");
    std::vector<std::string> names;
    std::smatch match;
    for (const std::string& line : matching_lines(root / file, R"(^\s*#\s*include\s*[<"])")) {
        if (std::regex_search(line, match, quoted)) {
            names.push_back(match[1].str());
        } else if (std::regex_search(line, match, bracketed)) {
            const std::string name = match[1].str();
            const std::string first_folder = name.substr(0, name.find('/'));
            // Both conditions matter: without a slash, first_folder is the whole name, so <vector>
            // has to be ruled out by the slash itself.
            if (name.find('/') != std::string::npos && fs::is_directory(root / "src" / first_folder))
                names.push_back(name);
        }
    }
    return names;
}

}  // namespace ardensk::test
