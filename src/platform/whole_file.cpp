#include "platform/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ardensk {

namespace {

constexpr std::size_t kFirstGuess = 64 * 1024;

// The memory of the last buffer given back; its contents mean nothing.
struct SpareBuffer {
    std::unique_ptr<std::byte[]> data;
    std::size_t capacity = 0;
};
thread_local SpareBuffer spare;

}  // namespace

WholeFile::~WholeFile()
{
    if (capacity_ > spare.capacity) {
        spare.data = std::move(data_);
        spare.capacity = capacity_;
    }
}

WholeFile::WholeFile(WholeFile&& other) noexcept
    : data_(std::move(other.data_)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)),
      complete_(std::exchange(other.complete_, true)),
      too_large_(std::exchange(other.too_large_, false))
{
}

WholeFile& WholeFile::operator=(WholeFile&& other) noexcept
{
    if (this != &other) {
        data_ = std::move(other.data_);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        complete_ = std::exchange(other.complete_, true);
        too_large_ = std::exchange(other.too_large_, false);
    }
    return *this;
}

// Grows the buffer to hold `wanted` bytes, keeping the bytes read so far;
// the spare buffer serves when it is large enough.
void WholeFile::reserve(std::size_t wanted)
{
    if (wanted <= capacity_) return;
    std::unique_ptr<std::byte[]> larger;
    std::size_t larger_capacity = wanted;
    if (spare.capacity >= wanted) {
        larger = std::move(spare.data);
        larger_capacity = std::exchange(spare.capacity, 0);
    } else {
        larger.reset(new std::byte[wanted]);
    }
    if (size_ != 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = larger_capacity;
}

void release_spare_file_memory()
{
    spare.data.reset();
    spare.capacity = 0;
}

std::optional<WholeFile> read_whole_file(const std::filesystem::path& path, std::size_t size_limit)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    WholeFile file;
    if (sized && static_cast<std::uint64_t>(info.st_size) > size_limit) {
        ::close(fd);
        file.complete_ = false;
        file.too_large_ = true;
        return file;
    }
    // One byte beyond the stated size lets the read that meets the end of
    // the file land in the same buffer; no read goes beyond one byte over
    // the limit.
    const std::size_t most = size_limit + 1;
    file.reserve(sized ? static_cast<std::size_t>(info.st_size) + 1 : std::min(kFirstGuess, most));
    for (;;) {
        if (file.size_ == file.capacity_) {
            if (file.size_ >= most) {
                file.size_ = 0;
                file.complete_ = false;
                file.too_large_ = true;
                break;
            }
            file.reserve(std::min(file.capacity_ * 2, most));
        }
        const ssize_t got = ::read(fd, file.data_.get() + file.size_, file.capacity_ - file.size_);
        if (got > 0) {
            file.size_ += static_cast<std::size_t>(got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            file.complete_ = false;
            break;
        }
    }
    ::close(fd);
    if (file.size_ > size_limit) {
        file.size_ = 0;
        file.complete_ = false;
        file.too_large_ = true;
    }
    return file;
}

}  // namespace ardensk
