#include "platform/atomic_file.h"

#include <cstdlib>
#include <string>
#include <system_error>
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
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return false;
    }
    temporary_ = pattern;
    return true;
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (file_ == nullptr || failed_) return false;
    if (size != 0 && std::fwrite(data, 1, size, file_) != size) failed_ = true;
    return !failed_;
}

bool AtomicFile::commit()
{
    if (file_ == nullptr) return false;
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (ok) {
        // mkstemp creates the file for the owner only; give it the usual mode.
        std::error_code ec;
        std::filesystem::permissions(temporary_,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                     ec);
        ok = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    }
    if (!ok) ::unlink(temporary_.c_str());
    temporary_.clear();
    return ok;
}

void AtomicFile::discard()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace ardensk
