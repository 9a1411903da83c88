// The one look of the game's pictures: parchment panels in brown ink framed
// in gilt, leather buttons with gilt captions, counters in nation colours.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gui/picture_painter.h"

namespace ardensk::pictures {

using gui::Bitmap;
using gui::LineStyle;
using gui::PicturePainter;
using gui::TextStyle;

namespace palette {
inline const QColor parchment(233, 220, 184);
inline const QColor parchment_dark(201, 180, 138);
inline const QColor ink(58, 40, 22);
inline const QColor ink_faded(110, 84, 52);
inline const QColor gilt(184, 137, 58);
inline const QColor gilt_light(240, 206, 120);
inline const QColor leather(86, 34, 28);
inline const QColor leather_dark(44, 16, 14);
inline const QColor wood(64, 42, 26);
inline const QColor night(18, 22, 34);
inline const QColor sea(118, 158, 186);
inline const QColor sea_deep(72, 112, 150);
}  // namespace palette

inline constexpr std::string_view kSerif = "DejaVu Serif";
inline constexpr std::string_view kSans = "DejaVu Sans";

// A new picture of one colour.
Bitmap blank(int width, int height, QColor fill);

// Aged paper: a warm gradient, a darker rim and a fine grain.
void paper(Bitmap& picture, unsigned seed, QColor light = palette::parchment, QColor dark = palette::parchment_dark);

// A double gilt rule `inset` pixels inside the picture's edge.
void gilt_frame(PicturePainter& painter, const QRectF& rect, double inset = 3);

// A window background: paper with a frame and an optional engraved title.
Bitmap panel(int width, int height, unsigned seed, std::string_view title = {});

// A dark leather plate with a gilt edge: the face of every captioned button.
void leather_plate(PicturePainter& painter, const QRectF& rect);

// A button: the plate with its caption fitted in gilt letters.
Bitmap caption_button(int width, int height, std::string_view caption);

// The same with the caption in the given pixel size, so that a row of
// buttons shows one size of letters.
Bitmap caption_button(int width, int height, std::string_view caption, double pixel_size);

// The largest pixel size (at most the buttons' own) at which every caption
// fits a caption button of that size.
double common_caption_size(int width, int height, const std::vector<std::string>& captions);

// The largest text size, up to `largest`, at which the text fits the width.
double fitted_size(PicturePainter& painter, std::string_view text, TextStyle style, double width, double largest);

// Letters in gilt on dark, with a soft shadow: titles and captions.
TextStyle gilt_text(double size, bool bold = true);
// Brown ink on paper.
TextStyle ink_text(double size, bool bold = false);

// A colour mixed from two: `t` 0 gives `a`, 1 gives `b`.
QColor mix(QColor a, QColor b, double t);
// A nation's colour as the records keep it (0x00BBGGRR).
QColor record_colour(int value);
// Black or white, whichever reads better on the colour.
QColor ink_on(QColor background);

}  // namespace ardensk::pictures
