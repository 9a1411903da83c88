// What the map shows on top of the bare picture, drawn into the working
// tiles: outlines, political hatching, port and winter markers and the
// counter piles of each area's boxes. Nothing reaches the screen until the
// map window refreshes its view.
#pragma once

#include <QColor>

#include "platform/gui/canvas.h"

namespace ardensk {

// A colour value of the game's records (0x00BBGGRR) as a colour.
QColor record_colour(int value);

// The full redraw, always in the same order: clean picture, selected area in
// red, the state of every area, the markers of every area, the counters on
// top of everything.
void redraw_map_overlays(int ignored_area = -1);

void draw_area_state(int area);
void draw_area_markers(int area);
void highlight_area(int area, QColor colour);
void fill_area_polygon(int area, QColor colour, gui::BrushStyle style);

// One area again: its state, then each box's pile (a unit shown on top of
// two boxes is drawn twice).
void draw_area_units(int area);
// Each box's pile, a unit already drawn for an earlier box left out.
void draw_area_stacks(int area);
// The counter pile of one box, fanned out 2 pixels right and down per unit
// beneath the shown unit, which is drawn last with its top-left corner a
// counter and a name strip above the box's anchor.
void draw_box_stack(int unit, int area, int box);

// Among the area's boxes other than box 6 with a position, the nearest to
// the point; the lower box on equal distances; -1 when none.
int nearest_box_at_point(int x, int y, int area);

// True while the option "Political Shading" is on.
bool political_shading_on();

// A framed caption box with centred text on a canvas.
void draw_caption_box(gui::Canvas& canvas, int left, int top, int right, int bottom, QColor frame, QColor fill,
                      const char* font_name, int font_size, QColor text_colour, const char* text);

}  // namespace ardensk
