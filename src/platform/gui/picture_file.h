// A picture file whose pixels are read a rectangle at a time when they are
// needed, rather than held decoded: a large picture (a map tile) costs no
// memory while it is out of view and no decoding when it is opened again.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <string_view>

namespace ardensk::gui {

class PictureFile {
public:
    PictureFile() = default;
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // Opens the picture at a game path (".\Graphics\..."): reads only the
    // header of a plain 24-bit bitmap file, whose rows are read later as
    // needed, and decodes any other picture at once and keeps it. False,
    // and the file closed, when it is missing or holds no picture.
    bool open(std::string_view game_path);
    void close();
    bool is_open() const { return !size_.isEmpty(); }

    // The picture's size; empty while closed.
    QSize size() const { return size_; }

    // Copies the pixels of `part` (picture pixels; what lies beyond the
    // picture is left out) into `target`, a picture of 32 bits a pixel
    // (RGB32), with the part's top left at `at`; the part must fit in the
    // target there. The pixels are those a decode of the whole file gives.
    // False when the file could not be read (the target's pixels there are
    // then black).
    bool read(const QRect& part, QImage& target, QPoint at) const;

private:
    bool open_rows(const std::filesystem::path& path);

    QSize size_;
    int descriptor_ = -1;       // the open file of a plain bitmap, -1 otherwise
    long long first_row_ = 0;   // the file offset of the first row stored
    long long row_bytes_ = 0;   // the bytes of a stored row, padding included
    bool bottom_up_ = true;     // rows stored from the picture's bottom
    QImage decoded_;            // a picture of another kind, decoded (RGB32)
};

}  // namespace ardensk::gui
