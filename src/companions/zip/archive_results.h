// What the compression companion reports: its exit codes, 1 for success as
// the game expects, and the reason of each failure.
#pragma once

namespace ardensk::companions {

/// The exit codes of the compression companion.
enum ArchiveResult : int {
    ARCHIVE_OK = 1,              ///< packed or unpacked
    ARCHIVE_USAGE = 2,           ///< the arguments were not understood
    ARCHIVE_UNREADABLE = 3,      ///< not a zip archive, damaged, or encrypted
    ARCHIVE_UNSAFE_ENTRY = 4,    ///< an entry's name points outside the folder (absolute, "..")
    ARCHIVE_TOO_LARGE = 5,       ///< more entries or bytes than an incoming archive may hold
    ARCHIVE_WRITE_FAILED = 6,    ///< a file or folder could not be written
    ARCHIVE_SOURCE_MISSING = 7,  ///< the file to pack cannot be read
    ARCHIVE_NAME_TAKEN = 8,      ///< an entry is named as a file already waiting in the folder
    ARCHIVE_NESTED = 9,          ///< an entry is itself an archive, which is never unpacked again
};

/// What an incoming archive may unpack to.
struct ArchiveLimits {
    unsigned long long max_total_bytes = 256ull << 20;  ///< bytes of all entries together
    long long max_entries = 1000;                       ///< entries, folders included
};

}  // namespace ardensk::companions
