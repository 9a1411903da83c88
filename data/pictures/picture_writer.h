// Writes the made pictures into the game folder, by the game path they are
// opened with, and keeps a list of what was written and what failed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/bitmap.h"

namespace ardensk::pictures {

class PictureWriter {
public:
    explicit PictureWriter(std::filesystem::path game_folder) : game_(std::move(game_folder)) {}

    // Writes the picture at the folder (e.g. "Graphics/counters") and file
    // name (e.g. "frainf.bmp"); a name that would leave the folder fails.
    void write(std::string_view folder, std::string_view file, const gui::Bitmap& picture);

    const std::vector<std::string>& written() const { return written_; }
    const std::vector<std::string>& failures() const { return failures_; }
    const std::filesystem::path& game_folder() const { return game_; }

private:
    std::filesystem::path game_;
    std::vector<std::string> written_;
    std::vector<std::string> failures_;
};

}  // namespace ardensk::pictures
