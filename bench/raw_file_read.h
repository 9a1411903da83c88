// The raw read the file benchmarks compare the game's reads with: open, one
// read into a buffer of the file's size, close, with no checking at all.
// The buffer starts on a 64-byte boundary, so that the kernel copies each
// byte to the same place in a cache line as the file's page holds it: the
// fastest side of this processor's copy, chosen on purpose rather than left
// to where the allocator happens to put the buffer (a buffer 1-31 bytes
// past that alignment copies several times slower). The ratio against it
// can only understate how close the game's reader comes.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include <benchmark/benchmark.h>

namespace ardensk::bench {

/// The alignment of the raw read's buffer: a cache line.
inline constexpr std::size_t kRawReadAlignment = 64;

/// Reads the whole file at `path`; ends the program when it cannot, as the
/// figure would mean nothing then.
inline void raw_read(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    struct Release {
        void operator()(char* p) const { ::operator delete[](p, std::align_val_t{kRawReadAlignment}); }
    };
    const std::unique_ptr<char[], Release> buffer(
        static_cast<char*>(::operator new[](size, std::align_val_t{kRawReadAlignment})));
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
