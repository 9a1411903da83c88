// The lists of files that still change and mark records themselves, which
// the tree-wide tests keep for the windows' side and the computer player:
// the files of a folder that mark, and how they differ from a list.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace ardensk::test {

// The program files under `folder` (a path below the root ending in '/',
// such as "src/ui/") that call a mark_..._changed routine, relative to
// the root, sorted.
std::set<std::string> files_marking_records(const std::filesystem::path& root, const std::string& folder);

// The files of `marking` missing from `listed`, one a line; empty when none.
std::string files_not_listed(const std::set<std::string>& marking, const std::set<std::string>& listed);

}  // namespace ardensk::test
