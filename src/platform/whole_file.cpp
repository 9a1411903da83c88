#include "platform/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ardensk {

namespace {

constexpr std::size_t kFirstGuess = 64 * 1024;

// Grows the buffer to `capacity`, keeping the first `size` bytes.
void grow(WholeFile& file, std::size_t& capacity, std::size_t wanted)
{
    std::unique_ptr<std::byte[]> larger(new std::byte[wanted]);
    if (file.size != 0) std::memcpy(larger.get(), file.data.get(), file.size);
    file.data = std::move(larger);
    capacity = wanted;
}

}  // namespace

std::optional<WholeFile> read_whole_file(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    WholeFile file;
    std::size_t capacity = 0;
    // One byte beyond the stated size lets the read that meets the end of
    // the file land in the same buffer.
    grow(file, capacity, sized ? static_cast<std::size_t>(info.st_size) + 1 : kFirstGuess);
    for (;;) {
        if (file.size == capacity) grow(file, capacity, capacity * 2);
        const ssize_t got = ::read(fd, file.data.get() + file.size, capacity - file.size);
        if (got > 0) {
            file.size += static_cast<std::size_t>(got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            file.complete = false;
            break;
        }
    }
    ::close(fd);
    return file;
}

}  // namespace ardensk
