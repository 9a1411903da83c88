// The C++ sources of the program that the tree-wide tests read: every
// header and source file under src/, app/ and data/, and the includes of
// the project's own files in one of them.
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

// The project's files that `file` (relative to `root`) includes, as written,
// in file order: every `#include "..."`, and every `#include <...>` whose
// first folder is one under root/src/ (`<rules/...>`, `<ui/...>`), so that
// angle brackets do not take an include past the layers. The system's and
// the libraries' headers (`<vector>`, `<QWidget>`, `<gtest/gtest.h>`) are
// left out.
std::vector<std::string> project_includes(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace ardensk::test
