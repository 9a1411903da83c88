/*
 * Holds pictures as 32-bit RGB images, converting whatever was loaded, and resolves game paths
 * before touching the disk.
 */
#include "platform/gui/bitmap.h"

#include <QString>
#include <system_error>

#include "platform/paths.h"

namespace ardensk::gui {

bool Bitmap::load(std::string_view game_path)
{
    const fs::path path = resolve_game_path(game_path);
    QImage loaded(QString::fromStdString(path.string()));
    if (loaded.isNull()) {
        image_ = QImage();
        return false;
    }
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}

void Bitmap::create(int width, int height, QColor fill)
{
    // Sizes below 1 become 1, as an image without pixels is null and cannot be painted on.
    image_ = QImage(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
    image_.fill(fill);
}

bool game_file_exists(std::string_view game_path)
{
    std::error_code ec;
    // With the error code, a failed lookup gives false instead of throwing.
    return fs::is_regular_file(resolve_game_path(game_path), ec);
}

}  // namespace ardensk::gui
