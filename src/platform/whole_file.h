// Reading a whole file into memory in one pass, for readers that check a
// file completely before they change anything.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace ardensk {

/// The bytes of a file. When a read failed part-way, `bytes` holds what was
/// read before the failure and `complete` is false. A file larger than the
/// reader's limit gives no bytes, `complete` false and `too_large` true.
///
/// The buffer's memory goes back to the reader when the WholeFile goes, and
/// the next read of a file that fits reuses it: a large file read again
/// (a scenario loaded, a game resumed) does not pay for fresh pages.
class WholeFile {
public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(WholeFile&& other) noexcept;
    WholeFile& operator=(WholeFile&& other) noexcept;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    std::span<const std::byte> bytes() const { return {data_.get(), size_}; }
    bool complete() const { return complete_; }
    bool too_large() const { return too_large_; }

private:
    friend std::optional<WholeFile> read_whole_file(const std::filesystem::path& path, std::size_t size_limit);
    void reserve(std::size_t wanted);

    std::unique_ptr<std::byte[]> data_;  ///< the bytes (not initialised beyond size_)
    std::size_t capacity_ = 0;           ///< bytes the buffer holds
    std::size_t size_ = 0;               ///< bytes read
    bool complete_ = true;               ///< false when a read failed before the end
    bool too_large_ = false;             ///< the file holds more than the reader's limit
};

// Gives the memory kept for the next large read back, for a program that
// needs it more than a quick re-read (the map's pictures after a scenario).
void release_spare_file_memory();

// The file's bytes, or nullopt when it cannot be opened. A folder opens but
// cannot be read: it gives no bytes and `complete()` false. A file of more
// than `size_limit` bytes (the largest its format allows) is refused before
// any memory is taken for it - its stated size first, then while reading,
// for a file that grows or states none - with `too_large()` true.
std::optional<WholeFile> read_whole_file(const std::filesystem::path& path, std::size_t size_limit);

}  // namespace ardensk
