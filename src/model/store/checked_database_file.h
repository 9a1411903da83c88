// A scenario database or state file read whole and checked against the
// database block table, with the place of any record of its blocks: the one
// way the save checks read records of files that are not loaded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/layout/ged_header.h"
#include "model/store/scenario_database.h"
#include "platform/whole_file.h"

namespace ardensk {

/// A file of the database format, read whole and checked.
struct CheckedDatabaseFile {
    WholeFile file;            ///< every byte of the file
    CheckedDatabase checked;   ///< its counts and where its blocks lie

    /// Its header (texts ended within their fields).
    GED_HEADER header() const;
};

/// Results of read_checked_database_file.
enum CheckedFileResult : int {
    CHECKED_FILE_OK = 1,
    CHECKED_FILE_UNOPENED = -1,  ///< the file cannot be opened or read
    CHECKED_FILE_NO_HEADER = -2, ///< the file is shorter than a header
    CHECKED_FILE_DAMAGED = -3,   ///< a block is missing or a placing field out of range
};

/// Reads the file at the game path and checks it; a CheckedFileResult.
int read_checked_database_file(const std::string& path, CheckedDatabaseFile& out);

/// The offset in the file of record `index` of the block named `block`
/// ("nations", "units", "areas", "provinces" ...); nullopt when the file
/// does not hold that record whole.
std::optional<std::size_t> record_offset(const CheckedDatabase& checked, const char* block, int index);

/// True when two checked files hold the same numbers of nations, areas
/// and provinces, so that their records can be matched by position.
bool database_counts_match(const CheckedDatabase& a, const CheckedDatabase& b);

/// The number of records the file holds whole in the block, 0 for none.
int records_present(const CheckedDatabase& checked, const char* block);

}  // namespace ardensk
