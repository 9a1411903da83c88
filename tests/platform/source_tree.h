// The C++ sources of the program that the tree-wide tests read: every
// header and source file under src/, app/ and data/, and the quoted
// includes of one of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ardensk::test {

// The C++ files under src/, app/ and data/ of `root`, relative to it, in
// sorted order.
std::vector<std::filesystem::path> program_sources(const std::filesystem::path& root);

// The lines of the file that match `pattern`, in file order.
std::vector<std::string> matching_lines(const std::filesystem::path& file, const std::string& pattern);

// The names inside `#include "..."` lines of the file, in file order.
std::vector<std::string> quoted_includes(const std::filesystem::path& file);

}  // namespace ardensk::test
