/*
 * Sets a title cartouche with a scale bar and a compass rose on the map, at the first spot that no
 * area reaches. The search tries positions row by row in the left third of the map, tests each
 * against the area layer, draws both ornaments at the first free one and stops. When no position
 * is free, nothing is drawn. The area layer must be filled beforehand, since the test reads it and
 * not the painted pixels.
 */
#include "map_ornaments.h"

#include <algorithm>
#include <cmath>

namespace ardensk::pictures {

namespace {

constexpr double kPi = 3.14159265358979;

// Whether no area reaches into the rectangle, so that an ornament there
// hides nothing a player needs.
bool free_of_areas(const MapLayers& m, const QRect& r)
{
    // A rectangle that leaves the map counts as taken, which also keeps the at() calls below
    // inside their array.
    if (r.left() < 0 || r.top() < 0 || r.right() >= m.width || r.bottom() >= m.height) return false;
    for (int y = r.top(); y <= r.bottom(); y += 4)
        for (int x = r.left(); x <= r.right(); x += 4)
            if (m.at(x, y) >= 0) return false;
    return true;
}

void compass_rose(PicturePainter& p, QPointF c, double r)
{
    const QColor dark(60, 40, 24);
    p.ellipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QColor(244, 236, 214, 150), LineStyle{QColor(90, 70, 40), 1.2});
    p.ellipse(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, 1.6 * r, 1.6 * r), Qt::transparent, LineStyle{QColor(90, 70, 40), 0.8});
    for (int i = 0; i < 8; ++i) {
        // Y grows downward, so the quarter turn taken off makes point 0 aim up, under the N, and
        // the rest follow clockwise. Even points are the long ones.
        const double a = i * kPi / 4 - kPi / 2;
        const double len = (i % 2 == 0 ? 0.95 : 0.6) * r;
        const double side = a + kPi / 2;
        const QPointF tip(c.x() + len * std::cos(a), c.y() + len * std::sin(a));
        const QPointF left(c.x() + r * 0.12 * std::cos(side), c.y() + r * 0.12 * std::sin(side));
        const QPointF right(c.x() - r * 0.12 * std::cos(side), c.y() - r * 0.12 * std::sin(side));
        p.polygon({c, left, tip}, i % 2 == 0 ? dark : QColor(150, 120, 80));
        p.polygon({c, tip, right}, i % 2 == 0 ? QColor(200, 160, 90) : QColor(230, 214, 180), LineStyle{dark, 0.6});
    }
    p.text(QRectF(c.x() - r, c.y() - r * 1.45, 2 * r, r * 0.4), "N", ink_text(r * 0.3, true));
}

void cartouche(PicturePainter& p, const QRect& box, double km_per_pixel)
{
    const QColor dark(60, 40, 24);
    p.rounded_rect(box, 10, QColor(240, 230, 204, 235), LineStyle{QColor(96, 70, 36), 2});
    p.rounded_rect(box.adjusted(6, 6, -6, -6), 6, Qt::transparent, LineStyle{QColor(170, 130, 60), 1.2});
    TextStyle title = ink_text(34, true);
    title.small_caps = true;
    title.letter_spacing = 3;
    p.text(QRectF(box.left(), box.top() + 18, box.width(), 50), "Europe", title);
    TextStyle line = ink_text(17);
    line.italic = true;
    p.text(QRectF(box.left(), box.top() + 70, box.width(), 26), "in the Year 1805", line);
    // A scale bar of 300 km in three parts.
    const double part = 100 / std::max(0.1, km_per_pixel);
    // At 2 km per pixel a part is 50 pixels and the bar 150, centred in the box.
    const double left = box.center().x() - 1.5 * part, top = box.top() + 108;
    for (int i = 0; i < 3; ++i)
        p.fill_rect(QRectF(left + i * part, top, part, 6), i % 2 == 0 ? dark : QColor(240, 230, 204));
    p.frame_rect(QRectF(left, top, 3 * part, 6), LineStyle{dark, 1});
    const TextStyle scale = ink_text(11);
    p.text(QRectF(left - 20, top + 8, 40, 14), "0", scale);
    p.text(QRectF(left + 3 * part - 30, top + 8, 60, 14), "300 km", scale);
}

}  // namespace

void draw_map_ornaments(PicturePainter& p, const MapLayers& m, double km_per_pixel)
{
    const QSize size(420, 150);
    constexpr int kRoseRoom = 200;
    for (int y = 40; y + size.height() < m.height; y += 60) {
        // The first column needs 40 + 420 < width / 3, so a map narrower than 1383 pixels gets no
        // ornaments.
        for (int x = 40; x + size.width() < m.width / 3; x += 60) {
            const QRect box(QPoint(x, y), size);
            // The room on the right holds the rose: for x = 40 the test reaches to 659, and the
            // rose spans 497 to 621.
            if (!free_of_areas(m, box.adjusted(-10, -10, kRoseRoom, 10))) continue;
            cartouche(p, box, km_per_pixel);
            compass_rose(p, QPointF(box.right() + kRoseRoom / 2.0, box.center().y()), 62);
            return;
        }
    }
}

}  // namespace ardensk::pictures
