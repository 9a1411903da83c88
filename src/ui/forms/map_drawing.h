// What the map shows on top of the bare picture, drawn into the working
// tiles: outlines, political hatching, port, capital and winter markers
// and the counter piles of each area's boxes. Nothing reaches the screen
// until the map window refreshes its view.
#pragma once

#include <QColor>

#include "platform/gui/canvas.h"

namespace ardensk {

// True in a naval or land movement phase.
bool in_movement_phase();

// A colour value of the game's records (0x00BBGGRR) as a colour.
QColor record_colour(int value);

// The full redraw, always in the same order: clean picture, overview
// shading, reachable areas, the selected area in red, the state of every
// area, the markers of every area, the counters on top of everything. The
// tiles are drawn only within the view the map window showed last (the
// whole map before it showed one); the rest is drawn when it comes into
// view.
void redraw_map_overlays(int ignored_area = -1);

// Before the view (map pixels) is shown: draws the overlays of the full
// redraw on the parts of it that the tiles have not drawn yet, and
// remembers the view's size; the whole view is to be copied to the screen
// after it. Drawing since the last full redraw on the
// parts already drawn is kept; beyond the view it is not.
void draw_overlays_into_view(int left, int top, int width, int height);

// Battle and placement outlines and the political hatching of one area.
void draw_area_state(int area);
// Port and capital markers of a land area, winter hatching of a sea area.
void draw_area_markers(int area);
void highlight_area(int area, QColor colour);
// The selected area's outline in red, two pixels wide, on every tile it
// crosses; nothing for -1 or a number that is no area.
void outline_selected_area(int area);
void highlight_area_and_refresh(int area, QColor colour);
// In e-mail play, takes up the battle files that arrived for the running
// game and outlines in yellow the areas of those the local nation fights.
void show_received_battle_files();
void fill_area_polygon(int area, QColor colour, gui::BrushStyle style);

// White outlines: the areas the selected unit can reach (movement phases,
// human players); the land areas bordering `from_area` that the unit may
// land in; the areas of the unit's first home province.
void outline_reachable_areas();
void outline_landing_areas(int unit, int from_area);
void outline_home_province_areas(int unit);

// One area again: the reach outline in movement phases, its state, then
// each box's pile (a unit shown on top of two boxes is drawn twice).
void draw_area_units(int area, int ignored = 0);
// Each box's pile, a unit already drawn for an earlier box left out.
void draw_area_stacks(int area);
// The counter pile of one box, fanned out 2 pixels right and down per unit
// beneath the shown unit, which is drawn last with its top-left corner a
// counter and a name strip above the box's anchor.
void draw_box_stack(int unit, int area, int box);
// Erases the surroundings of an area's counters and draws its neighbours'
// piles again.
void redraw_area_counters(int area);
// draw_area_units for each neighbour of the area, up to the first free
// entry of its neighbour list.
void redraw_neighbour_stacks(int area);
// draw_area_units for every area that shows something beyond the picture.
void refresh_marked_areas();
// True when refresh_marked_areas draws the area.
bool area_needs_redraw(int area);

// Among the area's boxes other than box 6 with a position, the nearest to
// the point; the lower box on equal distances; -1 when none.
int nearest_box_at_point(int x, int y, int area);

// A framed caption box with centred text on a canvas.
void draw_caption_box(gui::Canvas& canvas, int left, int top, int right, int bottom, QColor frame, QColor fill,
                      const char* font_name, int font_size, QColor text_colour, const char* text);

}  // namespace ardensk
