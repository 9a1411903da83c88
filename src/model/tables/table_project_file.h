// The table project file: the used rules tables of a scenario written back
// to back as raw RULES_TABLE records (247348 bytes each, at most 50), with no
// header, in store order. A scenario names its project in its header; the
// project lies in "Data\tables".
#pragma once

#include <filesystem>
#include <optional>

#include "model/tables/rules_tables.h"

namespace ardensk {

/// Results of the table project reader and writer besides their counts.
enum TABLE_FILE_RESULT : int {
    TABLE_FILE_NOT_OPENED = -1,  ///< the file cannot be opened or created (the store is left as it was)
    TABLE_FILE_IO_FAILED = -2,   ///< a read or write failed part-way
    TABLE_FILE_TOO_LARGE = -3,   ///< the file is larger than 50 tables (refused unread)
};

/// The largest table project: a record for each of the 50 tables.
inline constexpr std::size_t kLargestTableProjectBytes = std::size_t{kRulesTableCount} * sizeof(RULES_TABLE);

// Writes the tables in store order to the game path `path`, stopping at the
// first unused table (or after 50), and returns the number written. The old
// file is replaced only when the new one is complete. -1 when the file
// cannot be created, -2 when a write fails.
int write_tables_file(const char* path);

// Reads a table project from the game path `path` and returns 50: every
// table name is emptied first, then tables 0..49 are read one record each.
// The end of the file leaves the remaining tables unused, and so does a
// last record cut short (no half table is ever kept). Every table read is
// made safe to use (texts end within their fields, row_step within 1..3).
// -1 when the file cannot be opened and -2 when a read fails part-way (a
// folder, a damaged disk) and -3 when it is larger than 50 records; all
// three leave every table as it was. When the tables already hold what the
// read would give (the same file, its times and the tables unchanged since
// they were read from it; or, for a file changed in the last few seconds,
// the same bytes) nothing is copied.
int read_tables_file(const char* path);

// The path of a scenario's table project "Data\tables\<name>", the name
// from the scenario header made safe first; nullopt when the name is refused.
std::optional<std::filesystem::path> table_project_path(const char* table_file);

// Reads or writes the scenario's table project as read_tables_file and
// write_tables_file do; -1 when the name is refused.
int read_table_project(const char* table_file);
int write_table_project(const char* table_file);

}  // namespace ardensk
