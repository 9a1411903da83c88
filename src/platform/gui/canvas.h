// Drawing on a picture: copies and stretches of other pictures, filled and
// hatched polygons, polylines, rectangles and text with measured extents.
// A canvas holds its pen, brush and font between calls, as the forms expect.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/bitmap.h"
#include "platform/gui/brush_style.h"
#include "platform/gui/coverage.h"

namespace ardensk::gui {

class Canvas {
public:
    explicit Canvas(QImage& target);
    explicit Canvas(Bitmap& target) : Canvas(target.image()) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    void set_pen(QColor colour, int width = 1);
    void set_no_pen();
    void set_brush(QColor colour, BrushStyle style = BrushStyle::solid);
    void set_font(std::string_view name, int point_size, QColor colour);
    void set_font(const QFont& font, QColor colour);
    // Text is drawn on its background colour unless the background is clear.
    void set_text_background(bool clear, QColor colour = Qt::white);

    // Limits all further drawing to the rectangle.
    void clip_to(const QRect& rect);
    // Lays the lines of hatch brushes from this point of the picture rather
    // than from its top left, for a picture that holds a piece of a larger
    // one whose hatches must line up with the larger one's.
    void set_pattern_origin(QPoint origin);

    void fill_rect(const QRect& rect, QColor colour);
    // The rectangle's outline in the pen, one pixel inside its edges.
    void frame_rect(const QRect& rect, QColor colour);
    void polygon(const std::vector<QPoint>& points);
    // The pixels of a polygon fill rasterised before, moved by `shift`, in
    // the brush's colour and style; as polygon() with no pen, within the
    // clip.
    void fill(const Coverage& coverage, QPoint shift, QColor colour, BrushStyle style);
    void polyline(const std::vector<QPoint>& points);
    void ellipse(const QRect& rect);
    // The half of the ellipse left of its vertical middle line.
    void left_half_ellipse(const QRect& rect);

    // The picture at (x, y), pixel for pixel.
    void draw(int x, int y, const Bitmap& picture);
    // Part of a picture copied to a place of this canvas.
    void copy_rect(const QRect& destination, const QImage& source, const QRect& source_rect);

    void text_out(int x, int y, std::string_view text);
    QSize text_extent(std::string_view text) const;
    int text_width(std::string_view text) const { return text_extent(text).width(); }
    int text_height(std::string_view text) const { return text_extent(text).height(); }

private:
    struct TextMeasures;
    // The measures of the current font when it is one of the game's fonts,
    // kept for the whole run: shaping a text to measure it costs more than
    // drawing a counter. Null for another font.
    TextMeasures* measures() const;
    QSize measured_extent(const QString& text) const;

    QImage& target_;
    QPainter painter_;
    const QFont* game_font_ = nullptr;
    QRect clip_;
    QPoint pattern_origin_;
    QColor text_colour_ = Qt::black;
    QColor text_background_ = Qt::white;
    bool text_background_clear_ = false;
};

}  // namespace ardensk::gui
