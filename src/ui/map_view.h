// The part of the map picture in view: the scroll position, how a rectangle
// of map pixels falls on the tiles of the picture, centring on an area and
// scrolling at the screen's edges. Map pixels are positions on the whole
// map picture; a click is the paint box position plus the scroll position.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline int& map_scroll_x = game_context.map_view.map_scroll_x;
inline int& map_scroll_y = game_context.map_view.map_scroll_y;
inline int& map_tiles_ready = game_context.map_view.map_tiles_ready;
inline int& edge_scroll_dx = game_context.map_view.edge_scroll_dx;
inline int& edge_scroll_dy = game_context.map_view.edge_scroll_dy;
inline int& combat_map_view = game_context.map_view.combat_map_view;
inline int& admin_move_mode = game_context.map_view.admin_move_mode;

// Scroll step and edge band of edge scrolling, in pixels.
inline constexpr int kEdgeScrollStep = 50;
inline constexpr int kEdgeScrollBand = 10;
// The "Map Scroll Delay" value that switches edge scrolling off.
inline constexpr int kEdgeScrollOff = 10;

struct MapSize {
    int width = 0;
    int height = 0;
};

// The size of the whole map picture (map_layout), never negative.
MapSize map_size();

// Tiles of the grid that exist (map_layout, limited to 1..10 each way).
int map_tile_columns();
int map_tile_rows();

// Where tile (c, r) begins on the map: the map is split into equal spans,
// so in a 2 x 2 grid each tile covers half the map each way.
int tile_origin_x(int column);
int tile_origin_y(int row);
// The width and height of the part of the map that tile (c, r) covers.
int tile_span_width(int column);
int tile_span_height(int row);

// Marks in map_layout.tile_in_view the tiles that the rectangle (map pixels)
// covers and puts into map_layout.view_piece the part of it that falls on
// each, in the tile's own pixels (right and bottom exclusive). Parts of the
// rectangle beyond the map fall on no tile.
void split_map_rect(int top, int left, int height, int width);

// A point of the map in pixels.
struct MapPoint {
    int x = 0;
    int y = 0;
};

// Scrolls so that (x, y) is at the centre of a view of the given size, kept
// within the map.
void scroll_map_to(int x, int y, int view_width, int view_height);

// Scrolls the view by `dx`, `dy` scroll steps (kEdgeScrollStep pixels
// each; the arrow keys give -1, 0 or 1), kept within the map.
void scroll_map_by_steps(int dx, int dy, int view_width, int view_height);

// The target of centring on an area: its centre, moved right and down while
// the battle window covers the map's top left.
MapPoint centring_target(int area);

// True when the cursor (screen coordinates) is within the edge band.
bool cursor_at_screen_edge(int x, int y, int screen_width, int screen_height);

// One step of edge scrolling for the cursor; the view may pass the map's
// bottom edge by `bottom_allowance` (the panels at the foot of the window).
void edge_scroll_step(int cursor_x, int cursor_y, int screen_width, int screen_height, int view_width,
                      int view_height, int bottom_allowance);

// The overview frame's top left on the overview picture of the given size
// and position, following the scroll position.
MapPoint overview_frame_position(int image_width, int image_height, int image_left, int image_top);

// Map pixels per overview pixel each way, and the view height on the
// overview, rounded to whole numbers; each at least 1 where it divides.
struct OverviewScale {
    int x_ratio = 1;
    int y_ratio = 1;
    int view_height = 0;
};
OverviewScale overview_scale(int image_width, int image_height, int filler_panel_height);

}  // namespace ardensk
