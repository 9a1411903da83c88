/*
 * Copies, reads and writes whole files as raw bytes, and looks up one file name in the scenario
 * source. Both writers go through AtomicFile in the order open, write, commit, and a failure at
 * one step skips the rest. The writers report failure by their return value, while reading a text
 * throws a SourceError.
 */
#include "content_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "source_records.h"

namespace ardensk::data {

int copy_folder_files(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes the copy order, and so the file a
    // failure stops at, repeatable.
    std::sort(files.begin(), files.end());
    std::filesystem::create_directories(to);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return -1;
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AtomicFile out;
        // Files committed before a failure stay in the target folder.
        if (!out.open(to / file.filename()) || !out.write(bytes.data(), bytes.size()) || !out.commit()) return -1;
    }
    return static_cast<int>(files.size());
}

bool write_text_file(const std::filesystem::path& path, const std::string& text)
{
    AtomicFile out;
    return out.open(path) && out.write(text.data(), text.size()) && out.commit();
}

std::string read_text_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string table_file_name(const std::filesystem::path& scenario_source)
{
    // The first header record with the field wins.
    for (const SourceRecord& r : read_source_file(scenario_source))
        if (r.kind == "header" && r.has("table_file")) return r.text("table_file");
    return "wqmnw.tbl";
}

}  // namespace ardensk::data
