#include "platform/atomic_file.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
    // A hidden name beside the target, marked with the writing process:
    // ".<name>.p<pid>.XXXXXX", so that a sweep of leftovers by another
    // program knows the file is being written.
    std::string name(".");
    name += target.filename().string();
    name += kProcessMark;
    name += std::to_string(::getpid());
    name += ".XXXXXX";
    std::string pattern = (target.parent_path() / name).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) return false;
    temporary_ = pattern;
    if (!buffer_) buffer_.reset(new std::byte[kBufferSize]);
    return true;
}

bool AtomicFile::open_in_memory(std::size_t expected_size, std::vector<std::byte> room)
{
    discard();
    in_memory_ = true;
    memory_ = std::move(room);
    memory_.clear();
    memory_.reserve(expected_size);
    failed_ = false;
    buffered_ = 0;
    written_ = 0;
    return true;
}

std::vector<std::byte> AtomicFile::take_bytes()
{
    if (!in_memory_) return {};
    return std::exchange(memory_, {});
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
    if ((fd_ < 0 && !in_memory_) || failed_) return false;
    const std::byte* bytes = static_cast<const std::byte*>(data);
    if (in_memory_) {
        memory_.insert(memory_.end(), bytes, bytes + size);
        written_ += size;
        return true;
    }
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

bool FileReplacer::replace(const std::filesystem::path& temporary, const std::filesystem::path& target) const
{
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

const FileReplacer& system_file_replacer()
{
    static const FileReplacer replacer;
    return replacer;
}

namespace {

// The mode the new file takes: the replaced file's, or the usual one for a
// new file (mkstemp creates it for the owner only).
mode_t mode_for(const std::filesystem::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
}

// A rename lasts a crash only once its folder is on the disk.
void sync_folder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace {

constexpr std::size_t kTemporarySuffix = 7;  // ".XXXXXX" that mkstemp fills

// What the name of a temporary file says: the target's name and the
// process that writes it (0 for a name of older versions, which carry none).
struct TemporaryName {
    std::string_view target;
    long process = 0;
};

// ".<name>.p<pid>.XXXXXX", or ".<name>.XXXXXX" as older versions wrote it,
// with the name ending in one of the extensions; nullopt for any other file.
std::optional<TemporaryName> temporary_name(std::string_view file, std::initializer_list<std::string_view> extensions)
{
    if (file.size() < 1 + kTemporarySuffix + 1 || file.front() != '.') return std::nullopt;
    const std::string_view suffix = file.substr(file.size() - kTemporarySuffix);
    if (suffix.front() != '.') return std::nullopt;
    for (char c : suffix.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    TemporaryName found{file.substr(1, file.size() - 1 - kTemporarySuffix)};
    const std::size_t mark = found.target.rfind(kProcessMark);
    if (mark != std::string_view::npos) {
        const std::string_view digits = found.target.substr(mark + std::strlen(kProcessMark));
        long process = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
        if (error == std::errc() && end == digits.data() + digits.size() && process > 0) {
            found.target = found.target.substr(0, mark);
            found.process = process;
        }
    }
    for (std::string_view extension : extensions)
        if (found.target.size() > extension.size() && found.target.ends_with(extension)) return found;
    return std::nullopt;
}

// Whether the process that wrote a temporary file has ended: no process
// of that number runs any more.
bool process_gone(long process)
{
    return process > 0 && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

bool older_than_any_write(const std::filesystem::directory_entry& entry)
{
    std::error_code error;
    const auto written = entry.last_write_time(error);
    return !error && std::filesystem::file_time_type::clock::now() - written > kLongestWrite;
}

}  // namespace

int remove_stale_temporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> extensions)
{
    std::error_code error;
    std::filesystem::directory_iterator files(folder, error);
    if (error) return 0;
    int removed = 0;
    for (const auto& entry : files) {
        if (!entry.is_regular_file(error)) continue;
        const std::optional<TemporaryName> name = temporary_name(entry.path().filename().string(), extensions);
        if (!name) continue;
        // Another program may be writing into the same folder right now:
        // only a file whose writer has ended, or that is older than any
        // write takes, is a leftover.
        if (!process_gone(name->process) && !older_than_any_write(entry)) continue;
        if (std::filesystem::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

bool AtomicFile::commit(const FileReplacer& replacer)
{
    if (fd_ < 0) return false;
    bool ok = flush() && ::fsync(fd_) == 0;
    if (ok) (void)::fchmod(fd_, mode_for(target_));
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (ok) ok = replacer.replace(temporary_, target_);
    if (ok) sync_folder(target_);
    else ::unlink(temporary_.c_str());
    temporary_.clear();
    return ok;
}

void AtomicFile::discard()
{
    in_memory_ = false;
    memory_ = {};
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
