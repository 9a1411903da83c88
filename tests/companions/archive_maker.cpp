/*
 * Builds zip files through libzip, falsifies the sizes they declare by patching their bytes, and
 * lists what an unpacking left on disk. The patching works on a finished archive, so it comes
 * after make_archive().
 */
#include "archive_maker.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ardensk::test {

void make_archive(const std::filesystem::path& path, const ArchiveEntries& entries)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes with the caller: libzip reads them only in zip_close(), so
        // `entries` must live until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

void set_declared_sizes(const std::filesystem::path& path, std::uint32_t size)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The little-endian size field: 22 bytes into a local header, 24 into a
    // central directory entry.
    const auto patch = [&](const std::string& signature, std::size_t offset) {
        // Writes the lowest byte first: 10 becomes 0a 00 00 00. Entry data must not contain a
        // signature itself, or it would be patched too.
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4))
            for (int i = 0; i < 4 && at + offset + 4 <= bytes.size(); ++i)
                bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    patch(std::string("PK\x03\x04", 4), 22);
    patch(std::string("PK\x01\x02", 4), 24);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> files_below(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    // Folders are left out, so an empty one goes unnoticed; sorting makes up for the unspecified
    // iteration order.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace ardensk::test
