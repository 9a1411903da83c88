// Whole files as bytes, for tests that write, damage and compare files.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace ardensk {

using Bytes = std::vector<char>;

inline Bytes read_file_bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void write_file_bytes(const std::filesystem::path& p, const Bytes& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A terabyte: the size of the sparse file the size limits are tested with.
inline constexpr std::uint64_t kTerabyte = std::uint64_t{1} << 40;

/// Makes a sparse file of `size` bytes (all zeros, none of them written:
/// the file takes no room on the disk).
inline bool make_sparse_file(const std::filesystem::path& p, std::uint64_t size)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc).close();
    return ::truncate(p.c_str(), static_cast<off_t>(size)) == 0;
}

/// The most memory the test program has held so far, in kilobytes.
inline long peak_memory_kilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace ardensk
