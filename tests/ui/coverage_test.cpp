// Filling the runs of a polygon rasterised once paints the pixels that the
// canvas's own polygon fill paints, wherever the polygon is moved to and
// whatever the brush and clip.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/coverage.h"
#include "ui_support.h"

namespace ardensk::gui {
namespace {

const QColor kGround(20, 60, 20);
const QColor kPaint(200, 30, 90);

QImage ground(QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(120, 100, format);
    picture.fill(kGround);
    return picture;
}

// The ground painted through a canvas clipped to the rectangle.
template <class Paint>
QImage painted(QImage::Format format, const QRect& clip, Paint&& paint)
{
    QImage picture = ground(format);
    Canvas canvas(picture);
    canvas.clip_to(clip);
    paint(canvas);
    return picture;
}

TEST(Coverage, PaintsWhatAPolygonFillPaints)
{
    test::ensure_qt_application();
    const std::vector<std::vector<QPoint>> shapes = {
        {{10, 10}, {60, 12}, {55, 70}, {8, 50}},                         // a four-sided area
        {{30, 5}, {90, 40}, {70, 45}, {95, 90}, {20, 80}, {40, 50}},     // a concave one
        {{5, 5}, {100, 5}, {100, 90}, {5, 90}},                          // a rectangle
        {{50, 20}, {52, 20}, {51, 80}},                                  // a sliver
        {{-30, -20}, {80, 10}, {150, 130}, {10, 60}},                    // beyond the picture's edges
        {{20, 20}, {80, 80}, {80, 20}, {20, 80}},                        // crossing itself
        {{40, 40}, {41, 41}},                                            // two points
    };
    const BrushStyle styles[] = {BrushStyle::solid, BrushStyle::backward_diagonal, BrushStyle::forward_diagonal,
                                 BrushStyle::diagonal_cross, BrushStyle::cross};
    const QPoint shifts[] = {{0, 0}, {3, -5}, {-17, 11}};
    const QRect clips[] = {QRect(0, 0, 120, 100), QRect(25, 15, 40, 50)};
    // Pictures of four bytes a pixel, and of three as the map's tiles.
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_RGB888};
    for (QImage::Format format : formats) {
        for (size_t s = 0; s < shapes.size(); ++s) {
            const Coverage coverage(shapes[s]);
            for (BrushStyle style : styles) {
                for (QPoint shift : shifts) {
                    std::vector<QPoint> moved = shapes[s];
                    for (QPoint& p : moved) p += shift;
                    for (const QRect& clip : clips) {
                        SCOPED_TRACE(testing::Message() << "shape " << s << " style " << static_cast<int>(style)
                                                        << " shift " << shift.x() << "," << shift.y() << " clip "
                                                        << clip.width() << " format " << format);
                        const QImage expected = painted(format, clip, [&](Canvas& canvas) {
                            canvas.set_no_pen();
                            canvas.set_brush(kPaint, style);
                            canvas.polygon(moved);
                        });
                        EXPECT_TRUE(painted(format, clip, [&](Canvas& canvas) {
                                        canvas.fill(coverage, shift, kPaint, style);
                                    }) == expected);
                    }
                }
            }
        }
    }
}

// A picture that holds a piece of a larger one, filled with its hatches
// laid from the larger one's top left, gets the pixels that piece of the
// larger one gets: through the canvas's polygon fill and through the runs
// alike. (An outline is not drawn: where a picture's edge cuts a line, the
// line's pixels near that edge may differ from the uncut line's.)
TEST(Coverage, APieceLaysItsHatchesFromTheLargerPicturesTopLeft)
{
    test::ensure_qt_application();
    const std::vector<QPoint> shape = {{10, 10}, {100, 15}, {90, 85}, {5, 60}};
    const Coverage coverage(shape);
    const BrushStyle styles[] = {BrushStyle::backward_diagonal, BrushStyle::forward_diagonal,
                                 BrushStyle::diagonal_cross, BrushStyle::cross};
    // Pieces whose top left is no multiple of the hatch's eight pixels.
    const QPoint corners[] = {{13, 0}, {0, 6}, {37, 21}};
    for (BrushStyle style : styles) {
        const QImage whole = painted(QImage::Format_RGB888, QRect(0, 0, 120, 100), [&](Canvas& canvas) {
            canvas.set_no_pen();
            canvas.set_brush(kPaint, style);
            canvas.polygon(shape);
        });
        for (QPoint corner : corners) {
            SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(style) << " corner " << corner.x() << ","
                                            << corner.y());
            std::vector<QPoint> moved = shape;
            for (QPoint& p : moved) p -= corner;
            QImage by_polygon = ground(QImage::Format_RGB888).copy(QRect(corner, QSize(70, 60)));
            QImage by_runs = by_polygon;
            {
                Canvas canvas(by_polygon);
                canvas.set_pattern_origin(-corner);
                canvas.set_no_pen();
                canvas.set_brush(kPaint, style);
                canvas.polygon(moved);
            }
            {
                Canvas canvas(by_runs);
                canvas.set_pattern_origin(-corner);
                canvas.fill(coverage, -corner, kPaint, style);
            }
            const QImage hatched_only = painted(QImage::Format_RGB888, QRect(0, 0, 120, 100), [&](Canvas& canvas) {
                canvas.fill(coverage, QPoint(), kPaint, style);
            });
            EXPECT_TRUE(by_polygon == whole.copy(QRect(corner, QSize(70, 60))));
            EXPECT_TRUE(by_runs == hatched_only.copy(QRect(corner, QSize(70, 60))));
        }
    }
}

TEST(Coverage, AClearBrushOrNoShapePaintsNothing)
{
    test::ensure_qt_application();
    QImage picture = ground();
    const QImage before = picture;
    Coverage({{10, 10}, {60, 12}, {55, 70}}).fill(picture, {}, picture.rect(), kPaint, BrushStyle::clear);
    Coverage().fill(picture, {}, picture.rect(), kPaint, BrushStyle::solid);
    EXPECT_TRUE(picture == before);
}

}  // namespace
}  // namespace ardensk::gui
