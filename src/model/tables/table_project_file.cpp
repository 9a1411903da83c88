#include "model/tables/table_project_file.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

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

int read_tables_from(const std::filesystem::path& source)
{
    FileHandle file(std::fopen(source.c_str(), "rb"), &std::fclose);
    if (!file) return TABLE_FILE_NOT_OPENED;
    clear_table_names();
    for (int i = 0; i < kRulesTableCount; ++i) {
        RULES_TABLE& t = rules_tables[i];
        const std::size_t got = std::fread(&t, 1, sizeof t, file.get());
        if (got == sizeof t) {
            t.sanitize_after_read();
            continue;
        }
        // A record cut short, by the end of the file or by a failed read,
        // leaves its table unused and empty rather than half read.
        if (got != 0) t.clear();
        if (std::ferror(file.get()) != 0) return TABLE_FILE_IO_FAILED;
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
