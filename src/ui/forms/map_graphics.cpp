#include "ui/forms/map_graphics.h"

#include <cstdio>
#include <string>

#include "rules/nations/nation_codes.h"
#include "rules/units/counter_pictures.h"
#include "ui/forms/map_overview.h"
#include "ui/map_view.h"

namespace ardensk {

MapGraphics& map_graphics()
{
    static MapGraphics graphics;
    return graphics;
}

void free_map_tiles()
{
    MapGraphics& g = map_graphics();
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            g.map_tile_pictures[c][r].release();
            g.map_tiles[c][r].release();
        }
    }
    g.drawn_region = QRect();
    map_tiles_ready = 0;
}

void create_map_tiles()
{
    free_map_tiles();
    MapGraphics& g = map_graphics();
    for (int r = 0; r < map_tile_rows(); ++r) {
        for (int c = 0; c < map_tile_columns(); ++c) {
            char file[kMessageBufferSize + 20];
            std::snprintf(file, sizeof file, "Graphics\\maps\\%s", map_layout.tile_file[c][r]);
            if (map_layout.tile_file[c][r][0] == '\0' || !g.map_tiles[c][r].load(file)) continue;
            // Three bytes a pixel, as in the file, for the clean picture and
            // its working copy: a quarter less memory than four, and every
            // colour drawn on the map is opaque.
            g.map_tile_pictures[c][r].image() = g.map_tiles[c][r].image().convertToFormat(QImage::Format_RGB888);
            g.map_tiles[c][r].image() = g.map_tile_pictures[c][r].image();
        }
    }
    g.drawn_region = whole_map_rect();
    map_tiles_ready = 1;
}

void load_game_graphics()
{
    MapGraphics& g = map_graphics();
    char path[600];
    std::snprintf(path, sizeof path, ".\\Graphics\\maps\\%s", db_header.map_picture);
    g.overview_picture.load(path);
    g.overview = g.overview_picture;
    for (int k = 0; k < kUnitClassCount; ++k) {
        g.counter_bitmaps[k].release();
        if (!unit_classes.used(k)) continue;
        const std::string picture = counter_picture_path(k);
        if (!picture.empty()) g.counter_bitmaps[k].load(picture);
    }
    static const char* const kMarkerFiles[kMarkerSlots] = {"influenced", "ally", "freestate", nullptr,
                                                           "conquered", nullptr};
    for (int n = 0; n < kPlayerCount; ++n) {
        for (auto& marker : g.nation_marker_bitmaps[n]) marker.release();
        g.play_flag_bitmaps[n].release();
        if (!nation_info.used(n) || nation_info[n].kind != NATION_KIND_MAJOR) continue;
        for (int slot = 0; slot < kMarkerSlots; ++slot) {
            if (kMarkerFiles[slot] == nullptr) continue;
            const std::string marker = nation_marker_picture_path(n, kMarkerFiles[slot]);
            if (!marker.empty()) g.nation_marker_bitmaps[n][slot].load(marker);
        }
        const std::string flag = play_flag_picture_path(n);
        if (!flag.empty()) g.play_flag_bitmaps[n].load(flag);
    }
}

QRect whole_map_rect() { return QRect(0, 0, map_size().width, map_size().height); }

QRect tile_clip(int column, int row, bool& whole)
{
    const QRect span(tile_origin_x(column), tile_origin_y(row), tile_span_width(column), tile_span_height(row));
    const QRect& region = map_graphics().drawn_region;
    whole = region.contains(span);
    return (region & span).translated(-span.topLeft());
}

void reset_map_picture()
{
    reload_overview_picture();
    const QRect& region = map_graphics().drawn_region;
    restore_map_rect(region.left(), region.top(), region.bottom(), region.right());
}

void restore_map_rect(int left, int top, int bottom, int right)
{
    split_map_rect(top, left, bottom - top + 1, right - left + 1);
    MapGraphics& g = map_graphics();
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            if (!map_layout.tile_in_view[c][r] || g.map_tiles[c][r].empty()) continue;
            bool whole = false;
            const MAP_RECT piece = map_layout.view_piece[c][r];
            const QRect area = QRect(piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top) &
                               tile_clip(c, r, whole);
            if (area.isEmpty()) continue;
            gui::Canvas canvas(g.map_tiles[c][r]);
            canvas.copy_rect(area, g.map_tile_pictures[c][r].image(), area);
        }
    }
    g.touched |= QRect(left, top, right - left + 1, bottom - top + 1) & g.drawn_region;
}

QRect blit_touched_map_part(QImage& view, int view_left, int view_top)
{
    MapGraphics& g = map_graphics();
    const QRect part = g.touched.translated(-view_left, -view_top) & view.rect();
    g.touched = QRect();
    if (part.isEmpty()) return {};
    split_map_rect(part.top() + view_top, part.left() + view_left, part.height(), part.width());
    gui::Canvas canvas(view);
    blit_map_overlays(canvas, view_left, view_top);
    return part;
}

void blit_map_overlays(gui::Canvas& canvas, int view_left, int view_top)
{
    MapGraphics& g = map_graphics();
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            if (!map_layout.tile_in_view[c][r] || g.map_tiles[c][r].empty()) continue;
            const MAP_RECT piece = map_layout.view_piece[c][r];
            const QRect source(piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top);
            const QRect target(tile_origin_x(c) + piece.left - view_left, tile_origin_y(r) + piece.top - view_top,
                               source.width(), source.height());
            canvas.copy_rect(target, g.map_tiles[c][r].image(), source);
        }
    }
}

}  // namespace ardensk
