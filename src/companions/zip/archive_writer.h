// Packing a turn file into a zip archive for mailing: one entry, named like
// the file, compressed with deflate.
#pragma once

#include <filesystem>
#include <string>

#include "archive_results.h"

namespace ardensk::companions {

/// Writes the archive `archive` holding the one file `file` under its own
/// name, replacing an archive of that name only once the new one is whole.
/// ARCHIVE_OK, or the failure with its reason in `failure`.
ArchiveResult pack_file(const std::filesystem::path& archive, const std::filesystem::path& file, std::string& failure);

}  // namespace ardensk::companions
