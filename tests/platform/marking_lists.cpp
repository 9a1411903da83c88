/*
 * Collects which files of one folder call a marking routine and compares such a set with a list.
 * Running the comparison both ways round tells new markers from entries that no longer mark.
 */
#include "marking_lists.h"

#include "source_tree.h"

namespace fs = std::filesystem;

namespace ardensk::test {

std::set<std::string> files_marking_records(const fs::path& root, const std::string& folder)
{
    std::set<std::string> files;
    for (const fs::path& relative : program_sources(root)) {
        const std::string name = relative.generic_string();
        // Position 0 limits the search to the start of the path.
        if (name.rfind(folder, 0) != 0) continue;
        if (!matching_lines(root / relative, R"(\bmark_[a-z_]+_changed\s*\()").empty()) files.insert(name);
    }
    return files;
}

std::string files_not_listed(const std::set<std::string>& marking, const std::set<std::string>& listed)
{
    std::string missing;
    for (const std::string& file : marking)
        if (listed.count(file) == 0) missing += file + "\n";
    return missing;
}

}  // namespace ardensk::test
