// The bitmaps of the map window: the map tiles' files, read where drawing
// needs them, the working picture that all drawing goes into, the counters
// and markers drawn on it, and the overview picture.
#pragma once

#include <QRect>

#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/canvas.h"
#include "platform/gui/picture_file.h"
#include "ui/map_layout_record.h"

namespace ardensk {

inline constexpr int kMarkerSlots = 6;
inline constexpr int kShipsBuildingMarker = 67;  // counter_bitmaps entry of ships building in a port
inline constexpr int kShipsReadyMarker = 68;     // and of ships ready

struct MapGraphics {
    // [column][row]: each tile's picture file, its pixels read only where
    // the working picture or the view needs the map as loaded, so that no
    // tile is held decoded and a new game decodes none again.
    gui::PictureFile map_tiles[kMaxMapTiles][kMaxMapTiles];
    // The working picture that all drawing goes into: the part of the map at
    // working_rect (map pixels), in the screen's format (32 bits a pixel),
    // so that the copy to the view and each counter drawn on it need no
    // conversion. It covers the view and
    // a margin around it, not the whole map: what lies beyond the view is
    // drawn afresh when the view reaches it anyway. Null until drawing
    // needs it.
    gui::Bitmap working;
    QRect working_rect;
    gui::Bitmap counter_bitmaps[kUnitClassCount];
    gui::Bitmap nation_marker_bitmaps[kPlayerCount][kMarkerSlots];
    gui::Bitmap play_flag_bitmaps[kPlayerCount];
    gui::Bitmap overview_picture;  // the whole map reduced, as loaded, never drawn on
    gui::Bitmap overview;          // its working copy, shaded by control

    // The part of the map (map pixels) that is up to date: the whole map
    // once the tiles are built (their pictures, as loaded), until a view is
    // shown; then the view (after a full redraw, and as each view is
    // shown). Drawing is clipped to it, as what lies beyond is drawn afresh
    // when the view reaches it.
    QRect drawn_region;
    // The size of the view the map window showed last; empty before it
    // showed one.
    QSize view_size;
    // What the drawing since the last copy to the view may have changed
    // (map pixels).
    QRect touched;
};

// How far the working picture reaches beyond the view on each side, so
// that a short scroll finds it in place. Kept small: each pixel of it is
// four bytes held all game long, and a scroll beyond it costs only the
// move of what is kept and a read of the strip that came into view.
inline constexpr int kWorkingMargin = 32;

MapGraphics& map_graphics();

// Closes the tiles and opens them again from map_layout: each tile's picture
// file in Graphics\maps (the working picture is made when drawing needs
// it). A tile whose picture cannot be opened stays empty and is drawn as
// empty.
// Sets map_tiles_ready.
void create_map_tiles();
void free_map_tiles();

// Loads the counters of the unit classes, the status markers and play flags
// of the major powers, and the overview picture.
void load_game_graphics();

// Copies the map as loaded over the working picture where drawing is
// allowed (the drawn region).
void reset_map_picture();

// Makes the working picture cover `needed` (map pixels), keeping what it
// holds of the drawn region there: moved within the picture when the view
// moved beyond it, read from the tile files where the drawn region is
// still the tiles as loaded. Sized to the view and its margin once a view
// was shown, else to what is needed.
void cover_with_working_picture(const QRect& needed);

// The whole map in map pixels.
QRect whole_map_rect();

// Copies the clean picture back over the rectangle (map pixels, edges
// included), erasing what was drawn there.
void restore_map_rect(int left, int top, int bottom, int right);

// Copies the pieces of the working picture that the last split rectangle
// covers to the canvas, each at its place in that rectangle; a part beyond
// the working picture comes from the tile files. What lies on no tile,
// or on an empty tile, is left as it was.
void blit_map_overlays(gui::Canvas& canvas, int view_left, int view_top);

// How far beyond the rectangle it is given a drawing may reach: the mitre
// of a wide outline's sharp corner, the overhang of a letter.
inline constexpr int kDrawingReach = 8;

// Copies what the drawing since the last copy changed from the working
// picture to the view's picture, whose top left is the map pixel (view_left,
// view_top), and forgets it. Returns the rectangle of the picture that
// changed (empty when nothing did).
QRect blit_touched_map_part(QImage& view, int view_left, int view_top);

// Calls `draw`, once for each tile that the rectangle (map pixels) covers,
// with a canvas on that tile's window of the working picture clipped to the
// drawn region, its hatches laid from the tile's top left, and the offset
// that moves map pixels into the window's pixels; nothing is drawn
// when `reach` (what the drawing may touch) lies wholly beyond the drawn
// region. Every drawing routine of the map goes through it.
template <class Draw>
void draw_on_tiles_under(int left, int top, int width, int height, const QRect& reach, Draw&& draw);
template <class Draw>
void draw_on_tiles_under(int left, int top, int width, int height, Draw&& draw)
{
    const QRect reach = QRect(left, top, width, height).adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach,
                                                                  kDrawingReach);
    draw_on_tiles_under(left, top, width, height, reach, std::forward<Draw>(draw));
}

// The part of the working picture that tile (c, r) shows, as a picture of
// its own over the same pixels, so that drawing meets its edges where it
// would meet the tile's own; `at` is its top left on the map, `clip` the
// drawn region in its pixels (empty where the region misses it), `whole`
// set when the region covers all the tile shows, so that no clip is needed.
struct TileWindow {
    QImage picture;
    QPoint at;
    QRect clip;
    bool whole = false;
};
TileWindow working_tile_window(int column, int row);

}  // namespace ardensk

#include <utility>

#include "ui/map_view.h"

namespace ardensk {

template <class Draw>
void draw_on_tiles_under(int left, int top, int width, int height, const QRect& reach, Draw&& draw)
{
    MapGraphics& g = map_graphics();
    if (!g.drawn_region.intersects(reach)) return;
    cover_with_working_picture(g.drawn_region);
    g.touched |= reach & g.drawn_region;
    split_map_rect(top, left, height, width);
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            if (!map_layout.tile_in_view[c][r] || !g.map_tiles[c][r].is_open()) continue;
            TileWindow window = working_tile_window(c, r);
            if (window.clip.isEmpty()) continue;
            gui::Canvas canvas(window.picture);
            if (!window.whole) canvas.clip_to(window.clip);
            canvas.set_pattern_origin(QPoint(tile_origin_x(c), tile_origin_y(r)) - window.at);
            draw(canvas, window.at.x(), window.at.y());
        }
    }
}

}  // namespace ardensk
