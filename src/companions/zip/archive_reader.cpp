/*
 * Reads a zip with libzip in two passes and unpacks it by way of a quarantine folder. check goes
 * through the table of entries without writing, applies the limits and fills two parallel lists of
 * paths and declared sizes; extract_into follows those lists, so it must come after a check that
 * succeeded. The data is then measured again as it is read, because the declared sizes are only
 * the archive's word. unpack_archive runs both passes, has the result placed in the target folder
 * and removes the quarantine.
 */
#include "archive_reader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace ardensk::companions {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

std::string libzip_error_text(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Writes all of `size` bytes; false on the first failure.
bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// An archive inside an archive would be unpacked again, with a budget of
// its own each time: an entry named as one, or that begins as one, refuses
// the whole archive.
bool names_an_archive(const std::string& name)
{
    constexpr std::string_view kExtension = ".zip";
    if (name.size() < kExtension.size()) return false;
    // Any case counts, so "a.ZIP" is caught as well; the name is lowered and kExtension must stay
    // in lower case.
    const std::string_view end = std::string_view(name).substr(name.size() - kExtension.size());
    return std::equal(end.begin(), end.end(), kExtension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool begins_as_an_archive(const char* bytes, std::size_t size)
{
    // The signatures of a zip's first entry and of an empty zip's end.
    return size >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
           ((bytes[2] == '\x03' && bytes[3] == '\x04') || (bytes[2] == '\x05' && bytes[3] == '\x06'));
}

std::string nested_text(const std::string& name)
{
    return "the entry \"" + name + "\" is an archive itself; archives inside an archive are not unpacked";
}

}  // namespace

ArchiveReader::ArchiveReader(const fs::path& path)
{
    int code = 0;
    archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive_ == nullptr) failure_ = "cannot open the archive " + path.string() + ": " + libzip_error_text(code);
}

ArchiveReader::ArchiveReader(const void* bytes, std::size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It is not copied either, so the caller's bytes
    // must outlive the reader.
    zip_source_t* source = zip_source_buffer_create(bytes, size, 0, &error);
    if (source != nullptr) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it still belongs to this
        // constructor.
        if (archive_ == nullptr) zip_source_free(source);
    }
    if (archive_ == nullptr) failure_ = std::string("cannot open the archive: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
}

ArchiveReader::~ArchiveReader()
{
    // Closes the archive without writing anything back to it.
    if (archive_ != nullptr) zip_discard(archive_);
}

ArchiveResult ArchiveReader::fail(ArchiveResult result, std::string text)
{
    failure_ = std::move(text);
    return result;
}

ArchiveResult ArchiveReader::check(const ArchiveLimits& limits)
{
    entries_.clear();
    sizes_.clear();
    if (archive_ == nullptr) return ARCHIVE_UNREADABLE;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    if (count < 0) return fail(ARCHIVE_UNREADABLE, "the archive's table of entries cannot be read");
    // Tested before the loop, so an oversized table costs no work per entry.
    if (count > limits.max_entries)
        return fail(ARCHIVE_TOO_LARGE, "the archive holds " + std::to_string(count) + " entries, more than " +
                                           std::to_string(limits.max_entries));
    unsigned long long total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0)
            return fail(ARCHIVE_UNREADABLE, "entry " + std::to_string(i) + " of the archive cannot be read");
        const auto path = checked_entry_path(stat.name);
        if (!path) return fail(ARCHIVE_UNSAFE_ENTRY, std::string("the entry \"") + stat.name + "\" points outside the folder");
        if (!path->folder && names_an_archive(path->relative)) return fail(ARCHIVE_NESTED, nested_text(path->relative));
        // Written as a subtraction because total + stat.size could overflow, while total never
        // exceeds the limit here. With a limit of 100 and a total of 70, an entry of 40 is refused
        // since 40 > 30.
        if (stat.size > limits.max_total_bytes - total)
            return fail(ARCHIVE_TOO_LARGE, "the archive unpacks to more than " + std::to_string(limits.max_total_bytes) +
                                               " bytes");
        total += stat.size;
        // Both lists grow together, one element per archive entry and folders included, so
        // position i in them is also libzip's index i.
        entries_.push_back(*path);
        sizes_.push_back(stat.size);
    }
    failure_.clear();
    return ARCHIVE_OK;
}

ArchiveResult ArchiveReader::extract_file(long long index, const fs::path& target, unsigned long long declared,
                                          unsigned long long& total, const ArchiveLimits& limits)
{
    const std::string& name = entries_[static_cast<std::size_t>(index)].relative;
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) return fail(ARCHIVE_UNREADABLE, std::string("cannot read an entry: ") + zip_strerror(archive_));
    // O_EXCL makes a second entry with the same path fail instead of overwriting the first. That
    // can happen with "a/b" and "a\b", which become one path. O_NOFOLLOW refuses a link as the
    // last part.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        zip_fclose(file);
        return fail(ARCHIVE_WRITE_FAILED, "cannot create " + target.string() + ": " + std::strerror(errno));
    }
    ArchiveResult result = ARCHIVE_OK;
    unsigned long long entry_bytes = 0;
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
        if (got < 0) {
            result = fail(ARCHIVE_UNREADABLE, std::string("a damaged entry: ") + zip_file_strerror(file));
            break;
        }
        if (got == 0) break;
        // entry_bytes is zero only for the first chunk, the one place where a signature marks the
        // entry as an archive. The name test in check does not see an archive under another
        // extension.
        if (entry_bytes == 0 && begins_as_an_archive(chunk.data(), static_cast<std::size_t>(got))) {
            result = fail(ARCHIVE_NESTED, nested_text(name));
            break;
        }
        // Both counts are raised and tested before the chunk is written, so bytes beyond a limit
        // do not reach the disk.
        entry_bytes += static_cast<unsigned long long>(got);
        total += static_cast<unsigned long long>(got);
        if (entry_bytes > declared) {
            result = fail(ARCHIVE_UNREADABLE, "an entry holds more than it declares");
            break;
        }
        // check has already summed the declared sizes, but this call is handed its own limits, so
        // the running total across entries is held against them here.
        if (total > limits.max_total_bytes) {
            result = fail(ARCHIVE_TOO_LARGE, "the archive unpacks to more than " +
                                                 std::to_string(limits.max_total_bytes) + " bytes");
            break;
        }
        if (!write_all(fd, chunk.data(), static_cast<std::size_t>(got))) {
            result = fail(ARCHIVE_WRITE_FAILED, "cannot write " + target.string() + ": " + std::strerror(errno));
            break;
        }
    }
    zip_fclose(file);
    // A late write error may show up only at close. An earlier failure keeps its own result and
    // text.
    if (::close(fd) != 0 && result == ARCHIVE_OK)
        result = fail(ARCHIVE_WRITE_FAILED, "cannot write " + target.string() + ": " + std::strerror(errno));
    return result;
}

ArchiveResult ArchiveReader::extract_into(const fs::path& folder, const ArchiveLimits& limits)
{
    if (archive_ == nullptr) return ARCHIVE_UNREADABLE;
    unsigned long long total = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const fs::path target = folder / entries_[i].relative;
        std::error_code error;
        // An archive need not list the folders of its files, so "a/b" without an entry for "a"
        // gets its parent made here. A folder that exists already is no error.
        fs::create_directories(entries_[i].folder ? target : target.parent_path(), error);
        if (error) return fail(ARCHIVE_WRITE_FAILED, "cannot create the folder of " + target.string() + ": " + error.message());
        if (entries_[i].folder) continue;
        const ArchiveResult result = extract_file(static_cast<long long>(i), target, sizes_[i], total, limits);
        if (result != ARCHIVE_OK) return result;
    }
    failure_.clear();
    return ARCHIVE_OK;
}

ArchiveResult unpack_archive(const fs::path& archive, const fs::path& target_folder, const ArchiveLimits& limits,
                             std::string& failure, const FilePlacer& placer)
{
    ArchiveReader reader(archive);
    ArchiveResult result = reader.check(limits);
    if (result != ARCHIVE_OK) {
        failure = reader.failure();
        return result;
    }
    // The quarantine lies inside the target folder so that both are on one file system, which the
    // hard links of the system placer need. mkdtemp replaces the six X in place, so pattern holds
    // the real name afterwards.
    std::string pattern = (target_folder / ".unpacking-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        failure = "cannot create a quarantine folder in " + target_folder.string() + ": " + std::strerror(errno);
        return ARCHIVE_WRITE_FAILED;
    }
    const fs::path quarantine = pattern;
    result = reader.extract_into(quarantine, limits);
    // Empty after a successful extraction; if placing then fails, place_unpacked_files writes its
    // own reason over it.
    failure = reader.failure();
    if (result == ARCHIVE_OK)
        result = place_unpacked_files(quarantine, target_folder, archive.filename().string(), placer, failure);
    std::error_code ignored;
    // Runs after success and failure alike. Files placed as hard links keep their data, since
    // removing the quarantine takes away only their first name.
    fs::remove_all(quarantine, ignored);
    return result;
}

}  // namespace ardensk::companions
