/*
 * Does the pixel arithmetic between the whole map picture, its grid of tiles, the scrolled view
 * and the small overview picture. Map size and tile counts are read from map_layout on each call,
 * so results follow a change of that record. The scroll position is shared state: the scrolling
 * functions write it within their limits and the overview frame is worked out from it.
 * split_map_rect leaves its result in map_layout instead of returning it.
 */
#include "ui/map_view.h"

#include <algorithm>
#include <cmath>

#include "model/areas/geography.h"
#include "model/store/store.h"
#include "ui/map_layout_record.h"

namespace ardensk {

namespace {

// How far centring moves its target while the battle window shows the map.
constexpr int kCombatViewShiftX = 475;
constexpr int kCombatViewShiftY = 250;

MAP_RECT empty_rect() { return MAP_RECT{0, 0, 0, 0}; }

}  // namespace

MapSize map_size()
{
    return MapSize{std::max(0, static_cast<int>(map_layout.map_width)),
                   std::max(0, static_cast<int>(map_layout.map_height))};
}

int map_tile_columns() { return std::clamp(static_cast<int>(map_layout.tile_columns), 1, kMaxMapTiles); }
int map_tile_rows() { return std::clamp(static_cast<int>(map_layout.tile_rows), 1, kMaxMapTiles); }

// The division drops its remainder: a map 1003 pixels wide in 4 columns has origins 0, 250, 500
// and 750.
int tile_origin_x(int column) { return column * (map_size().width / map_tile_columns()); }
int tile_origin_y(int row) { return row * (map_size().height / map_tile_rows()); }

int tile_span_width(int column)
{
    const int last = map_tile_columns() - 1;
    // The last column takes what the division left over, 253 pixels in a map 1003 wide with 4
    // columns, so the spans add up to the full width.
    return column < last ? tile_origin_x(column + 1) - tile_origin_x(column)
                         : map_size().width - tile_origin_x(column);
}

int tile_span_height(int row)
{
    const int last = map_tile_rows() - 1;
    return row < last ? tile_origin_y(row + 1) - tile_origin_y(row) : map_size().height - tile_origin_y(row);
}

void split_map_rect(int top, int left, int height, int width)
{
    // The whole kMaxMapTiles grid is cleared, not just the tiles in use, so no mark survives from
    // an earlier rectangle or a larger grid. An empty rectangle ends here with nothing marked.
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            map_layout.tile_in_view[c][r] = 0;
            map_layout.view_piece[c][r] = empty_rect();
        }
    }
    if (width <= 0 || height <= 0) return;
    for (int c = 0; c < map_tile_columns(); ++c) {
        for (int r = 0; r < map_tile_rows(); ++r) {
            const int ox = tile_origin_x(c);
            const int oy = tile_origin_y(r);
            // Intersects the rectangle with the tile in map pixels. For a tile 500 wide at 500 and
            // a rectangle 300 wide at 400, x runs from 500 to 700, stored as 0 to 200 once the
            // origin is taken off.
            const int x0 = std::max(left, ox);
            const int y0 = std::max(top, oy);
            const int x1 = std::min(left + width, ox + tile_span_width(c));
            const int y1 = std::min(top + height, oy + tile_span_height(r));
            if (x0 >= x1 || y0 >= y1) continue;
            map_layout.tile_in_view[c][r] = 1;
            map_layout.view_piece[c][r] = MAP_RECT{x0 - ox, y0 - oy, x1 - ox, y1 - oy};
        }
    }
}

void scroll_map_to(int x, int y, int view_width, int view_height)
{
    const MapSize map = map_size();
    map_scroll_x = x - view_width / 2;
    map_scroll_y = y - view_height / 2;
    // The outer max decides when the view is wider than the map: the upper limit is then negative
    // and the scroll stays at 0. std::clamp must not be given such crossed limits.
    map_scroll_x = std::max(0, std::min(map_scroll_x, map.width - view_width));
    map_scroll_y = std::max(0, std::min(map_scroll_y, map.height - view_height));
}

void scroll_map_by_steps(int dx, int dy, int view_width, int view_height)
{
    // Half the view turns the top left into the centre that scroll_map_to expects; it takes off
    // the same half, so odd view sizes cause no drift.
    scroll_map_to(map_scroll_x + view_width / 2 + dx * kEdgeScrollStep,
                  map_scroll_y + view_height / 2 + dy * kEdgeScrollStep, view_width, view_height);
}

MapPoint centring_target(int area)
{
    MapPoint target;
    area_centroid(area, target.x, target.y);
    if (combat_map_view) {
        const MapSize map = map_size();
        target.x = std::min(target.x + kCombatViewShiftX, map.width);
        target.y = std::min(target.y + kCombatViewShiftY, map.height);
    }
    return target;
}

bool cursor_at_screen_edge(int x, int y, int screen_width, int screen_height)
{
    return x > screen_width - kEdgeScrollBand || x < kEdgeScrollBand || y > screen_height - kEdgeScrollBand ||
           y < kEdgeScrollBand;
}

namespace {

int edge_direction(int position, int extent)
{
    // For an extent of 1000, positions from 991 give 1 and those up to 9 give -1; 990 and 10 give
    // 0, matching cursor_at_screen_edge.
    if (position > extent - kEdgeScrollBand) return 1;
    if (position < kEdgeScrollBand) return -1;
    return 0;
}

}  // namespace

void edge_scroll_step(int cursor_x, int cursor_y, int screen_width, int screen_height, int view_width,
                      int view_height, int bottom_allowance)
{
    const MapSize map = map_size();
    edge_scroll_dx = edge_direction(cursor_x, screen_width);
    edge_scroll_dy = edge_direction(cursor_y, screen_height);
    map_scroll_x += kEdgeScrollStep * edge_scroll_dx;
    map_scroll_y += kEdgeScrollStep * edge_scroll_dy;
    map_scroll_x = std::max(0, std::min(map_scroll_x, map.width - view_width));
    // A map 2000 high with a view of 800 and an allowance of 150 scrolls down to 1350, where
    // scroll_map_to stops at 1200.
    map_scroll_y = std::max(0, std::min(map_scroll_y, map.height + bottom_allowance - view_height));
}

MapPoint overview_frame_position(int image_width, int image_height, int image_left, int image_top)
{
    const MapSize map = map_size();
    // Whole-number ratios, as the frame moves in whole overview pixels.
    const int x_ratio = image_width > 0 ? std::max(1, map.width / image_width) : 1;
    // The minimum of 1 keeps a picture larger than the map from giving a ratio of 0, which is
    // divided by below.
    const int y_ratio = image_height > 0 ? std::max(1, map.height / image_height) : 1;
    return MapPoint{map_scroll_x / x_ratio + image_left, map_scroll_y / y_ratio + image_top};
}

OverviewScale overview_scale(int image_width, int image_height, int filler_panel_height)
{
    const MapSize map = map_size();
    OverviewScale scale;
    if (image_width > 0) scale.x_ratio = std::max(1, static_cast<int>(std::lround(double(map.width) / image_width)));
    if (image_height > 0)
        scale.y_ratio = std::max(1, static_cast<int>(std::lround(double(map.height) / image_height)));
    // Uses the y_ratio set just above, which is at least 1 even for a picture without height.
    scale.view_height = static_cast<int>(std::lround(double(filler_panel_height) / scale.y_ratio));
    return scale;
}

}  // namespace ardensk
