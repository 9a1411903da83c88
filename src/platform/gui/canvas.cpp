/*
 * Draws on an image through one QPainter that stays open for the canvas's life and keeps pen,
 * brush and font between calls. Precomputed coverage goes straight to the image instead, so the
 * clip and the pattern origin are also held here for it. Text is measured through a cache shared
 * by every canvas, as long as the font came from resolved_game_font.
 */
#include "platform/gui/canvas.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/gui/fonts.h"

namespace ardensk::gui {

namespace {

QString qt_text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

// The cached metrics of one font at one resolution; widths fills up as texts are first measured.
struct Canvas::TextMeasures {
    int ascent = 0;
    int height = 0;
    std::unordered_map<std::string, int> widths;
};

Canvas::TextMeasures* Canvas::measures() const
{
    if (game_font_ == nullptr) return nullptr;
    // Per font and resolution of the picture drawn on, as the painter
    // scales its font to the picture's dots per inch. Never destroyed: the
    // fonts outlive the application.
    static auto& all = *new std::map<std::pair<const QFont*, int>, TextMeasures>;
    // The key holds the font's address, not its contents, so it suits only font objects that stay
    // in place for the whole run.
    const auto key = std::make_pair(game_font_, target_.logicalDpiY());
    auto found = all.find(key);
    if (found == all.end()) {
        const QFontMetrics metrics(painter_.font());
        found = all.emplace(key, TextMeasures{metrics.ascent(), metrics.height(), {}}).first;
    }
    return &found->second;
}

QSize Canvas::measured_extent(const QString& text) const
{
    // With no cache for the font, the text is measured afresh on each call.
    TextMeasures* m = measures();
    if (m == nullptr) {
        const QFontMetrics metrics(painter_.font());
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    }
    std::string key = text.toStdString();
    auto found = m->widths.find(key);
    if (found == m->widths.end())
        found = m->widths.emplace(std::move(key), QFontMetrics(painter_.font()).horizontalAdvance(text)).first;
    return QSize(found->second, m->height);
}

// The painter works on the caller's image, which must outlive the canvas. The clip starts as the
// whole picture.
Canvas::Canvas(QImage& target) : target_(target), painter_(&target), clip_(target.rect())
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    game_font_ = &resolved_game_font("MS Sans Serif", 8);
    painter_.setFont(*game_font_);
}

void Canvas::set_pen(QColor colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void Canvas::set_no_pen() { painter_.setPen(Qt::NoPen); }

void Canvas::set_brush(QColor colour, BrushStyle style) { painter_.setBrush(QBrush(colour, qt_brush_style(style))); }

void Canvas::set_font(std::string_view name, int point_size, QColor colour)
{
    const QFont& font = resolved_game_font(name, point_size);
    painter_.setFont(font);
    // Remembering the address switches measures() to this font's cache entry.
    game_font_ = &font;
    text_colour_ = colour;
}

void Canvas::set_font(const QFont& font, QColor colour)
{
    painter_.setFont(font);
    // A caller's font may be short-lived, so its address cannot serve as a key; null turns the
    // cache off.
    game_font_ = nullptr;
    text_colour_ = colour;
}

void Canvas::set_text_background(bool clear, QColor colour)
{
    text_background_clear_ = clear;
    text_background_ = colour;
}

void Canvas::clip_to(const QRect& rect)
{
    painter_.setClipRect(rect);
    // The painter's clip does not reach Coverage, so a copy is kept, cut to the picture's bounds.
    clip_ = rect & target_.rect();
}

void Canvas::set_pattern_origin(QPoint origin)
{
    painter_.setBrushOrigin(origin);
    pattern_origin_ = origin;
}

void Canvas::fill_rect(const QRect& rect, QColor colour) { painter_.fillRect(rect, colour); }

void Canvas::frame_rect(const QRect& rect, QColor colour)
{
    painter_.save();
    painter_.setPen(QPen(colour, 1));
    painter_.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines at the rectangle's position plus its size.
    // Shrunk by 1, a rectangle 10 wide at x 0 has its lines at 0 and 9.
    painter_.drawRect(rect.adjusted(0, 0, -1, -1));
    painter_.restore();
}

void Canvas::polygon(const std::vector<QPoint>& points)
{
    if (points.size() >= 2) painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::fill(const Coverage& coverage, QPoint shift, QColor colour, BrushStyle style)
{
    // This bypasses the painter, so its clip and brush origin have to be passed along by hand.
    coverage.fill(target_, shift, clip_, colour, style, pattern_origin_);
}

void Canvas::polyline(const std::vector<QPoint>& points)
{
    if (points.size() >= 2) painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void Canvas::ellipse(const QRect& rect) { painter_.drawEllipse(rect); }

void Canvas::left_half_ellipse(const QRect& rect)
{
    constexpr int kQuarterTurn = 90 * 16;  // angles in 1/16 degree, counter-clockwise from three o'clock
    // The pie starts at twelve o'clock (90 * 16 = 1440) and sweeps 2880 sixteenths, half a turn
    // counter-clockwise, through nine o'clock to six.
    painter_.drawPie(rect, kQuarterTurn, 2 * kQuarterTurn);
}

void Canvas::draw(int x, int y, const Bitmap& picture)
{
    if (!picture.empty()) painter_.drawImage(QPoint(x, y), picture.image());
}

void Canvas::copy_rect(const QRect& destination, const QImage& source, const QRect& source_rect)
{
    if (source.isNull() || destination.isEmpty()) return;
    painter_.save();
    // Source mode replaces the destination's pixels instead of blending them with the source's
    // alpha; saving and restoring keeps the mode to this one copy.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(destination, source, source_rect);
    painter_.restore();
}

void Canvas::text_out(int x, int y, std::string_view text)
{
    const QString qtext = qt_text(text);
    const TextMeasures* m = measures();
    // Callers give the top left of the text while drawText wants the baseline: at y 20 with an
    // ascent of 11, the text is drawn at 31.
    const int ascent = m ? m->ascent : QFontMetrics(painter_.font()).ascent();
    if (!text_background_clear_) painter_.fillRect(QRect(QPoint(x, y), measured_extent(qtext)), text_background_);
    // The text colour goes in as a pen, so the pen meant for lines is saved around it.
    painter_.save();
    painter_.setPen(text_colour_);
    painter_.drawText(QPoint(x, y + ascent), qtext);
    painter_.restore();
}

QSize Canvas::text_extent(std::string_view text) const { return measured_extent(qt_text(text)); }

}  // namespace ardensk::gui
