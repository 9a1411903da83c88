// The plain files of the demo data set that go into the game folder as they
// stand: the program texts and the help pages.
#pragma once

#include <filesystem>
#include <string>

namespace ardensk::data {

// Copies every file of `from` (not its subfolders) into `to`, byte for
// byte; returns the number copied, -1 when one cannot be read or written.
int copy_folder_files(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes a text file as it stands; false when it cannot be written.
bool write_text_file(const std::filesystem::path& path, const std::string& text);

// The whole text of a file; fails with a SourceError when it cannot be read.
std::string read_text_file(const std::filesystem::path& path);

// The table project's file name from the scenario header source
// (header table_file=...); "wqmnw.tbl" when the header does not name one.
std::string table_file_name(const std::filesystem::path& scenario_source);

}  // namespace ardensk::data
