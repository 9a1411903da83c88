/*
 * Saves each picture under the game folder and enters its relative path in either the written or
 * the failed list, so one failure does not stop the run.
 */
#include "picture_writer.h"

#include <system_error>

#include "platform/gui/picture_painter.h"

namespace ardensk::pictures {

void PictureWriter::write(std::string_view folder, std::string_view file, const gui::Bitmap& picture)
{
    const std::string relative = std::string(folder) + "/" + std::string(file);
    // Folders may have several levels, so separators are ruled out only in the file name.
    const bool plain = !file.empty() && file.find('/') == std::string_view::npos &&
                       file.find('\\') == std::string_view::npos && file != "." && file != "..";
    std::error_code ec;
    const std::filesystem::path target = game_ / std::string(folder) / std::string(file);
    if (plain) std::filesystem::create_directories(target.parent_path(), ec);
    if (!plain || ec || !gui::save_picture(picture, target)) {
        failures_.push_back(relative);
        return;
    }
    written_.push_back(relative);
}

}  // namespace ardensk::pictures
