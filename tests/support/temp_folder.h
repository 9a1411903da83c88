// A fresh temporary game folder for one test, made the game folder while
// the test runs and removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ardensk {

class TempGameFolder {
public:
    TempGameFolder();
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The saved games (".sav") in the folder's "Save" folder, by file name
    /// in name order; empty when none was saved.
    std::vector<std::string> saved_games() const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace ardensk
