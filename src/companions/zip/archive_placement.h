// Putting the files of an archive unpacked into a quarantine folder in
// their place, all or none: nothing waiting in the folder is replaced, and
// a step that fails takes back every file and folder placed before it.
#pragma once

#include <filesystem>
#include <string>

#include "archive_results.h"

namespace ardensk::companions {

/// The step that puts one unpacked file in its place; it never replaces a
/// file. A test hands one that fails at a chosen file, to see that a
/// failure midway leaves nothing behind.
class FilePlacer {
public:
    virtual ~FilePlacer() = default;
    /// Gives the file `from` the name `to` (a hard link: `from` is removed
    /// with the quarantine); false when it could not, or `to` exists.
    virtual bool place(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

/// The placer of the real file system.
const FilePlacer& system_file_placer();

/// Places every file and folder below `quarantine` at the same relative
/// path below `target_folder`: a folder there already takes the unpacked
/// folder's entries, but no waiting file is replaced. Checked first: an
/// unpacked file named as one already waiting (or a folder where a file
/// waits) refuses the whole archive with ARCHIVE_NAME_TAKEN, naming the
/// archive's entry (`archive_name`) and the waiting file in `failure`.
/// ARCHIVE_OK when all were placed; on ARCHIVE_WRITE_FAILED every file and
/// folder placed before the failure has been removed again.
ArchiveResult place_unpacked_files(const std::filesystem::path& quarantine, const std::filesystem::path& target_folder,
                                   const std::string& archive_name, const FilePlacer& placer, std::string& failure);

}  // namespace ardensk::companions
