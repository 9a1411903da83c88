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
/// read before the failure and `complete` is false.
struct WholeFile {
    std::unique_ptr<std::byte[]> data;  ///< the bytes (not initialised beyond `size`)
    std::size_t size = 0;               ///< bytes read
    bool complete = true;               ///< false when a read failed before the end

    std::span<const std::byte> bytes() const { return {data.get(), size}; }
};

// The file's bytes, or nullopt when it cannot be opened. A folder opens but
// cannot be read: it gives no bytes and `complete` false.
std::optional<WholeFile> read_whole_file(const std::filesystem::path& path);

}  // namespace ardensk
