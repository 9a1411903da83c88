#include "platform/gui/coverage.h"

#include <QBrush>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>

namespace ardensk::gui {

namespace {

// The lines of a hatch, one bit a pixel over the 8 x 8 pixels that repeat,
// learnt from a fill of the window layer itself so that the runs paint
// the pixels it paints.
using Hatch = std::array<std::uint8_t, 8>;

Hatch learn_hatch(BrushStyle style)
{
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.fill(Qt::black);
    {
        QPainter painter(&probe);
        painter.fillRect(probe.rect(), QBrush(Qt::white, qt_brush_style(style)));
    }
    Hatch hatch{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (probe.pixel(x, y) == QColor(Qt::white).rgb()) hatch[y] |= std::uint8_t(1u << x);
    return hatch;
}

const Hatch& hatch_of(BrushStyle style)
{
    static const std::array<Hatch, 6> hatches = [] {
        std::array<Hatch, 6> all{};
        for (int s = 0; s < 6; ++s) all[s] = learn_hatch(static_cast<BrushStyle>(s));
        return all;
    }();
    return hatches[static_cast<int>(style)];
}

// Calls set(x) for each x in [from, to) on a line of the hatch row laid
// from column origin_x: for each line the row holds, every eighth pixel
// from its first.
template <class Set>
void for_each_hatched(int from, int to, std::uint8_t row, int origin_x, Set&& set)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (((row >> bit) & 1u) == 0) continue;
        for (int x = from + ((bit + origin_x - from) & 7); x < to; x += 8) set(x);
    }
}

}  // namespace

Coverage::Coverage(const std::vector<QPoint>& polygon)
{
    if (polygon.size() < 2) return;  // a canvas fills nothing either
    int left = polygon[0].x(), right = left, top = polygon[0].y(), bottom = top;
    for (const QPoint& p : polygon) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // A margin around the points, as the fill may touch the pixels at the
    // edges of its box.
    const QPoint origin(left - 2, top - 2);
    QImage scratch(right - left + 5, bottom - top + 5, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    {
        std::vector<QPoint> moved(polygon);
        for (QPoint& p : moved) p -= origin;
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(moved.data(), static_cast<int>(moved.size()));
    }
    const QRgb covered = QColor(Qt::white).rgb();
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (line[x] != covered) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && line[x] == covered) ++x;
            runs_.push_back(Run{y + origin.y(), start + origin.x(), x + origin.x()});
            bounds_ |= QRect(start + origin.x(), y + origin.y(), x - start, 1);
        }
    }
}

// Calls paint(line, from, to, hatch row) for the part of each run, moved by
// `shift`, that lies within the clip and the picture.
template <class Paint>
void Coverage::for_each_run(QImage& picture, QPoint shift, const QRect& clip, BrushStyle style, int origin_y,
                            Paint&& paint) const
{
    const QRect limit = clip & picture.rect();
    if (!limit.intersects(bounds_.translated(shift))) return;
    const Hatch& hatch = hatch_of(style);
    for (const Run& run : runs_) {
        const int y = run.y + shift.y();
        if (y < limit.top() || y > limit.bottom()) continue;
        const int from = std::max(run.left + shift.x(), limit.left());
        const int to = std::min(run.right + shift.x(), limit.right() + 1);
        if (from < to) paint(picture.scanLine(y), from, to, hatch[(y - origin_y) & 7]);
    }
}

void Coverage::fill(QImage& picture, QPoint shift, const QRect& clip, QColor colour, BrushStyle style,
                    QPoint pattern_origin) const
{
    if (style == BrushStyle::clear || runs_.empty()) return;
    if (picture.format() == QImage::Format_RGB888) {
        const std::uint8_t rgb[3] = {std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                                     std::uint8_t(colour.blue())};
        for_each_run(picture, shift, clip, style, pattern_origin.y(),
                     [&](std::uint8_t* line, int from, int to, std::uint8_t row) {
                         for_each_hatched(from, to, row, pattern_origin.x(),
                                          [&](int x) { std::copy(rgb, rgb + 3, line + 3 * x); });
                     });
        return;
    }
    if (picture.depth() != 32) return;
    const QRgb value = colour.rgba();
    for_each_run(picture, shift, clip, style, pattern_origin.y(),
                 [&](std::uint8_t* bytes, int from, int to, std::uint8_t row) {
                     auto* line = reinterpret_cast<QRgb*>(bytes);
                     if (row == 0xFF) {
                         std::fill(line + from, line + to, value);
                         return;
                     }
                     for_each_hatched(from, to, row, pattern_origin.x(), [&](int x) { line[x] = value; });
                 });
}

}  // namespace ardensk::gui
