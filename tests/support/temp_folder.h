// A fresh temporary game folder for one test, made the game folder while
// the test runs and removed afterwards.
#pragma once

#include <filesystem>

namespace ardensk {

class TempGameFolder {
public:
    TempGameFolder();
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace ardensk
