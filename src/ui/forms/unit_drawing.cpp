/*
 * Draws one unit's counter: the picture of its class, then the optional loan frame, cargo disc and
 * corner marker, and below the picture an optional text strip with detail lines. draw_unit_info
 * sets the order and takes its choices from the CounterLook of the unit and style; the helpers
 * turn that look into canvas calls. Later steps paint over earlier ones, so the picture goes first
 * and the outer frame follows the strip. The size functions share the picture lookup with the
 * drawing, so a unit without a picture measures 0 and draws nothing.
 */
#include "ui/forms/unit_drawing.h"

#include <QImage>
#include <string>

#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"

namespace ardensk {

namespace {

QColor colour_of(CounterColour colour)
{
    switch (colour) {
    case CounterColour::kRed: return Qt::red;
    case CounterColour::kYellow: return Qt::yellow;
    case CounterColour::kTeal: return QColor(0, 128, 128);
    case CounterColour::kGreen: return Qt::green;
    case CounterColour::kFuchsia: return QColor(255, 0, 255);
    // Black leaves the switch, so a value outside the enumerators ends in the same return.
    case CounterColour::kBlack: break;
    }
    return Qt::black;
}

const QColor kSilver(192, 192, 192);

// Gives nullptr for an unused unit record, a class outside the table or an empty bitmap, so
// callers need a single test. The result points into the shared graphics table and is not the
// caller's to delete.
const gui::Bitmap* counter_picture(int unit)
{
    if (!unit_info.used(unit)) return nullptr;
    const int k = unit_info[unit].class_index;
    if (k < 0 || k >= kUnitClassCount) return nullptr;
    const gui::Bitmap& b = map_graphics().counter_bitmaps[k];
    return b.empty() ? nullptr : &b;
}

void draw_cargo_disc(gui::Canvas& canvas, const CounterLook& look, int x, int y, int w)
{
    if (!look.carries_units && !look.carries_depot) return;
    // A QRect built from two points includes both: with x = 0, y = 0 and w = 40 the disc covers
    // columns 20 to 36 and rows 3 to 19, 17 pixels each way.
    const QRect disc(QPoint(x + w - 20, y + 3), QPoint(x + w - 3 - 1, y + 20 - 1));
    canvas.set_pen(Qt::black, 1);
    canvas.set_brush(Qt::red);
    canvas.ellipse(disc);
    // Units alone leave the disc red. A depot turns its left half white, whether or not units are
    // carried too.
    if (!look.carries_depot) return;
    canvas.set_brush(Qt::white);
    canvas.left_half_ellipse(disc);
}

void draw_box_marker(gui::Canvas& canvas, BoxMarker marker, int x, int y)
{
    if (marker == BoxMarker::kNone) return;
    canvas.set_pen(Qt::red, 1);
    canvas.set_brush(marker == BoxMarker::kWhite ? Qt::white : Qt::black);
    canvas.polygon({QPoint(x + 1, y + 1), QPoint(x + 8, y + 1), QPoint(x + 8, y + 8), QPoint(x + 1, y + 8)});
}

// The text cut from its end one character at a time until it fits.
std::string fitted(gui::Canvas& canvas, std::string text, int width)
{
    while (!text.empty() && canvas.text_width(text) > width) text.pop_back();
    return text;
}

void write_movement_points(gui::Canvas& canvas, int points, const QRect& strip, bool centred)
{
    if (points <= 0) return;
    const std::string text = std::to_string(points);
    canvas.set_font(kCounterFont, kCounterFontSize, Qt::black);
    const int width = canvas.text_width(text);
    // QRect::right() is the last column inside the strip, hence the + 1. For a strip 40 wide from
    // column 0 and a text 9 wide, the centred text starts at 15 and the right-hand one at 29, two
    // pixels short of the edge.
    const int left = centred ? strip.left() + (strip.width() - width) / 2 : strip.right() + 1 - 2 - width;
    canvas.text_out(left, strip.top(), text);
}

void write_strip(gui::Canvas& canvas, const CounterLook& look, const QRect& strip)
{
    canvas.fill_rect(strip, kSilver);
    canvas.set_text_background(true);
    if (look.strip == StripText::kMovementOnly) {
        write_movement_points(canvas, look.movement_points, strip, true);
        return;
    }
    canvas.set_font(kCounterFont, kCounterFontSize, Qt::blue);
    // The width of one digit and a gap of 2 pixels are held back from the name, so that it is cut
    // before it reaches the points.
    const int reserve = look.reserve_digit ? canvas.text_width("7") + 2 : 0;
    canvas.text_out(strip.left() + 1, strip.top(), fitted(canvas, look.strip_text, strip.width() - reserve));
    write_movement_points(canvas, look.movement_points, strip, false);
}

void write_detail_lines(gui::Canvas& canvas, const CounterLook& look, int x, int top)
{
    canvas.set_font(kCounterFont, kCounterFontSize, Qt::white);
    canvas.set_text_background(true);
    const int line = counter_strip_height();
    for (const std::string& text : look.detail_lines) {
        canvas.text_out(x, top, text);
        top += line;
    }
}

}  // namespace

int get_counter_width(int unit)
{
    const gui::Bitmap* picture = counter_picture(unit);
    return picture != nullptr ? picture->width() : 0;
}

int get_counter_height(int unit)
{
    const gui::Bitmap* picture = counter_picture(unit);
    return picture != nullptr ? picture->height() : 0;
}

int counter_strip_height()
{
    // The font never changes while the program runs: measured once.
    static const int height = [] {
        // The one-pixel image only gives the canvas something to measure on; nothing is drawn.
        QImage probe(1, 1, QImage::Format_RGB32);
        gui::Canvas canvas(probe);
        canvas.set_font(kCounterFont, kCounterFontSize, Qt::black);
        return canvas.text_height("I");
    }();
    return height;
}

void draw_counter_bitmap(int picture, int x, int y, gui::Canvas& canvas)
{
    if (picture < 0 || picture >= kUnitClassCount) return;
    const gui::Bitmap& bitmap = map_graphics().counter_bitmaps[picture];
    if (!bitmap.empty()) canvas.draw(x, y, bitmap);
}

void draw_unit_info(int unit, int style, int x, int y, gui::Canvas& canvas)
{
    if (!unit_info.used(unit)) return;
    const gui::Bitmap* picture = counter_picture(unit);
    if (picture == nullptr) return;
    const CounterLook look = counter_look(unit, style);
    const int w = picture->width();
    const int h = picture->height();
    draw_counter_bitmap(unit_info[unit].class_index, x, y, canvas);
    // -1 stands for no loan frame. The frame lies one pixel inside the picture, so the outer frame
    // drawn later does not cover it.
    if (look.loan_frame_nation != -1)
        canvas.frame_rect(QRect(x + 1, y + 1, w - 2, h - 2), record_colour(nation_info[look.loan_frame_nation].color));
    draw_cargo_disc(canvas, look, x, y, w);
    draw_box_marker(canvas, look.marker, x, y);
    if (!look.has_strip) {
        canvas.frame_rect(QRect(x, y, w, h), Qt::black);
        return;
    }
    // The strip begins on the row just below the picture. With y = 0, h = 40 and a strip 10 high,
    // it takes rows 40 to 49, the frame is 50 high and the detail lines start at row 50.
    const QRect strip(x, y + h, w, counter_strip_height());
    write_strip(canvas, look, strip);
    canvas.frame_rect(QRect(x, y, w, h + strip.height()), colour_of(look.frame));
    write_detail_lines(canvas, look, x, strip.bottom() + 1);
}

}  // namespace ardensk
