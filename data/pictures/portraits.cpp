/*
 * Paints leader portraits and national flags from simple shapes, choosing colours by nation
 * number. A portrait is built from back to front: paper, dark medallion, a bust clipped to the
 * oval, then the rims, the name and the outer frame. Nations 0 to 6 have fixed uniforms and flags.
 * Other numbers take their colour from the nation table of the store, so that table must be filled
 * before they are drawn, or they get a fallback colour.
 */
#include "portraits.h"

#include <cmath>
#include <random>

#include "model/store/store.h"

namespace ardensk::pictures {

namespace {

// What sets one nation's bust apart. The facing colour is used for the coat front, tints the sash
// and fills the badge on the hat; a turban takes the place of hat and badge.
struct Uniform {
    QColor coat;
    QColor facing;
    bool turban;
};

Uniform uniform_of(int nation)
{
    switch (nation) {
    case 0: return {QColor(34, 52, 120), QColor(200, 30, 36), false};
    case 1: return {QColor(178, 28, 30), QColor(30, 40, 90), false};
    case 2: return {QColor(232, 226, 210), QColor(160, 30, 40), false};
    case 3: return {QColor(28, 34, 64), QColor(200, 60, 40), false};
    case 4: return {QColor(150, 34, 30), QColor(40, 110, 60), true};
    case 5: return {QColor(30, 72, 44), QColor(190, 40, 40), false};
    case 6: return {QColor(236, 232, 220), QColor(170, 30, 30), false};
    default: {
        // A number not in use in the store gets a grey-blue coat. The facing goes 60 percent of
        // the way to white, so (90, 90, 110) is faced with (189, 189, 197).
        const QColor c = nation_info.used(nation) ? record_colour(nation_info[nation].color) : QColor(90, 90, 110);
        return {c, mix(c, Qt::white, 0.6), false};
    }
    }
}

void draw_bust(PicturePainter& p, const QRectF& oval, const Uniform& u, unsigned seed)
{
    // The multiplication spreads neighbouring seeds far apart, and unsigned arithmetic may wrap
    // here without harm. Seed 0 still gives a starting value of 17.
    std::mt19937 random(seed * 2654435761u + 17u);
    std::uniform_real_distribution<double> vary(-1, 1);
    // The random draws must keep their order: skin, hair, sideways shift, then the tilt of the
    // hat. A new draw put between them would change the later features of existing seeds. The
    // range -1 to 1 is mapped to 0 to 1 for mixing.
    const QColor skin = mix(QColor(232, 196, 160), QColor(196, 150, 112), (vary(random) + 1) / 2);
    // The factor 0.8 keeps hair from reaching the full grey: red runs from 60 to at most 172.
    const QColor hair = mix(QColor(60, 40, 26), QColor(200, 196, 190), (vary(random) + 1) / 2 * 0.8);
    const double cx = oval.center().x() + vary(random) * 2;
    const double w = oval.width();
    const double h = oval.height();
    // The upright measures are fractions of the oval's height, so the bust fits both the shorter
    // oval above a name and the taller one without. The head ellipse ends at 0.66 of the height, a
    // little below this line.
    const double chin = oval.top() + h * 0.62;
    // Shoulders and coat with its facings and epaulettes.
    const double shoulder_y = oval.top() + h * 0.74;
    // The lower corners lie 2 pixels outside the oval so that the coat leaves no gap at the rim;
    // the caller's clip cuts off the rest.
    p.polygon({{oval.left() - 2, oval.bottom() + 2}, {oval.left() + w * 0.06, shoulder_y + h * 0.06},
               {cx - w * 0.2, shoulder_y - h * 0.04}, {cx + w * 0.2, shoulder_y - h * 0.04},
               {oval.right() - w * 0.06, shoulder_y + h * 0.06}, {oval.right() + 2, oval.bottom() + 2}},
              u.coat, LineStyle{mix(u.coat, Qt::black, 0.5), 0.8});
    p.polygon({{cx - w * 0.12, shoulder_y - h * 0.03}, {cx + w * 0.12, shoulder_y - h * 0.03}, {cx + w * 0.05, oval.bottom()},
               {cx - w * 0.05, oval.bottom()}},
              u.facing);
    p.polygon({{cx - w * 0.07, shoulder_y - h * 0.04}, {cx + w * 0.07, shoulder_y - h * 0.04}, {cx, shoulder_y + h * 0.07}},
              QColor(245, 242, 232));
    for (int side = -1; side <= 1; side += 2) {
        // The side is -1 and then 1, which puts one epaulette 0.3 of the width to each side of the
        // centre.
        const double ex = cx + side * w * 0.3;
        p.ellipse(QRectF(ex - w * 0.1, shoulder_y - h * 0.01, w * 0.2, h * 0.07), palette::gilt_light,
                  LineStyle{palette::gilt, 0.8});
    }
    p.line(QPointF(cx - w * 0.28, shoulder_y + h * 0.16), QPointF(cx + w * 0.3, oval.bottom()),
           LineStyle{mix(u.facing, palette::gilt_light, 0.4), 2.2});
    // Neck, head, hair.
    p.fill_rect(QRectF(cx - w * 0.07, chin - h * 0.04, w * 0.14, h * 0.12), mix(skin, Qt::black, 0.12));
    p.ellipse(QRectF(cx - w * 0.25, chin - h * 0.14, w * 0.5, h * 0.12), hair);
    const QRectF head(cx - w * 0.17, oval.top() + h * 0.3, w * 0.34, h * 0.36);
    p.ellipse(head, skin, LineStyle{mix(skin, Qt::black, 0.35), 0.6});
    // The side locks are painted over the head: each covers 0.08 of the width inside its edge and
    // sticks out by 0.02.
    p.ellipse(QRectF(head.left() - w * 0.02, head.top() + h * 0.02, w * 0.1, h * 0.16), hair);
    p.ellipse(QRectF(head.right() - w * 0.08, head.top() + h * 0.02, w * 0.1, h * 0.16), hair);
    const double eye_y = head.top() + head.height() * 0.48;
    for (int side = -1; side <= 1; side += 2)
        p.ellipse(QRectF(cx + side * w * 0.07 - 1, eye_y - 1, 2, 2), QColor(40, 30, 20));
    p.line(QPointF(cx - w * 0.04, head.top() + head.height() * 0.78), QPointF(cx + w * 0.04, head.top() + head.height() * 0.78),
           LineStyle{mix(skin, QColor(120, 40, 40), 0.5), 0.8});
    // Headgear: a bicorne worn across, or a turban.
    if (u.turban) {
        p.ellipse(QRectF(cx - w * 0.22, head.top() - h * 0.13, w * 0.44, h * 0.2), QColor(240, 236, 224),
                  LineStyle{QColor(150, 140, 120), 0.8});
        p.ellipse(QRectF(cx - w * 0.05, head.top() - h * 0.12, w * 0.1, h * 0.07), palette::gilt_light);
    } else {
        // The tilt is added at the left corner and taken off at the right, so the hat tips about
        // its middle. With an oval 52 wide each end moves by about 2 pixels at most. Being the
        // last draw, it can be left out for turbans without changing the face.
        const double tilt = vary(random) * w * 0.04;
        p.polygon({{cx - w * 0.34, head.top() + h * 0.05 + tilt}, {cx - w * 0.1, head.top() - h * 0.14},
                   {cx + w * 0.1, head.top() - h * 0.14}, {cx + w * 0.34, head.top() + h * 0.05 - tilt},
                   {cx, head.top() + h * 0.01}},
                  QColor(22, 20, 22), LineStyle{palette::gilt, 0.8});
        p.ellipse(QRectF(cx + w * 0.04, head.top() - h * 0.1, w * 0.08, h * 0.08), u.facing);
    }
}

}  // namespace

Bitmap leader_portrait(int nation, const std::string& name, unsigned seed)
{
    Bitmap b = blank(kPortraitWidth, kPortraitHeight, palette::parchment);
    paper(b, seed);
    PicturePainter p(b);
    // Without a name the oval takes over the label's room: it is 70 pixels high instead of 56.
    const double label_height = name.empty() ? 0 : 14;
    const QRectF oval(6, 5, kPortraitWidth - 12, kPortraitHeight - 10 - label_height);
    // This fill lies under the clipped part. The clip is a polygon of 48 sides just inside the
    // oval, so what shows between its sides and the true curve is dark and not paper.
    p.ellipse(oval, mix(palette::sea_deep, palette::night, 0.5));
    // Saved here and restored after the bust, since the rims, name and frame reach outside the
    // clip and would otherwise be cut off.
    p.save();
    std::vector<QPointF> clip;
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * 3.14159265358979 / 48;
        clip.emplace_back(oval.center().x() + oval.width() / 2 * std::cos(a), oval.center().y() + oval.height() / 2 * std::sin(a));
    }
    p.clip_polygon(clip);
    p.radial_rect(oval, QColor(120, 110, 96), QColor(40, 36, 34));
    draw_bust(p, oval, uniform_of(nation), seed);
    p.restore();
    p.ellipse(oval, Qt::transparent, LineStyle{palette::gilt, 2.2});
    p.ellipse(oval.adjusted(-2.5, -2.5, 2.5, 2.5), Qt::transparent, LineStyle{palette::wood, 1});
    if (!name.empty()) {
        TextStyle style = ink_text(11, true);
        style.pixel_size = fitted_size(p, name, style, kPortraitWidth - 4, 11);
        p.text(QRectF(0, kPortraitHeight - label_height - 3, kPortraitWidth, label_height), name, style);
    }
    p.frame_rect(QRectF(0, 0, kPortraitWidth, kPortraitHeight), LineStyle{palette::wood, 1.5});
    return b;
}

Bitmap nation_flag(int nation, int width, int height)
{
    Bitmap b = blank(width, height, Qt::white);
    PicturePainter p(b);
    const double w = width, h = height;
    const auto bands = [&](std::initializer_list<QColor> colours, bool vertical) {
        const int n = static_cast<int>(colours.size());
        int i = 0;
        for (QColor c : colours) {
            // Each band runs half a pixel into the next, which is then painted over it. This hides
            // seams where the size does not divide evenly, as with three bands on a width of 32.
            const QRectF r = vertical ? QRectF(w * i / n, 0, w / n + 0.5, h) : QRectF(0, h * i / n, w, h / n + 0.5);
            p.fill_rect(r, c);
            ++i;
        }
    };
    const QColor red(200, 24, 36), blue(0, 42, 120), white(250, 250, 246);
    switch (nation) {
    case 0: bands({QColor(0, 48, 150), white, QColor(220, 30, 40)}, true); break;
    case 1:
        p.fill_rect(QRectF(0, 0, w, h), QColor(1, 33, 105));
        // The order matters: white diagonals, red diagonals on them, then the upright white cross
        // over both and the red one last. The upright red leaves a white edge of 0.07 of the
        // height on each side, 2.8 pixels at a height of 40.
        p.line(QPointF(0, 0), QPointF(w, h), LineStyle{white, h * 0.2, 0, false});
        p.line(QPointF(0, h), QPointF(w, 0), LineStyle{white, h * 0.2, 0, false});
        p.line(QPointF(0, 0), QPointF(w, h), LineStyle{red, h * 0.07, 0, false});
        p.line(QPointF(0, h), QPointF(w, 0), LineStyle{red, h * 0.07, 0, false});
        p.fill_rect(QRectF(w / 2 - h * 0.17, 0, h * 0.34, h), white);
        p.fill_rect(QRectF(0, h / 2 - h * 0.17, w, h * 0.34), white);
        p.fill_rect(QRectF(w / 2 - h * 0.1, 0, h * 0.2, h), red);
        p.fill_rect(QRectF(0, h / 2 - h * 0.1, w, h * 0.2), red);
        break;
    case 2:
        p.fill_rect(QRectF(0, 0, w, h), QColor(170, 21, 27));
        p.fill_rect(QRectF(0, h / 4, w, h / 2), QColor(241, 191, 0));
        p.ellipse(QRectF(w * 0.24, h * 0.36, h * 0.28, h * 0.28), QColor(170, 21, 27));
        break;
    case 3: {
        p.fill_rect(QRectF(0, 0, w, h), white);
        // The figure is laid out in units of s around the centre and mirrored left to right. It
        // reaches 1.1 s, about 0.42 of the height, to each side, so the flag must be at least 0.84
        // times as wide as high to hold it.
        const double cx = w / 2, cy = h / 2, s = h * 0.38;
        const QColor black(20, 20, 20);
        p.polygon({{cx, cy - s}, {cx + s * 0.25, cy - s * 0.5}, {cx + s * 1.1, cy - s * 0.8}, {cx + s * 0.7, cy},
                   {cx + s * 0.3, cy + s * 0.2}, {cx + s * 0.4, cy + s}, {cx, cy + s * 0.6}, {cx - s * 0.4, cy + s},
                   {cx - s * 0.3, cy + s * 0.2}, {cx - s * 0.7, cy}, {cx - s * 1.1, cy - s * 0.8}, {cx - s * 0.25, cy - s * 0.5}},
                  black);
        p.ellipse(QRectF(cx - s * 0.2, cy - s * 1.15, s * 0.4, s * 0.4), black);
        p.fill_rect(QRectF(0, 0, w, h * 0.08), black);
        p.fill_rect(QRectF(0, h * 0.92, w, h * 0.08), black);
        break;
    }
    case 4: {
        p.fill_rect(QRectF(0, 0, w, h), QColor(200, 16, 46));
        const double r = h * 0.3;
        const QPointF c(w * 0.42, h / 2);
        p.ellipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), white);
        // A red disc of 0.8 r, its centre moved right by 0.25 r, covers part of the white one. Its
        // right edge passes the white disc's by 0.05 r, which leaves a crescent open to the right.
        p.ellipse(QRectF(c.x() - r * 0.55, c.y() - r * 0.8, 1.6 * r, 1.6 * r), QColor(200, 16, 46));
        const QPointF s(w * 0.62, h / 2);
        std::vector<QPointF> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, outer and inner by turns. Starting at minus 90 degrees
            // puts the first point at the top, as y grows downwards.
            const double a = -3.14159265358979 / 2 + i * 3.14159265358979 / 5;
            const double rr = i % 2 == 0 ? h * 0.12 : h * 0.05;
            star.emplace_back(s.x() + rr * std::cos(a), s.y() + rr * std::sin(a));
        }
        p.polygon(star, white);
        break;
    }
    case 5: bands({white, QColor(0, 57, 166), QColor(213, 43, 30)}, false); break;
    case 6: bands({red, white, red}, false); break;
    default: {
        // Other nations show their store colour above white, or blue above white when the number
        // is not in use.
        const QColor c = nation_info.used(nation) ? record_colour(nation_info[nation].color) : blue;
        bands({c, white}, false);
        break;
    }
    }
    p.frame_rect(QRectF(0, 0, w, h), LineStyle{QColor(40, 30, 20), 1});
    return b;
}

}  // namespace ardensk::pictures
