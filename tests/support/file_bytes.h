// Whole files as bytes, for tests that write, damage and compare files.
#pragma once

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

}  // namespace ardensk
