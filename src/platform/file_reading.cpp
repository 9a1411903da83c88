/*
 * Opens the path first and then asks fstat about the open handle, so the folder check concerns the
 * very thing opened.
 */
#include "platform/file_reading.h"

#include <sys/stat.h>

namespace ardensk {

FileHandle open_file_for_reading(const std::filesystem::path& path, const char* mode)
{
    FileHandle file(std::fopen(path.c_str(), mode), &std::fclose);
    struct stat info {};
    if (file && (::fstat(::fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode))) file.reset();
    return file;
}

}  // namespace ardensk
