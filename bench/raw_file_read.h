// The raw read the file benchmarks compare the game's reads with: open, one
// read into a buffer of the file's size, close, with no checking at all.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

namespace ardensk::bench {

/// Reads the whole file at `path`; ends the program when it cannot, as the
/// figure would mean nothing then.
inline void raw_read(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer.get() + done, size - done);
        if (got <= 0) std::abort();
        done += static_cast<std::size_t>(got);
    }
    benchmark::DoNotOptimize(buffer.get());
    ::close(fd);
}

}  // namespace ardensk::bench
