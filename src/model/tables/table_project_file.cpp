#include "model/tables/table_project_file.h"

#include <cstring>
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

// The whole file is read first, so that a read that fails part-way leaves
// every table as it was.
int read_tables_from(const std::filesystem::path& source)
{
    const std::optional<WholeFile> file = read_whole_file(source, kLargestTableProjectBytes);
    if (!file) return TABLE_FILE_NOT_OPENED;
    if (file->too_large()) return TABLE_FILE_TOO_LARGE;
    if (!file->complete()) return TABLE_FILE_IO_FAILED;
    clear_table_names();
    const std::span<const std::byte> bytes = file->bytes();
    constexpr std::size_t kRecord = sizeof(RULES_TABLE);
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
        std::memcpy(static_cast<void*>(&t), bytes.data() + at, kRecord);
        t.sanitize_after_read();
    }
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
