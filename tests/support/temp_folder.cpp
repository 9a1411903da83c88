/*
 * Points the program's game folder at a new directory under the system's temporary path for as
 * long as an object lives, then restores the earlier folder and deletes the directory.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/background_writes.h"
#include "platform/paths.h"

namespace ardensk {

TempGameFolder::TempGameFolder() : previous_(game_folder())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ardensk-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    // The directory exists by now, as canonical requires; symbolic links in the temporary path are
    // resolved.
    path_ = std::filesystem::canonical(pattern);
    set_game_folder(path_);
}

TempGameFolder::~TempGameFolder()
{
    set_game_folder(previous_);
    // An autosave of the test's play may still be writing into the folder.
    wait_for_background_writes();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempGameFolder::saved_games() const
{
    wait_for_background_writes();
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing "Save" folder yields no entries instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(path_ / "Save", ec))
        if (entry.path().extension() == ".sav") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ardensk
