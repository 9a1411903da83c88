/*
 * Counts the pixels that stray from a stored PNG and fails when there are too many, or overwrites
 * the PNG when the environment variable exists, whatever its value.
 */
#include "windows/golden_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>

namespace ardensk::test {

namespace {

// Compares red, green and blue, not alpha: with a channel of 40, 100 against 140 passes and 100
// against 141 differs.
bool differs(const QColor& a, const QColor& b, int channel)
{
    return std::abs(a.red() - b.red()) > channel || std::abs(a.green() - b.green()) > channel ||
           std::abs(a.blue() - b.blue()) > channel;
}

}  // namespace

void expect_golden_picture(const std::string& path, const QImage& got, PictureTolerance tolerance)
{
    const std::string golden_path = std::string(ARDENSK_SOURCE_DIR) + "/tests/" + path;
    const QImage picture = got.convertToFormat(QImage::Format_RGB32);
    if (std::getenv("ARDENSK_UPDATE_GOLDEN") != nullptr) {
        EXPECT_TRUE(picture.save(QString::fromStdString(golden_path), "PNG")) << golden_path;
        return;
    }
    const QImage golden = QImage(QString::fromStdString(golden_path)).convertToFormat(QImage::Format_RGB32);
    // A PNG that cannot be loaded has size 0x0 and fails here, before any pixel is read.
    ASSERT_EQ(golden.size(), picture.size()) << golden_path;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (differs(picture.pixelColor(x, y), golden.pixelColor(x, y), tolerance.channel)) ++differing;
    // The allowance rounds down: 0.01 of 90x15 pixels is 13.5, so 13 may differ.
    EXPECT_LE(differing, static_cast<int>(tolerance.differing_share * picture.width() * picture.height()))
        << "pixels differing from " << golden_path;
}

}  // namespace ardensk::test
