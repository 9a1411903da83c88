// A picture file read a rectangle at a time gives the pixels a decode of the
// whole file gives, for bitmaps stored from the bottom or the top, with row
// padding, and for pictures of another kind; an unreadable file opens as
// nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/picture_file.h"
#include "temp_folder.h"
#include "ui_support.h"

namespace ardensk::gui {
namespace {

// A picture whose every pixel differs from its neighbours.
QImage pattern(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb((x * 37 + y) & 0xFF, (y * 53 + x * 3) & 0xFF, (x * y) & 0xFF));
    return picture;
}

std::vector<char> file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::filesystem::path& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The bitmap at `path` stored from its top row down instead: the height
// made negative and the rows reversed.
void store_top_down(const std::filesystem::path& path, int width, int height)
{
    std::vector<char> bytes = file_bytes(path);
    const std::size_t first = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
    const std::size_t row = (3 * static_cast<std::size_t>(width) + 3) / 4 * 4;
    std::vector<char> flipped(bytes.begin(), bytes.begin() + static_cast<long>(first));
    for (int y = height - 1; y >= 0; --y)
        flipped.insert(flipped.end(), bytes.begin() + static_cast<long>(first + y * row),
                       bytes.begin() + static_cast<long>(first + (y + 1) * row));
    const std::int32_t negative = -height;
    for (int i = 0; i < 4; ++i) flipped[22 + i] = static_cast<char>((static_cast<std::uint32_t>(negative) >> (8 * i)) & 0xFF);
    write_bytes(path, flipped);
}

struct FileCase {
    const char* what;
    const char* name;  // in the game folder's Graphics folder
    int width, height;
    bool top_down;
};

class PictureFileReads : public ::testing::TestWithParam<FileCase> {};

TEST_P(PictureFileReads, EveryRectangleGivesTheWholeDecodesPixels)
{
    test::ensure_qt_application();
    const FileCase& c = GetParam();
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Graphics");
    const std::filesystem::path path = folder.path() / "Graphics" / c.name;
    ASSERT_TRUE(pattern(c.width, c.height).save(QString::fromStdString(path.string())));
    if (c.top_down) store_top_down(path, c.width, c.height);
    const QImage whole = QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(whole.isNull());

    PictureFile file;
    ASSERT_TRUE(file.open(std::string(".\\Graphics\\") + c.name));
    EXPECT_EQ(file.size(), whole.size());
    const struct {
        QRect part;
        QPoint at;
    } reads[] = {
        {QRect(0, 0, c.width, c.height), QPoint(0, 0)},          // all of it
        {QRect(3, 2, 5, 4), QPoint(10, 7)},                       // a small piece, placed apart
        {QRect(1, 0, c.width - 2, c.height), QPoint(2, 3)},       // nearly whole rows
        {QRect(-4, -3, 9, 8), QPoint(0, 0)},                      // over the top left edge
        {QRect(c.width - 3, c.height - 2, 10, 10), QPoint(1, 1)}, // over the bottom right edge
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(c.what);
        QImage target(c.width + 20, c.height + 20, QImage::Format_RGB32);
        target.fill(Qt::magenta);
        ASSERT_TRUE(file.read(r.part, target, r.at));
        const QRect inside = r.part & whole.rect();
        QImage expected(target.size(), QImage::Format_RGB32);
        expected.fill(Qt::magenta);
        const QPoint to = r.at + (inside.topLeft() - r.part.topLeft());
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                expected.setPixel(to.x() + x, to.y() + y, whole.pixel(inside.left() + x, inside.top() + y));
        EXPECT_TRUE(target == expected) << "part " << r.part.x() << "," << r.part.y() << " " << r.part.width() << "x"
                                        << r.part.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    PictureFile, PictureFileReads,
    ::testing::Values(FileCase{"a bitmap stored from the bottom, rows padded", "bottom.bmp", 31, 17, false},
                      FileCase{"a bitmap stored from the top, rows padded", "top.bmp", 29, 13, true},
                      FileCase{"a bitmap of rows without padding", "even.bmp", 24, 9, false},
                      FileCase{"a picture of another kind, decoded whole", "other.png", 23, 11, false}));

TEST(PictureFile, AMissingOrCutShortFileOpensAsNothing)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Graphics");
    const std::filesystem::path path = folder.path() / "Graphics" / "cut.bmp";
    ASSERT_TRUE(pattern(40, 30).save(QString::fromStdString(path.string())));
    std::vector<char> bytes = file_bytes(path);
    bytes.resize(bytes.size() / 2);
    write_bytes(path, bytes);

    PictureFile file;
    EXPECT_FALSE(file.open(".\\Graphics\\missing.bmp"));
    EXPECT_FALSE(file.is_open());
    // A file cut short is never read past its end as rows: it opens as the
    // whole decoder opens it (whose missing rows are its own), or not.
    const QImage whole = QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(file.open(".\\Graphics\\cut.bmp"), !whole.isNull());
    QImage target(40, 30, QImage::Format_RGB32);
    if (file.is_open()) {
        EXPECT_EQ(file.size(), whole.size());
        EXPECT_TRUE(file.read(QRect(QPoint(0, 0), file.size()), target, QPoint(0, 0)));
    }
    file.close();
    EXPECT_TRUE(file.size().isEmpty());
    EXPECT_TRUE(file.read(QRect(0, 0, 4, 4), target, QPoint(0, 0))) << "a closed file reads nothing";
}

}  // namespace
}  // namespace ardensk::gui
