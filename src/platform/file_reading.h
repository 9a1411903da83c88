// Opening a file for reading through C stdio. A folder opens under POSIX
// and then reads as if it were empty; here it counts as a file that cannot
// be opened, so that a folder where a file belongs is reported, not taken.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace ardensk {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file opened with fopen `mode` ("r" or "rb"), or an empty handle when
// it cannot be opened or is a folder.
FileHandle open_file_for_reading(const std::filesystem::path& path, const char* mode);

}  // namespace ardensk
