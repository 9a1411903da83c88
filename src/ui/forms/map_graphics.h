// The bitmaps of the map window: the map tiles as loaded and their working
// copies that all drawing goes into, the counters and markers drawn on
// them, and the overview picture.
#pragma once

#include <QRect>

#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/canvas.h"
#include "ui/map_layout_record.h"

namespace ardensk {

inline constexpr int kMarkerSlots = 6;
inline constexpr int kShipsBuildingMarker = 67;  // counter_bitmaps entry of ships building in a port
inline constexpr int kShipsReadyMarker = 68;     // and of ships ready

struct MapGraphics {
    gui::Bitmap map_tile_pictures[kMaxMapTiles][kMaxMapTiles];  // [column][row], never drawn on
    gui::Bitmap map_tiles[kMaxMapTiles][kMaxMapTiles];          // working copies
    gui::Bitmap counter_bitmaps[kUnitClassCount];
    gui::Bitmap nation_marker_bitmaps[kPlayerCount][kMarkerSlots];
    gui::Bitmap play_flag_bitmaps[kPlayerCount];
    gui::Bitmap overview_picture;  // the whole map reduced, as loaded, never drawn on
    gui::Bitmap overview;          // its working copy, shaded by control

    // The part of the map (map pixels) whose working tiles are up to date:
    // the whole map once the tiles are built, until a view is shown; then
    // the view (after a full redraw, and as each view is shown).
    // Drawing on the tiles is clipped to it, as what lies beyond is drawn
    // afresh when the view reaches it.
    QRect drawn_region;
    // The size of the view the map window showed last; empty before it
    // showed one.
    QSize view_size;
    // What the drawing since the last copy to the view may have changed
    // (map pixels).
    QRect touched;
};

MapGraphics& map_graphics();

// Frees the tiles and builds them again from map_layout: each tile's picture
// from Graphics\maps and a working copy of it. A tile whose picture cannot
// be loaded stays empty and is drawn as empty. Sets map_tiles_ready.
void create_map_tiles();
void free_map_tiles();

// Loads the counters of the unit classes, the status markers and play flags
// of the major powers, and the overview picture.
void load_game_graphics();

// Copies the tile pictures over their working copies where drawing is
// allowed (the drawn region).
void reset_map_picture();

// The whole map in map pixels.
QRect whole_map_rect();

// Copies the clean picture back over the rectangle (map pixels, edges
// included), erasing what was drawn there.
void restore_map_rect(int left, int top, int bottom, int right);

// Copies the pieces of the working tiles that the last split rectangle
// covers to the canvas, each at its place in that rectangle. What lies on
// no tile, or on an empty tile, is left as it was.
void blit_map_overlays(gui::Canvas& canvas, int view_left, int view_top);

// How far beyond the rectangle it is given a drawing may reach: the mitre
// of a wide outline's sharp corner, the overhang of a letter.
inline constexpr int kDrawingReach = 8;

// Copies what the drawing since the last copy changed from the working
// tiles to the view's picture, whose top left is the map pixel (view_left,
// view_top), and forgets it. Returns the rectangle of the picture that
// changed (empty when nothing did).
QRect blit_touched_map_part(QImage& view, int view_left, int view_top);

// Calls `draw` with a canvas on each working tile that the rectangle (map
// pixels) covers, and the offset that moves map pixels into that tile's
// pixels; the canvas is clipped to the drawn region, and nothing is drawn
// when `reach` (what the drawing may touch) lies wholly beyond it. Every
// drawing routine of the map goes through it.
template <class Draw>
void draw_on_tiles_under(int left, int top, int width, int height, const QRect& reach, Draw&& draw);
template <class Draw>
void draw_on_tiles_under(int left, int top, int width, int height, Draw&& draw)
{
    const QRect reach = QRect(left, top, width, height).adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach,
                                                                  kDrawingReach);
    draw_on_tiles_under(left, top, width, height, reach, std::forward<Draw>(draw));
}

// The clip of a canvas on tile (c, r): the drawn region in the tile's
// pixels, empty where it misses the tile; `whole` is set when the region
// covers all the tile shows, so that no clip is needed.
QRect tile_clip(int column, int row, bool& whole);

}  // namespace ardensk

#include <utility>

#include "ui/map_view.h"

namespace ardensk {

template <class Draw>
void draw_on_tiles_under(int left, int top, int width, int height, const QRect& reach, Draw&& draw)
{
    MapGraphics& g = map_graphics();
    if (!g.drawn_region.intersects(reach)) return;
    g.touched |= reach & g.drawn_region;
    split_map_rect(top, left, height, width);
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            if (!map_layout.tile_in_view[c][r] || g.map_tiles[c][r].empty()) continue;
            bool whole = false;
            const QRect clip = tile_clip(c, r, whole);
            if (clip.isEmpty()) continue;
            gui::Canvas canvas(g.map_tiles[c][r]);
            if (!whole) canvas.clip_to(clip);
            draw(canvas, tile_origin_x(c), tile_origin_y(r));
        }
    }
}

}  // namespace ardensk
