// Writing a file so that it is replaced only when complete: the bytes go to
// a temporary file in the same folder, which is renamed over the old file
// when everything was written. A crash or a full disk never leaves half a
// save or half a database, and the old file stays as it was.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace ardensk {

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();  // discards the temporary file unless committed

    // Creates the temporary file beside `target`; false when it cannot be.
    bool open(const std::filesystem::path& target);

    // Appends bytes; false on the first failure (later writes also fail).
    bool write(const void* data, std::size_t size);

    // Flushes, syncs and renames the temporary file over the target; false
    // (and the target untouched) when any earlier write or this step failed.
    bool commit();

    // Drops the temporary file; the target stays as it was.
    void discard();

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool failed_ = false;
};

}  // namespace ardensk
