#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ardensk {

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(const std::filesystem::path& target)
{
    discard();
    target_ = target;
    failed_ = false;
    buffered_ = 0;
    written_ = 0;
    // A hidden name beside the target: ".<name>.XXXXXX".
    std::string name(".");
    name += target.filename().string();
    name += ".XXXXXX";
    std::string pattern = (target.parent_path() / name).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) return false;
    temporary_ = pattern;
    if (!buffer_) buffer_.reset(new std::byte[kBufferSize]);
    return true;
}

bool AtomicFile::write_out(const std::byte* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd_, data, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool AtomicFile::flush()
{
    if (buffered_ != 0 && !write_out(buffer_.get(), buffered_)) failed_ = true;
    buffered_ = 0;
    return !failed_;
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || failed_) return false;
    const std::byte* bytes = static_cast<const std::byte*>(data);
    if (buffered_ + size > kBufferSize && !flush()) return false;
    if (size >= kBufferSize) {
        if (!write_out(bytes, size)) failed_ = true;
        if (!failed_) written_ += size;
        return !failed_;
    }
    if (size != 0) std::memcpy(buffer_.get() + buffered_, bytes, size);
    buffered_ += size;
    written_ += size;
    return true;
}

bool AtomicFile::commit()
{
    if (fd_ < 0) return false;
    bool ok = flush() && ::fsync(fd_) == 0;
    // mkstemp creates the file for the owner only; give it the usual mode.
    if (ok) (void)::fchmod(fd_, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (ok) ok = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) ::unlink(temporary_.c_str());
    temporary_.clear();
    return ok;
}

void AtomicFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    buffered_ = 0;
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace ardensk
