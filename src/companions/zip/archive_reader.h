// Reading an incoming zip archive that another player sent: every entry is
// checked before anything is written, and unpacking stops at the limits.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "archive_entry_names.h"
#include "archive_placement.h"
#include "archive_results.h"

struct zip;

namespace ardensk::companions {

class ArchiveReader {
public:
    /// Opens the archive in the file at `path`; a failure is kept for read().
    explicit ArchiveReader(const std::filesystem::path& path);
    /// Opens an archive held in memory (not copied: it must outlive the reader).
    ArchiveReader(const void* bytes, std::size_t size);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    /// Checks every entry's name and the sizes they declare against `limits`;
    /// ARCHIVE_OK when the archive may be unpacked.
    ArchiveResult check(const ArchiveLimits& limits);

    /// Unpacks every entry into `folder` (which must exist and be empty),
    /// after check(); counts the bytes really unpacked against the limits, so
    /// that an entry that declares less than it holds is stopped too. Never
    /// replaces a file: two entries of one name fail. On a failure what was
    /// written stays in `folder` for the caller to remove.
    ArchiveResult extract_into(const std::filesystem::path& folder, const ArchiveLimits& limits);

    /// The checked entries, in archive order (after check()).
    const std::vector<EntryPath>& entries() const { return entries_; }

    /// Why the last step failed, for the player; empty after success.
    const std::string& failure() const { return failure_; }

private:
    ArchiveResult fail(ArchiveResult result, std::string text);
    ArchiveResult extract_file(long long index, const std::filesystem::path& target, unsigned long long declared,
                               unsigned long long& total, const ArchiveLimits& limits);

    zip* archive_ = nullptr;
    std::vector<EntryPath> entries_;
    std::vector<unsigned long long> sizes_;  ///< the size each entry declares
    std::string failure_;
};

/// The whole unpacking of an incoming archive: it is unpacked into a fresh
/// quarantine folder inside `target_folder` and, only when every entry was
/// unpacked within the limits, the unpacked files and folders are placed in
/// `target_folder` all or none (place_unpacked_files: a folder of the same
/// name there takes the unpacked folder's entries, a file of the same name
/// refuses the archive). An entry that is an archive itself refuses it too
/// (ARCHIVE_NESTED), so that what an archive brings is counted against one
/// budget. The quarantine folder is removed in every case, so that a
/// refused archive leaves nothing behind. `failure` receives the reason of
/// a failure.
ArchiveResult unpack_archive(const std::filesystem::path& archive, const std::filesystem::path& target_folder,
                             const ArchiveLimits& limits, std::string& failure,
                             const FilePlacer& placer = system_file_placer());

}  // namespace ardensk::companions
