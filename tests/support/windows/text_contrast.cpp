/*
 * Measures how well label texts stand out by reading the pixels the window really draws, not its
 * palette or style sheet. The window is grabbed once, and each label's rectangle in that picture
 * is sorted by luminance to pick out a ground and a text colour. Their contrast ratio is then held
 * against the caller's limit.
 */
#include "windows/text_contrast.h"

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace ardensk::test {

namespace {

// Fewer pixels than this at the far end are stray edges, not the letters.
constexpr std::size_t kLeastTextPixels = 3;

// Turns an 8-bit sRGB channel into linear light from 0 to 1. The straight part covers values up to
// 10 (10 / 255 = 0.0392); from 11 on the power curve applies.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) { return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c)); }

std::string colour_text(QRgb c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
    return text;
}

}  // namespace

// The order of the colours does not matter. White on black gives 1.05 / 0.05 = 21, equal colours
// give 1.
double contrast_ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> hard_to_read_texts(QWidget& window, double least)
{
    std::vector<std::string> faults;
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<QLabel*> labels = window.findChildren<QLabel*>();
    if (auto* self = qobject_cast<QLabel*>(&window)) labels.prepend(self);
    for (QLabel* label : labels) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || !label->pixmap().isNull()) continue;
        const QRect place(label->mapTo(&window, QPoint(0, 0)), label->size());
        // Clipped to the picture, since a label can reach beyond the window and those pixels do
        // not exist.
        const QRect area = place.intersected(picture.rect());
        if (area.isEmpty()) continue;
        // The ground is the label's middle luminance; its text is the
        // darkest or the lightest of its pixels, whichever stands out more,
        // leaving out the few farthest (stray edges, a picture's specks).
        std::vector<std::pair<double, QRgb>> pixels;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = picture.pixel(x, y);
                pixels.emplace_back(luminance(c), c);
            }
        std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::size_t n = pixels.size();
        // A label of 2000 pixels drops 20 at each end; one of 200 drops 3, as its hundredth would
        // be only 2.
        const std::size_t skip = std::max<std::size_t>(kLeastTextPixels, n / 100);
        // With 6 pixels or fewer nothing would be left between the two ends.
        if (n <= 2 * skip) continue;
        const QRgb ground = pixels[n / 2].second;
        const QRgb dark = pixels[skip].second;
        const QRgb light = pixels[n - 1 - skip].second;
        const QRgb text = contrast_ratio(dark, ground) >= contrast_ratio(light, ground) ? dark : light;
        if (contrast_ratio(text, ground) < least)
            faults.push_back(label->objectName().toStdString() + " \"" + label->text().left(40).toStdString() +
                             "\": text " + colour_text(text) + " on " + colour_text(ground));
    }
    return faults;
}

}  // namespace ardensk::test
