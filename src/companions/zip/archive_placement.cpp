/*
 * Moves an unpacked tree from the quarantine into the target folder as one step that either
 * completes or is undone. The quarantine is listed first, then the listed names are compared with
 * what the target holds, and only then are folders created and files linked, folders first so that
 * a file's parent exists. What this call itself made is recorded as it goes, and that record is
 * what a failure takes back. The quarantine is left for the caller to remove.
 */
#include "archive_placement.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace ardensk::companions {

namespace fs = std::filesystem;

bool FilePlacer::place(const fs::path& from, const fs::path& to) const
{
    // A link, unlike a rename, fails when the name is taken in the meantime.
    return ::link(from.c_str(), to.c_str()) == 0;
}

const FilePlacer& system_file_placer()
{
    // Built on the first call and kept until the program ends, so the reference may be held.
    static const FilePlacer placer;
    return placer;
}

namespace {

// What the quarantine holds, as paths relative to it; each list in name
// order, so that a folder comes before what it holds.
struct Unpacked {
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
};

bool list_unpacked(const fs::path& quarantine, Unpacked& unpacked, std::string& failure)
{
    std::error_code error;
    fs::recursive_directory_iterator entry(quarantine, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(quarantine);
        if (entry->is_directory(error)) unpacked.folders.push_back(relative);
        else unpacked.files.push_back(relative);
    }
    if (error) {
        failure = "cannot list the unpacked files: " + error.message();
        return false;
    }
    // Paths compare part by part and a shorter one sorts before its extensions, so "a" comes
    // before "a/b" and can be created first.
    std::sort(unpacked.folders.begin(), unpacked.folders.end());
    std::sort(unpacked.files.begin(), unpacked.files.end());
    return true;
}

bool waits_at(const fs::path& path, bool folder_wanted)
{
    std::error_code error;
    // The link itself is looked at, not what it points to: a dangling link counts as waiting, and
    // a link to a folder does not pass for a folder.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return false;
    return !(folder_wanted && fs::is_directory(status));
}

// The first unpacked file or folder that would take the place of what
// waits in the folder; empty when none.
std::string name_taken(const Unpacked& unpacked, const fs::path& target_folder, const std::string& archive_name)
{
    for (const fs::path& folder : unpacked.folders)
        if (waits_at(target_folder / folder, true))
            return "the archive " + archive_name + " holds the folder \"" + folder.string() + "\", where the file " +
                   (target_folder / folder).string() + " waits";
    for (const fs::path& file : unpacked.files)
        if (waits_at(target_folder / file, false))
            return "the archive " + archive_name + " holds \"" + file.string() + "\", which would replace the waiting file " +
                   (target_folder / file).string();
    return {};
}

// What has been placed so far, taken back when a later step fails.
struct Placed {
    std::vector<fs::path> folders;
    std::vector<fs::path> files;

    void take_back()
    {
        std::error_code ignored;
        // Files go first because a folder can be removed only when empty. Folders go in reverse
        // order, "a/b" before "a". Errors are ignored so that one failed removal does not stop the
        // others.
        for (auto file = files.rbegin(); file != files.rend(); ++file) fs::remove(*file, ignored);
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) fs::remove(*folder, ignored);
    }
};

}  // namespace

ArchiveResult place_unpacked_files(const fs::path& quarantine, const fs::path& target_folder,
                                   const std::string& archive_name, const FilePlacer& placer, std::string& failure)
{
    Unpacked unpacked;
    if (!list_unpacked(quarantine, unpacked, failure)) return ARCHIVE_WRITE_FAILED;
    // This catches the usual clash before anything is changed. A name taken after it still makes
    // the system placer's link fail, and is then reported as ARCHIVE_WRITE_FAILED.
    if (std::string taken = name_taken(unpacked, target_folder, archive_name); !taken.empty()) {
        failure = std::move(taken);
        return ARCHIVE_NAME_TAKEN;
    }
    Placed placed;
    for (const fs::path& folder : unpacked.folders) {
        const fs::path target = target_folder / folder;
        std::error_code error;
        // A folder that was there already is not recorded in placed, so taking back does not touch
        // it.
        if (fs::is_directory(fs::symlink_status(target, error))) continue;
        if (!fs::create_directory(target, error)) {
            failure = "cannot create the folder " + target.string() + ": " + error.message();
            placed.take_back();
            return ARCHIVE_WRITE_FAILED;
        }
        placed.folders.push_back(target);
    }
    for (const fs::path& file : unpacked.files) {
        const fs::path target = target_folder / file;
        // A placer may return false without setting errno; cleared here, it then gives "refused"
        // and not the text of some older error.
        errno = 0;
        if (!placer.place(quarantine / file, target)) {
            failure = "cannot place " + file.string() + " in " + target_folder.string() + ": " +
                      (errno != 0 ? std::strerror(errno) : "refused");
            placed.take_back();
            return ARCHIVE_WRITE_FAILED;
        }
        placed.files.push_back(target);
    }
    return ARCHIVE_OK;
}

}  // namespace ardensk::companions
