// A picture of the window layer: loaded from a game path, drawn on through
// a Canvas, shown by images and buttons.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace ardensk::gui {

class Bitmap {
public:
    Bitmap() = default;

    // Loads the picture at a game path (".\Graphics\..."); false, and the
    // bitmap empty, when it is missing or unreadable.
    bool load(std::string_view game_path);

    // A new picture of the given size filled with one colour.
    void create(int width, int height, QColor fill = Qt::black);

    void release() { image_ = QImage(); }
    bool empty() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    QPixmap pixmap() const { return QPixmap::fromImage(image_); }

private:
    QImage image_;
};

// True when a file exists at the game path.
bool game_file_exists(std::string_view game_path);

}  // namespace ardensk::gui
