// One unit's counter as the map, the stack grid and the screens draw it:
// its picture with markers, a name strip and, on request, detail lines.
#pragma once

#include "platform/gui/canvas.h"
#include "ui/counter_look.h"

namespace ardensk {

// The font every counter is drawn with.
inline constexpr const char* kCounterFont = "Small Fonts";
inline constexpr int kCounterFontSize = 7;

// The height of the name strip: that of "I" in the counter font.
int counter_strip_height();

// The width and height of the unit's counter picture; 0 for no unit or a
// class without a picture.
int get_counter_width(int unit);
int get_counter_height(int unit);

// Copies picture `picture` of counter_bitmaps (a unit class's counter, or
// a marker by its index) whole and unscaled onto the canvas with its top
// left corner at (x, y); nothing for an index outside the table or an
// empty entry.
void draw_counter_bitmap(int picture, int x, int y, gui::Canvas& canvas);

// Draws the unit with its top left corner at (x, y). A unit without a
// counter picture (its class has none, or the picture is missing) draws
// nothing.
void draw_unit_info(int unit, int style, int x, int y, gui::Canvas& canvas);

}  // namespace ardensk
