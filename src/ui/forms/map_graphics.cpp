#include "ui/forms/map_graphics.h"

#include <QApplication>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "ui/counter_pictures.h"
#include "ui/forms/map_overview.h"
#include "ui/main_menu_startup.h"
#include "ui/map_view.h"
#include "ui/shell_texts.h"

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
        for (int r = 0; r < kMaxMapTiles; ++r) g.map_tiles[c][r].close();
    }
    g.working.release();
    g.working_rect = QRect();
    g.drawn_region = QRect();
    map_tiles_ready = 0;
}

namespace {

// A tile that would not load may be a sign that memory ran out: then the
// player is told, and the program ends rather than play on a broken map.
bool ended_for_short_memory()
{
    const std::string problem = map_tile_memory_problem(free_memory());
    if (problem.empty()) return false;
    window_seam().show_message(kMemoryProblemTitle, problem, false);
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    if (QApplication::instance()) QApplication::instance()->exit(1);
    return true;
}

}  // namespace

void create_map_tiles()
{
    free_map_tiles();
    MapGraphics& g = map_graphics();
    for (int r = 0; r < map_tile_rows(); ++r) {
        for (int c = 0; c < map_tile_columns(); ++c) {
            char file[kMessageBufferSize + 20];
            std::snprintf(file, sizeof file, "Graphics\\maps\\%s", map_layout.tile_file[c][r]);
            if (map_layout.tile_file[c][r][0] == '\0') continue;
            if (!g.map_tiles[c][r].open(file) && ended_for_short_memory()) return;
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

namespace {

// The part of the map that tile (c, r) shows: its span, as far as its
// picture reaches.
QRect tile_shown(int column, int row)
{
    const QPoint origin(tile_origin_x(column), tile_origin_y(row));
    const QRect span(origin, QSize(tile_span_width(column), tile_span_height(row)));
    return span & QRect(origin, map_graphics().map_tiles[column][row].size());
}

// Copies the rows of `part` (map pixels) from a picture whose top left is
// the map pixel `from_at` to one whose top left is `to_at`; both 32 bits a
// pixel. The two may be one picture: rows are taken in the order that reads
// each before it is overwritten.
void copy_map_rows(const QImage& from, QPoint from_at, QImage& to, QPoint to_at, const QRect& part)
{
    if (part.isEmpty()) return;
    const int bytes = 4 * part.width();
    const int from_x = 4 * (part.left() - from_at.x());
    const int to_x = 4 * (part.left() - to_at.x());
    const bool upwards = part.top() - to_at.y() > part.top() - from_at.y();
    for (int i = 0; i < part.height(); ++i) {
        const int y = upwards ? part.bottom() - i : part.top() + i;
        const uchar* source = from.constScanLine(y - from_at.y()) + from_x;
        std::memmove(to.scanLine(y - to_at.y()) + to_x, source, bytes);
    }
}

// Reads the map as loaded from the tile files into `picture`, whose top
// left is the map pixel `at`, within `part` (map pixels, within the
// picture).
void read_tiles(const QRect& part, QImage& picture, QPoint at)
{
    MapGraphics& g = map_graphics();
    for (int c = 0; c < map_tile_columns(); ++c) {
        for (int r = 0; r < map_tile_rows(); ++r) {
            if (!g.map_tiles[c][r].is_open()) continue;
            const QRect shown = part & tile_shown(c, r);
            if (shown.isEmpty()) continue;
            const QPoint tile(tile_origin_x(c), tile_origin_y(r));
            g.map_tiles[c][r].read(shown.translated(-tile), picture, shown.topLeft() - at);
        }
    }
}

// Copies the map as loaded over the working picture within `part` (map
// pixels, within the working picture).
void copy_tile_pictures(const QRect& part)
{
    MapGraphics& g = map_graphics();
    read_tiles(part, g.working.image(), g.working_rect.topLeft());
}

}  // namespace

void cover_with_working_picture(const QRect& needed)
{
    MapGraphics& g = map_graphics();
    if (needed.isEmpty()) return;
    const QRect map = whole_map_rect();
    const QSize margins(2 * kWorkingMargin, 2 * kWorkingMargin);
    const QSize size = (g.view_size.isEmpty() ? map.size() : (g.view_size + margins).boundedTo(map.size()))
                           .expandedTo(needed.size());
    if (g.working_rect.contains(needed) && g.working.image().size() == size) return;
    const QPoint at(std::clamp(needed.center().x() - size.width() / 2, 0, std::max(0, map.width() - size.width())),
                    std::clamp(needed.center().y() - size.height() / 2, 0, std::max(0, map.height() - size.height())));
    const QRect next(at, size);
    // What the drawn region holds within the new place is kept: from the
    // old picture where it reaches, else from the tiles, which is what the
    // drawn region holds beyond the working picture (only while it is the
    // tiles as loaded).
    const QRect keep = g.drawn_region & next;
    const QRect moved = keep & g.working_rect;
    if (g.working.image().size() == size) {
        copy_map_rows(g.working.image(), g.working_rect.topLeft(), g.working.image(), at, moved);
    } else {
        QImage picture(size, QImage::Format_RGB32);
        copy_map_rows(g.working.image(), g.working_rect.topLeft(), picture, at, moved);
        g.working.image() = std::move(picture);
    }
    g.working_rect = next;
    for (const QRect& part : QRegion(keep) - QRegion(moved)) copy_tile_pictures(part);
}

QRect whole_map_rect() { return QRect(0, 0, map_size().width, map_size().height); }

TileWindow working_tile_window(int column, int row)
{
    MapGraphics& g = map_graphics();
    TileWindow window;
    const QRect span(tile_origin_x(column), tile_origin_y(row), tile_span_width(column), tile_span_height(row));
    const QRect part = tile_shown(column, row) & g.working_rect;
    window.clip = (g.drawn_region & part).translated(-part.topLeft());
    if (window.clip.isEmpty()) return window;
    QImage& working = g.working.image();
    const qsizetype line = working.bytesPerLine();
    const QPoint offset = part.topLeft() - g.working_rect.topLeft();
    window.picture = QImage(working.bits() + offset.y() * line + 4 * offset.x(), part.width(), part.height(), line,
                            QImage::Format_RGB32);
    window.at = part.topLeft();
    window.whole = g.drawn_region.contains(span);
    return window;
}

void reset_map_picture()
{
    reload_overview_picture();
    const QRect& region = map_graphics().drawn_region;
    restore_map_rect(region.left(), region.top(), region.bottom(), region.right());
}

void restore_map_rect(int left, int top, int bottom, int right)
{
    MapGraphics& g = map_graphics();
    if (g.drawn_region.isEmpty()) return;
    cover_with_working_picture(g.drawn_region);
    const QRect part = QRect(left, top, right - left + 1, bottom - top + 1) & g.drawn_region;
    copy_tile_pictures(part);
    g.touched |= part;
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
    const MapGraphics& g = map_graphics();
    const QPoint view(view_left, view_top);
    const QRect current = g.drawn_region & g.working_rect;
    for (int c = 0; c < kMaxMapTiles; ++c) {
        for (int r = 0; r < kMaxMapTiles; ++r) {
            if (!map_layout.tile_in_view[c][r] || !g.map_tiles[c][r].is_open()) continue;
            const MAP_RECT piece = map_layout.view_piece[c][r];
            const QPoint tile(tile_origin_x(c), tile_origin_y(r));
            const QRect source = QRect(piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top)
                                     .translated(tile) &
                                 tile_shown(c, r);
            // What is not up to date shows the tile as loaded.
            const QRect worked = source & current;
            if (worked != source) {
                QImage loaded(source.size(), QImage::Format_RGB32);
                g.map_tiles[c][r].read(source.translated(-tile), loaded, QPoint(0, 0));
                canvas.copy_rect(source.translated(-view), loaded, loaded.rect());
            }
            if (!worked.isEmpty())
                canvas.copy_rect(worked.translated(-view), g.working.image(),
                                 worked.translated(-g.working_rect.topLeft()));
        }
    }
}

}  // namespace ardensk
