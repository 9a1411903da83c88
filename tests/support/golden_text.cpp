/*
 * Compares a test's lines with a stored text, or writes them into that text when the update switch
 * is set. Both paths first split the actual lines at their line breaks, so that a rewritten file
 * reads back equal to the lines that made it.
 */
#include "support/golden_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ardensk {

namespace {

std::string golden_file(const std::string& path)
{
    return std::string(ARDENSK_SOURCE_DIR) + "/tests/" + path;
}

bool updating_goldens()
{
    // An unset variable gives null, which must not reach the string constructor. Only the exact
    // value 1 turns updating on.
    const char* flag = std::getenv("ARDENSK_UPDATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

// A log line may hold line breaks of its own; the file holds them as lines.
std::vector<std::string> file_lines(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::size_t start = 0;
        for (std::size_t end = line.find('\n'); end != std::string::npos; end = line.find('\n', start)) {
            out.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        // The rest after the last break is pushed even when empty, so an empty line keeps its
        // entry.
        out.push_back(line.substr(start));
    }
    return out;
}

}  // namespace

std::vector<std::string> golden_lines(const std::string& path)
{
    std::ifstream in(golden_file(path));
    EXPECT_TRUE(in.good()) << "no golden file " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void expect_golden(const std::string& path, const std::vector<std::string>& actual)
{
    if (updating_goldens()) {
        std::ofstream out(golden_file(path), std::ios::trunc);
        for (const std::string& line : file_lines(actual)) out << line << '\n';
        EXPECT_TRUE(out.good()) << "could not write the golden file " << path;
        return;
    }
    EXPECT_EQ(file_lines(actual), golden_lines(path)) << "golden file " << path;
}

}  // namespace ardensk
