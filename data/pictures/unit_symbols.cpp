/*
 * Draws the symbols of troops, ships and markers as shapes measured in fractions of the rectangle
 * given, so the same code serves different sizes. A factor type is first turned into a Symbol, and
 * draw_symbol then picks the shapes for it. Most land troops and the depot share one framed box,
 * the three ship kinds share one ship drawing with different mast counts, and the two shipyard
 * marks share an anchor. Ink is used for lines and solid parts, field for the open surfaces. No
 * state is kept between calls.
 */
#include "unit_symbols.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ardensk::pictures {

namespace {

constexpr double kPi = 3.14159265358979;

// The framed box of the land symbols, with a margin kept for the marks above.
QRectF symbol_box(const QRectF& r)
{
    // In a square the width sets the height: 50 by 50 gives a box 39 wide and the smaller of 28
    // and 26.5 high. The shift down by 0.04 of the height puts its top at about 13.7.
    const double w = r.width() * 0.78;
    const double h = std::min(r.height() * 0.56, w * 0.68);
    return QRectF(r.center().x() - w / 2, r.center().y() - h / 2 + r.height() * 0.04, w, h);
}

// One fourteenth of the width, so 28 gives a line of 2; below 14 it stays at 1 so that small
// symbols keep visible lines.
double stroke(const QRectF& r) { return std::max(1.0, r.width() / 14.0); }

void box_with(PicturePainter& p, const QRectF& box, QColor ink, QColor field, double width)
{
    p.rounded_rect(box, 0.5, field, LineStyle{ink, width, 0, false});
}

void cross(PicturePainter& p, const QRectF& b, LineStyle line)
{
    p.line(b.topLeft(), b.bottomRight(), line);
    p.line(b.bottomLeft(), b.topRight(), line);
}

std::vector<QPointF> star(QPointF centre, double outer, double inner, int points = 5)
{
    std::vector<QPointF> v;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the outer and inner radius, beginning straight up because y
        // grows downwards. Five points give ten corners, 36 degrees apart.
        const double a = -kPi / 2 + i * kPi / points;
        const double radius = i % 2 == 0 ? outer : inner;
        v.emplace_back(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return v;
}

void hull(PicturePainter& p, const QRectF& r, double length, double depth, QColor ink)
{
    const double cx = r.center().x();
    // The deck line at 0.66 of the height is repeated in ship for the foot of the masts and in
    // draw_symbol for the transport's load. Change all three together or the parts come apart.
    const double y = r.top() + r.height() * 0.66;
    p.polygon({{cx - length / 2, y}, {cx + length / 2 + length * 0.08, y - depth * 0.25}, {cx + length * 0.38, y + depth},
               {cx - length * 0.42, y + depth}},
              ink);
}

void mast(PicturePainter& p, double x, double bottom, double height, double sail, QColor ink, QColor field)
{
    const LineStyle line{ink, std::max(0.8, sail / 6)};
    p.line(QPointF(x, bottom), QPointF(x, bottom - height), line);
    // The sails start at 0.92 of the mast height, so the tip of the pole shows above them. Steps
    // of 0.42 with sails 0.36 high leave a gap of 0.06 between the two.
    const double top = bottom - height * 0.92;
    for (int i = 0; i < 2; ++i) {
        const double y0 = top + i * height * 0.42;
        const double h = height * 0.36;
        p.polygon({{x - sail / 2, y0}, {x + sail / 2, y0}, {x + sail / 2 * 0.9, y0 + h}, {x - sail / 2 * 0.9, y0 + h}},
                  field, LineStyle{ink, std::max(0.6, sail / 10)});
    }
}

void ship(PicturePainter& p, const QRectF& r, int masts, QColor ink, QColor field)
{
    const double length = r.width() * (masts >= 3 ? 0.82 : masts == 2 ? 0.66 : 0.56);
    const double depth = r.height() * (masts >= 3 ? 0.16 : 0.12);
    hull(p, r, length, depth, ink);
    const double bottom = r.top() + r.height() * 0.66;
    const double height = r.height() * (masts >= 3 ? 0.56 : 0.48);
    const double sail = r.width() * (masts >= 3 ? 0.2 : 0.24);
    for (int m = 0; m < masts; ++m) {
        // Spreads the masts evenly about the centre: three stand at -0.3, 0 and 0.3 of the length,
        // two at -0.15 and 0.15. Dividing by 2.0 keeps the half step that two masts need.
        const double x = r.center().x() + (m - (masts - 1) / 2.0) * length * 0.3;
        // The mast with index masts / 2 has full height: the middle one of three, the right one of
        // two, or the only one.
        mast(p, x, bottom, height * (m == masts / 2 ? 1.0 : 0.86), sail, ink, field);
    }
    // Placed from the hull's lower edge, so the water line keeps its distance below the deeper
    // hull of the three-master too.
    const double wave_y = bottom + depth + r.height() * 0.08;
    p.line(QPointF(r.left() + r.width() * 0.08, wave_y), QPointF(r.right() - r.width() * 0.08, wave_y),
           LineStyle{ink, std::max(0.6, r.width() / 30), r.width() / 10});
}

void tower(PicturePainter& p, const QRectF& r, QColor ink, QColor field)
{
    const double w = r.width() * 0.56;
    const double h = r.height() * 0.62;
    const double x = r.center().x() - w / 2;
    const double y = r.center().y() - h / 2 + r.height() * 0.04;
    const double m = w / 5;
    // The outline runs up the left side, along the battlements and down the right side. Even
    // fifths of the width stay at the top and then drop by 0.9 m; odd ones run along the notch and
    // climb back. The fifth one ends at the right edge, low, from where the wall goes down to the
    // foot.
    std::vector<QPointF> outline = {{x, y + h}, {x, y}};
    for (int i = 0; i < 5; ++i) {
        const double x0 = x + i * m;
        if (i % 2 == 0) {
            outline.emplace_back(x0 + m, y);
            outline.emplace_back(x0 + m, y + m * 0.9);
        } else {
            outline.emplace_back(x0 + m, y + m * 0.9);
            outline.emplace_back(x0 + m, y);
        }
    }
    outline.emplace_back(x + w, y + h);
    p.polygon(outline, field, LineStyle{ink, stroke(r), 0, false});
    // The gate is painted after the tower, whose field would otherwise cover it. It takes the
    // lowest 0.45 of the height, and corners of half its width give it a round arch.
    const double gate_w = w * 0.32;
    p.rounded_rect(QRectF(r.center().x() - gate_w / 2, y + h * 0.55, gate_w, h * 0.45), gate_w / 2, ink, LineStyle{ink, 0});
}

void anchor(PicturePainter& p, const QRectF& r, QColor ink)
{
    const double cx = r.center().x();
    const double top = r.top() + r.height() * 0.16;
    const double bottom = r.top() + r.height() * 0.8;
    const LineStyle line{ink, std::max(1.0, r.width() / 11)};
    // Both sides of the ring are taken from the width, so it stays round in a rectangle that is
    // not square. The shank starts at its lower edge and leaves the inside open.
    p.ellipse(QRectF(cx - r.width() * 0.07, top - r.width() * 0.07, r.width() * 0.14, r.width() * 0.14), Qt::transparent,
              line);
    p.line(QPointF(cx, top + r.width() * 0.07), QPointF(cx, bottom), line);
    p.line(QPointF(cx - r.width() * 0.18, top + r.height() * 0.2), QPointF(cx + r.width() * 0.18, top + r.height() * 0.2),
           line);
    const double span = r.width() * 0.3;
    p.arc(QRectF(cx - span, bottom - span * 1.5, 2 * span, 1.5 * span), 180, 180, line);
}

}  // namespace

Symbol troop_symbol(int factor_type)
{
    // The position in this table is the factor type, so the order must not change. A new type
    // needs both an entry here and a higher limit in the test below; numbers outside the range are
    // shown as infantry.
    static const Symbol kSymbols[] = {Symbol::guard,      Symbol::infantry,   Symbol::militia,  Symbol::cavalry,
                                      Symbol::artillery,  Symbol::heavy_ship, Symbol::light_ship, Symbol::transport};
    return factor_type >= 0 && factor_type < 8 ? kSymbols[factor_type] : Symbol::infantry;
}

void draw_symbol(PicturePainter& p, Symbol symbol, const QRectF& r, QColor ink, QColor field)
{
    // Box and line width are worked out for every symbol, though some cases use only one of them
    // or neither. The switch has no default, so a value without a case draws nothing.
    const QRectF box = symbol_box(r);
    const double w = stroke(r);
    const LineStyle line{ink, w, 0, false};
    switch (symbol) {
    case Symbol::guard:
        // The box is filled with the field colour, so here and in the cases below it must come
        // before the marks drawn on it.
        box_with(p, box, ink, field, w);
        cross(p, box, line);
        // The star is centred above the box by a tenth of the height. In a 50 by 50 rectangle that
        // is about 8.7 with a radius of 6.5, so its tip at about 2.2 stays inside.
        p.polygon(star(QPointF(box.center().x(), box.top() - r.height() * 0.1), r.width() * 0.13, r.width() * 0.055),
                  ink);
        break;
    case Symbol::infantry:
        box_with(p, box, ink, field, w);
        cross(p, box, line);
        break;
    case Symbol::militia:
        box_with(p, box, ink, field, w);
        cross(p, box, LineStyle{ink, w, w * 2, false});
        break;
    case Symbol::cavalry:
        box_with(p, box, ink, field, w);
        p.line(box.bottomLeft(), box.topRight(), line);
        break;
    case Symbol::cossack:
        box_with(p, box, ink, field, w);
        p.line(box.bottomLeft(), box.topRight(), line);
        // The short upright uses the room left above the box: at 50 by 50 it runs from about 6.7
        // down to the box top at 13.7.
        p.line(QPointF(box.center().x(), box.top() - r.height() * 0.14), QPointF(box.center().x(), box.top()), line);
        break;
    case Symbol::irregular:
        box_with(p, box, ink, field, w);
        p.line(box.bottomLeft(), box.topRight(), LineStyle{ink, w, w * 2, false});
        p.line(box.topLeft(), box.bottomRight(), LineStyle{ink, w, w * 2, false});
        break;
    case Symbol::artillery: {
        box_with(p, box, ink, field, w);
        const double d = box.height() * 0.46;
        p.ellipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d), ink);
        break;
    }
    case Symbol::heavy_ship: ship(p, r, 3, ink, field); break;
    case Symbol::light_ship: ship(p, r, 1, ink, field); break;
    case Symbol::transport: {
        ship(p, r, 2, ink, field);
        const double s = r.width() * 0.12;
        // The load stands on the deck line and comes after the ship: it reaches 0.12 of the width
        // to each side, while the masts stand at about 0.1, so it hides their feet.
        p.fill_rect(QRectF(r.center().x() - s, r.top() + r.height() * 0.66 - s, 2 * s, s), ink);
        break;
    }
    case Symbol::garrison: tower(p, r, ink, field); break;
    case Symbol::depot:
        box_with(p, box, ink, field, w);
        p.line(QPointF(box.left(), box.top() + box.height() * 0.7), QPointF(box.right(), box.top() + box.height() * 0.7),
               line);
        // The lowest 0.3 of the box is filled with ink; together with the line at 0.7 this must
        // add up to the full height.
        p.fill_rect(QRectF(box.left(), box.top() + box.height() * 0.7, box.width(), box.height() * 0.3), ink);
        break;
    case Symbol::leader: {
        const double outer = std::min(r.width(), r.height()) * 0.36;
        p.polygon(star(r.center(), outer, outer * 0.42), field, LineStyle{ink, w * 0.8});
        break;
    }
    case Symbol::city: {
        // The shorter side sets the disc, so it stays round and inside a long rectangle. The dot
        // in it has two fifths of its diameter.
        const double d = std::min(r.width(), r.height()) * 0.5;
        p.ellipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d), field, LineStyle{ink, w});
        p.ellipse(QRectF(r.center().x() - d / 5, r.center().y() - d / 5, 2 * d / 5, 2 * d / 5), ink);
        break;
    }
    case Symbol::ships_building: {
        anchor(p, r, ink);
        const LineStyle scaffold{ink, std::max(0.8, w * 0.7)};
        // Two poles, mirrored left and right, lean inwards from 0.12 of the width at the foot to
        // 0.3 at the top, on either side of the anchor.
        p.line(QPointF(r.left() + r.width() * 0.12, r.bottom() - r.height() * 0.1),
               QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.12), scaffold);
        p.line(QPointF(r.right() - r.width() * 0.12, r.bottom() - r.height() * 0.1),
               QPointF(r.right() - r.width() * 0.3, r.top() + r.height() * 0.12), scaffold);
        break;
    }
    case Symbol::ships_ready: {
        anchor(p, r, ink);
        const double x = r.center().x();
        const double top = r.top() + r.height() * 0.04;
        // The pennant flies to the right from the centre line, between 0.04 and 0.2 of the height.
        // That overlaps the anchor's ring, so it is drawn after the anchor to lie on top.
        p.polygon({{x, top}, {x + r.width() * 0.32, top + r.height() * 0.08}, {x, top + r.height() * 0.16}}, field,
                  LineStyle{ink, std::max(0.6, w * 0.6)});
        break;
    }
    }
}

}  // namespace ardensk::pictures
