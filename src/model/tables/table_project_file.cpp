#include "model/tables/table_project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

int write_tables_to(const std::filesystem::path& target)
{
    AtomicFile out;
    if (!out.open(target)) return TABLE_FILE_NOT_OPENED;
    int written = 0;
    for (; written < kRulesTableCount && rules_tables.used(written); ++written) {
        const RULES_TABLE& t = rules_tables[written];
        if (!out.write(&t, sizeof t)) return TABLE_FILE_IO_FAILED;
    }
    return out.commit() ? written : TABLE_FILE_IO_FAILED;
}

constexpr std::size_t kRecord = sizeof(RULES_TABLE);

struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0) ::close(fd);
    }
};

// What identifies the bytes of a file without reading them: where it lies,
// which file it is, its size and the times of its last change. A write or a
// replace changes the status change time, which no program can set back.
struct FileStamp {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec status_changed{};

    static FileStamp of(const std::string& path, const struct stat& info)
    {
        return FileStamp{path, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    }

    bool operator==(const FileStamp& o) const
    {
        return path == o.path && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               status_changed.tv_sec == o.status_changed.tv_sec &&
               status_changed.tv_nsec == o.status_changed.tv_nsec;
    }
};

// The table project the tables were last read from, with the tables' change
// count just after. `trusted` is false while the file's last change was so
// recent that another change in the same tick of the file system's clock
// would leave its times as they are: its bytes are compared then.
struct LoadedProject {
    FileStamp stamp;
    std::uint64_t change_count = 0;
    bool trusted = false;
};

std::optional<LoadedProject> loaded_project;

// A change older than this cannot share its times with a later one.
constexpr int kTimeGrainSeconds = 2;

bool changed_long_ago(const struct stat& info)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return info.st_ctim.tv_sec + kTimeGrainSeconds < now.tv_sec && info.st_mtim.tv_sec + kTimeGrainSeconds < now.tv_sec;
}

void remember_project(const std::string& path, const struct stat& info)
{
    loaded_project = LoadedProject{FileStamp::of(path, info), rules_tables_change_count(), changed_long_ago(info)};
}

// Whether the tables hold, byte for byte, every record of the open file
// (a whole number of records, no more than 50), compared through one small
// buffer: a read and no copy.
bool tables_hold_bytes_of(int fd, std::size_t size)
{
    if (size > kLargestTableProjectBytes || size % kRecord != 0) return false;
    const int records = static_cast<int>(size / kRecord);
    constexpr std::size_t kChunk = 256 * 1024;
    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(kChunk);
    for (int i = 0; i < records; ++i) {
        const auto* table = reinterpret_cast<const std::byte*>(&rules_tables[i]);
        for (std::size_t done = 0; done < kRecord;) {
            const std::size_t want = std::min(kChunk, kRecord - done);
            const ssize_t got = ::read(fd, buffer.get(), want);
            if (got <= 0) return false;
            const auto n = static_cast<std::size_t>(got);
            if (std::memcmp(buffer.get(), table + done, n) != 0) return false;
            done += n;
        }
    }
    // The file must end where its size said.
    std::byte probe{};
    return ::read(fd, &probe, 1) == 0;
}

// Whether the tables already hold what a full read of the file would give
// them, so that loading a game on the table project already loaded changes
// nothing: the same file, unchanged since the tables were read from it and
// the tables unchanged since, or a file whose bytes the tables hold. A full
// read leaves what it read as it is.
bool tables_hold_file(const std::filesystem::path& source)
{
    const OpenFile file{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const FileStamp stamp = FileStamp::of(source.string(), info);
    if (loaded_project && loaded_project->stamp == stamp &&
        loaded_project->change_count == rules_tables_change_count()) {
        if (loaded_project->trusted) return true;
        if (!tables_hold_bytes_of(file.fd, static_cast<std::size_t>(info.st_size))) return false;
        loaded_project->trusted = changed_long_ago(info);
        return true;
    }
    return false;
}

// The whole file is read first, so that a read that fails part-way leaves
// every table as it was.
int read_tables_from(const std::filesystem::path& source)
{
    if (tables_hold_file(source)) return kRulesTableCount;
    loaded_project.reset();
    // The file's times before and after its bytes: a file that changed
    // while it was read is not remembered.
    struct stat before {};
    const bool stated = ::stat(source.c_str(), &before) == 0;
    const std::optional<WholeFile> file = read_whole_file(source, kLargestTableProjectBytes);
    if (!file) return TABLE_FILE_NOT_OPENED;
    if (file->too_large()) return TABLE_FILE_TOO_LARGE;
    if (!file->complete()) return TABLE_FILE_IO_FAILED;
    struct stat after {};
    const bool unchanged = stated && ::stat(source.c_str(), &after) == 0 && S_ISREG(after.st_mode) &&
                           FileStamp::of(source.string(), before) == FileStamp::of(source.string(), after);
    clear_table_names();
    const std::span<const std::byte> bytes = file->bytes();
    for (int i = 0; i < kRulesTableCount; ++i) {
        const std::size_t at = kRecord * static_cast<std::size_t>(i);
        if (at >= bytes.size()) break;
        RULES_TABLE& t = rules_tables[i];
        // A record cut short by the end of the file leaves its table unused
        // and empty rather than half read.
        if (bytes.size() - at < kRecord) {
            t.clear();
            break;
        }
        // Only the pages that change are written: most of a table is empty
        // cells, and the pages that stay zero are not made resident.
        copy_changed(reinterpret_cast<std::byte*>(&t), bytes.data() + at, kRecord);
        t.sanitize_after_read();
    }
    if (unchanged) remember_project(source.string(), after);
    return kRulesTableCount;
}

}  // namespace

int write_tables_file(const char* path)
{
    if (path == nullptr) return TABLE_FILE_NOT_OPENED;
    return write_tables_to(resolve_game_path(path));
}

int read_tables_file(const char* path)
{
    if (path == nullptr) return TABLE_FILE_NOT_OPENED;
    return read_tables_from(resolve_game_path(path));
}

std::optional<std::filesystem::path> table_project_path(const char* table_file)
{
    if (table_file == nullptr) return std::nullopt;
    const auto safe = sanitize_file_name(table_file);
    if (!safe) return std::nullopt;
    return resolve_game_path("Data\\tables\\" + *safe);
}

int read_table_project(const char* table_file)
{
    const auto path = table_project_path(table_file);
    return path ? read_tables_from(*path) : TABLE_FILE_NOT_OPENED;
}

int write_table_project(const char* table_file)
{
    const auto path = table_project_path(table_file);
    return path ? write_tables_to(*path) : TABLE_FILE_NOT_OPENED;
}

}  // namespace ardensk
