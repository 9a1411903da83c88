// Golden pictures: what a window draws, kept as a PNG under tests/ and
// compared with a tolerance for anti-aliasing. Run the tests with
// ARDENSK_UPDATE_GOLDEN=1 to write what they drew instead, then look at it.
#pragma once

#include <QImage>
#include <string>

namespace ardensk::test {

/// How far a picture may stray from its golden one: per colour channel, and
/// the share of pixels (0..1) that may differ beyond that.
struct PictureTolerance {
    int channel = 40;
    double differing_share = 0.01;
};

/// Expects `got` to match the golden picture at `path` (relative to tests/,
/// such as "ui/golden/builds_screen.png") in size, and pixel for pixel
/// within the tolerance; with the update switch set, writes `got` there and
/// expects nothing.
void expect_golden_picture(const std::string& path, const QImage& got, PictureTolerance tolerance = {});

}  // namespace ardensk::test
