// Archives made in code for the compression tests, entries named at will
// (an entry "../x" included), through libzip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ardensk::test {

using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;  ///< name, bytes

/// Writes a zip archive at `path` with the entries in order.
void make_archive(const std::filesystem::path& path, const ArchiveEntries& entries);

/// Rewrites the unpacked size that every entry of the archive at `path`
/// declares, in its local header and in the central directory alike: an
/// archive that claims more, or less, than it holds.
void set_declared_sizes(const std::filesystem::path& path, std::uint32_t size);

/// Every file below `folder`, as paths relative to it, in name order.
std::vector<std::string> files_below(const std::filesystem::path& folder);

}  // namespace ardensk::test
