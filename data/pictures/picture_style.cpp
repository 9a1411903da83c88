/*
 * Paints the surfaces and sets the text styles that other pictures are put together from. A panel
 * or button is painted from back to front: plain fill, then gradient, then rules, then lettering.
 * The size of a caption or title is settled by measuring it with a live painter before it is
 * written, so sizing captions needs a scratch bitmap even when no picture comes of it. Nothing is
 * kept between calls.
 */
#include "picture_style.h"

#include <algorithm>
#include <string>

namespace ardensk::pictures {

Bitmap blank(int width, int height, QColor fill)
{
    Bitmap b;
    b.create(width, height, fill);
    return b;
}

void paper(Bitmap& picture, unsigned seed, QColor light, QColor dark)
{
    {
        // The painter lives only in this block, so it is gone before add_grain changes the same
        // picture.
        PicturePainter p(picture);
        const QRectF all(0, 0, picture.width(), picture.height());
        p.radial_rect(all, light, mix(light, dark, 0.85));
    }
    add_grain(picture, 6, seed);
}

void gilt_frame(PicturePainter& painter, const QRectF& rect, double inset)
{
    painter.frame_rect(rect, LineStyle{palette::wood, 2});
    painter.frame_rect(rect.adjusted(inset, inset, -inset, -inset), LineStyle{palette::gilt, 1.6});
    painter.frame_rect(rect.adjusted(inset + 3, inset + 3, -inset - 3, -inset - 3),
                       LineStyle{mix(palette::gilt, palette::ink, 0.4), 0.8});
}

Bitmap panel(int width, int height, unsigned seed, std::string_view title)
{
    Bitmap b = blank(width, height, palette::parchment);
    paper(b, seed);
    PicturePainter p(b);
    const QRectF all(0, 0, width, height);
    // Small panels get a narrower inset: a short side of 24 gives 3 pixels, and from 32 upwards it
    // stays at 4.
    gilt_frame(p, all, std::min(4.0, std::min(width, height) / 8.0));
    if (!title.empty() && height >= 60) {
        TextStyle style = ink_text(std::min(26.0, height / 8.0), true);
        style.small_caps = true;
        style.letter_spacing = 1.5;
        // Small caps and letter spacing are set before this fit because the title is drawn with
        // them. The 40 pixels leave 20 free on each side.
        const double size = fitted_size(p, title, style, width - 40, style.pixel_size);
        style.pixel_size = size;
        const QRectF band(0, 10, width, size * 1.6);
        p.text(band, title, style);
        const double y = band.bottom() + 2;
        p.line(QPointF(width * 0.2, y), QPointF(width * 0.8, y), LineStyle{palette::gilt, 1.2});
        p.ellipse(QRectF(width / 2.0 - 3, y - 3, 6, 6), palette::gilt);
    }
    return b;
}

void leather_plate(PicturePainter& painter, const QRectF& rect)
{
    const double r = std::min(rect.height(), rect.width()) * 0.18;
    painter.rounded_gradient(rect.adjusted(0.5, 0.5, -0.5, -0.5), r, mix(palette::leather, palette::gilt, 0.18),
                             palette::leather_dark, LineStyle{palette::leather_dark, 1});
    painter.rounded_rect(rect.adjusted(2, 2, -2, -2), r * 0.7, Qt::transparent, LineStyle{palette::gilt, 1.2});
    // The highlight starts and ends one corner radius in, which keeps it off the rounded corners.
    painter.line(QPointF(rect.left() + r, rect.top() + 3.5), QPointF(rect.right() - r, rect.top() + 3.5),
                 LineStyle{QColor(255, 240, 200, 70), 1});
}

Bitmap caption_button(int width, int height, std::string_view caption)
{
    Bitmap b = blank(width, height, palette::leather_dark);
    PicturePainter p(b);
    const TextStyle style = gilt_text(height * 0.45);
    // The bitmap above serves only for measuring; the other overload paints the button afresh at
    // the size found.
    return caption_button(width, height, caption, fitted_size(p, caption, style, width - 10, style.pixel_size));
}

Bitmap caption_button(int width, int height, std::string_view caption, double pixel_size)
{
    Bitmap b = blank(width, height, palette::leather_dark);
    PicturePainter p(b);
    leather_plate(p, QRectF(0, 0, width, height));
    // The halo width comes from the button height, not from pixel_size, so buttons of one height
    // keep the same shadow even when their letters are shrunk.
    TextStyle style = gilt_text(height * 0.45);
    style.pixel_size = pixel_size;
    p.text(QRectF(0, 0, width, height), caption, style);
    return b;
}

double common_caption_size(int width, int height, const std::vector<std::string>& captions)
{
    Bitmap b = blank(width, height, palette::leather_dark);
    PicturePainter p(b);
    const TextStyle style = gilt_text(height * 0.45);
    double size = style.pixel_size;
    // Each fit starts from the size reached so far, so the size can only fall. An empty list gives
    // 0.45 of the height. The width less 10 must match the one in caption_button.
    for (const std::string& caption : captions) size = std::min(size, fitted_size(p, caption, style, width - 10, size));
    return size;
}

double fitted_size(PicturePainter& painter, std::string_view text, TextStyle style, double width, double largest)
{
    double size = largest;
    // Tries sizes in half-pixel steps and takes the first that fits. From 18 it measures down to
    // 6.5 and then returns 6 unmeasured, so very long text can still be wider than asked.
    for (; size > 6; size -= 0.5) {
        style.pixel_size = size;
        if (painter.text_size(text, style).width() <= width) break;
    }
    return size;
}

TextStyle ink_text(double size, bool bold)
{
    TextStyle s;
    s.family = kSerif;
    s.pixel_size = size;
    s.bold = bold;
    s.colour = palette::ink;
    return s;
}

TextStyle gilt_text(double size, bool bold)
{
    TextStyle s = ink_text(size, bold);
    s.colour = palette::gilt_light;
    s.halo = QColor(0, 0, 0, 140);
    s.halo_width = std::max(0.8, size / 14);
    return s;
}

QColor mix(QColor a, QColor b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // Adding 0.5 before the cut to int rounds to the nearest value: halfway from 0 to 255 is 127.5
    // and gives 128.
    auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

// The lowest byte is red: 0x203040 gives red 64, green 48, blue 32. Bits above the third byte are
// ignored.
QColor record_colour(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QColor ink_on(QColor background)
{
    // Weighted brightness from 0 to 255. Parchment comes to about 220 and gets dark ink; gilt
    // comes to about 142 and gets light ink.
    const double luma = 0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return luma > 150 ? QColor(20, 20, 20) : QColor(250, 248, 240);
}

}  // namespace ardensk::pictures
