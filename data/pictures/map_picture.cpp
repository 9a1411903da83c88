/*
 * Draws the scenario map into one bitmap and cuts it into the picture files. Pixel layers are
 * built and painted first, then a painter adds terrain marks, strait tracks, towns, names and
 * ornaments, each over what came before. The symbols take their positions from the cells of the
 * build, while terrain, ports, cities and names come from the global area records, so the store
 * must be loaded before rendering. Writing is a separate step that reads tile rectangles and file
 * names from the store as well.
 */
#include "map_picture.h"

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "map_ornaments.h"
#include "map_raster.h"
#include "model/store/store.h"
#include "unit_symbols.h"

namespace ardensk::pictures {

namespace {

// Where an area's symbols and name go, in map pixels. Cities, ports and strait tracks use the
// seed; names use the anchor, unless the area has a city. The pixel count chooses the letter size.
struct Place {
    QPointF seed;
    QPointF anchor;
    int pixels = 0;
};

// Joins two parallel lists: cell i belongs to area seed_area[i]. The loop ends with the shorter
// list, and cells without pixels are left out, so a caller has to expect that an area is missing.
// If two cells name the same area, the later one replaces the earlier. The added 0.5 moves each
// point to the middle of its pixel.
std::map<int, Place> area_places(const data::MapBuild& build)
{
    std::map<int, Place> places;
    for (std::size_t i = 0; i < build.cells.cells.size() && i < build.seed_area.size(); ++i) {
        const data::AreaCell& c = build.cells.cells[i];
        if (c.pixels == 0) continue;
        places[build.seed_area[i]] = Place{QPointF(c.seed.x + 0.5, c.seed.y + 0.5), QPointF(c.anchor.x + 0.5, c.anchor.y + 0.5),
                                           c.pixels};
    }
    return places;
}

// Whether every pixel within `r` of (x, y) is land of the area.
bool inside_area(const MapLayers& m, int area, int x, int y, int r)
{
    // Nine points are tested, the centre and eight on the edge of the square; for r = 5 the
    // offsets are -5, 0 and 5. The radius must be above zero, because it is also the loop step.
    for (int dy = -r; dy <= r; dy += r)
        for (int dx = -r; dx <= r; dx += r) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= m.width || py >= m.height) return false;
            if (!m.is_land(px, py) || m.at(px, py) != area) return false;
        }
    return true;
}

void terrain_marks(PicturePainter& p, const MapLayers& m)
{
    // A fixed seed gives the same marks on each run of the same build.
    std::mt19937 random(1805);
    std::uniform_real_distribution<double> jitter(-3.5, 3.5);
    constexpr int kStep = 15;
    for (int gy = kStep / 2; gy < m.height; gy += kStep) {
        // Every second row starts further right so that the marks don't line up in columns: the
        // row at y = 7 starts at x = 7, the row at y = 22 at x = 14.
        for (int gx = kStep / 2 + (gy / kStep % 2) * kStep / 2; gx < m.width; gx += kStep) {
            // Both offsets are drawn before any test can skip the point. A change to one area's
            // terrain therefore leaves the marks elsewhere where they were.
            const double x = gx + jitter(random), y = gy + jitter(random);
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            if (ix < 0 || iy < 0 || ix >= m.width || iy >= m.height || !m.is_land(ix, iy)) continue;
            const int a = m.at(ix, iy);
            // The margin of 5 pixels keeps a mark, which reaches about that far from its centre,
            // off coasts and borders. The used() test has to come before the record is read.
            if (!ainfo.used(a) || !inside_area(m, a, ix, iy, 5)) continue;
            switch (ainfo[a].terrain) {
            case TERRAIN_MOUNTAINS:
                p.polygon({{x - 5, y + 3}, {x - 1, y - 4}, {x + 1, y - 2}, {x + 3, y - 5}, {x + 6, y + 3}}, QColor(170, 140, 104),
                          LineStyle{QColor(104, 72, 40), 1});
                p.line(QPointF(x - 1, y - 4), QPointF(x + 1, y + 3), LineStyle{QColor(250, 244, 230, 160), 0.8});
                break;
            case TERRAIN_FOREST:
                p.ellipse(QRectF(x - 3, y - 4, 6, 6), QColor(84, 124, 70), LineStyle{QColor(52, 82, 44), 0.8});
                p.line(QPointF(x, y + 2), QPointF(x, y + 4), LineStyle{QColor(80, 60, 40), 1});
                break;
            case TERRAIN_MARSH:
                for (int k = 0; k < 3; ++k)
                    p.line(QPointF(x - 4 + k * 1.5, y - 2 + k * 2.2), QPointF(x + 2 + k * 1.5, y - 2 + k * 2.2),
                           LineStyle{QColor(70, 110, 120), 0.9});
                break;
            case TERRAIN_DESERT:
                for (int k = 0; k < 3; ++k)
                    p.ellipse(QRectF(x - 4 + k * 3, y + (k % 2) * 2, 1.4, 1.4), QColor(170, 140, 90));
                break;
            default: break;
            }
        }
    }
}

// A strait is crossed from city to city, drawn as a ferry's dashed track.
void straits(PicturePainter& p, const MapLayers& m, const std::map<int, Place>& places)
{
    for (const auto& [a, b] : m.straits) {
        // The pairs come from the layers and the places from the cells, so both ends are checked
        // before at(), which throws on a missing key.
        if (!places.count(a) || !places.count(b)) continue;
        const QPointF from = places.at(a).seed, to = places.at(b).seed;
        // The wide pale line goes down first as a bed, so that the narrow red one stands out from
        // the water.
        p.line(from, to, LineStyle{QColor(250, 244, 230, 200), 4, 0, true});
        p.line(from, to, LineStyle{QColor(128, 30, 36), 2, 5, false});
    }
}

// The sea nearest the seed within the reach, for the port's anchor.
QPointF toward_sea(const MapLayers& m, QPointF seed, int reach)
{
    const int sx = static_cast<int>(seed.x()), sy = static_cast<int>(seed.y());
    double best = 1e9;
    QPointF at = seed;
    // Searches the whole square around the seed. The strict comparison keeps the first of several
    // equally near pixels, which is the one in the topmost row.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = sx + dx, y = sy + dy;
            if (x < 0 || y < 0 || x >= m.width || y >= m.height || m.is_land(x, y)) continue;
            const double d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                at = QPointF(x, y);
            }
        }
    // With a reach of 24 the largest squared distance is 1152, so a value this high means that no
    // sea was found. The anchor then sits a little below and to the right of the city.
    if (best > 1e8) return QPointF(seed.x() + 9, seed.y() + 6);
    const double len = std::sqrt(best);
    // The seed itself lies on water; returning here also avoids a division by zero below.
    if (len < 1) return seed;
    // The anchor moves at most 10 pixels: sea 16 pixels away puts it 10 pixels out, sea 6 pixels
    // away puts it at about the shore.
    const double step = std::min(len, 10.0);
    return QPointF(seed.x() + (at.x() - seed.x()) / len * step, seed.y() + (at.y() - seed.y()) / len * step);
}

bool is_capital(int area)
{
    for (int n : nation_info.used_indices())
        if (nation_info[n].capital_area == area) return true;
    return false;
}

void cities_and_ports(PicturePainter& p, const MapLayers& m, const std::map<int, Place>& places)
{
    // Within an area the port comes first, then the fortress, then the city disc, so the later
    // ones cover the earlier. A port is drawn even where the area has no city.
    for (const auto& [a, place] : places) {
        if (!ainfo.used(a) || ainfo[a].is_sea) continue;
        const AINFO& r = ainfo[a];
        const QPointF c = place.seed;
        if (r.port > 0) {
            const QPointF at = toward_sea(m, c, 24);
            const double s = 9 + r.port;
            p.ellipse(QRectF(at.x() - s / 2 - 1, at.y() - s / 2 - 1, s + 2, s + 2), QColor(240, 246, 250, 220));
            const LineStyle anchor_line{QColor(24, 52, 96), 1.3};
            p.line(QPointF(at.x(), at.y() - s * 0.35), QPointF(at.x(), at.y() + s * 0.35), anchor_line);
            p.line(QPointF(at.x() - s * 0.22, at.y() - s * 0.2), QPointF(at.x() + s * 0.22, at.y() - s * 0.2), anchor_line);
            p.arc(QRectF(at.x() - s * 0.32, at.y() - s * 0.05, s * 0.64, s * 0.42), 180, 180, anchor_line);
        }
        if (r.city_size <= 0) continue;
        // Size 1 gives a radius of 3 pixels; from size 6 upward it stays at 7.
        const double radius = 2.2 + 0.8 * std::min<int>(r.city_size, 6);
        if (r.fort > 0) {
            std::vector<QPointF> bastion;
            // Ten corners, 36 degrees apart and alternately far and near, make a star with five
            // tips, the first pointing up. For a radius of 3 the tips lie at 6.9 and the notches
            // at 4.5.
            for (int i = 0; i < 10; ++i) {
                const double angle = i * 3.14159265358979 / 5 - 3.14159265358979 / 2;
                const double rr = (i % 2 == 0 ? 2.3 : 1.5) * radius;
                bastion.emplace_back(c.x() + rr * std::cos(angle), c.y() + rr * std::sin(angle));
            }
            p.polygon(bastion, QColor(236, 226, 200), LineStyle{QColor(60, 40, 26), 1.1});
        }
        p.ellipse(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), is_capital(a) ? QColor(200, 40, 36) : Qt::white,
                  LineStyle{QColor(30, 24, 20), 1.3});
        if (is_capital(a)) {
            const double s = radius * 0.6;
            p.ellipse(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), QColor(250, 220, 120));
        }
    }
}

// A name may fill its field to the last byte without a terminator, so the length is bounded by the
// field's size.
std::string text_of(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

void names(PicturePainter& p, const std::map<int, Place>& places)
{
    for (const auto& [a, place] : places) {
        if (!ainfo.used(a) || a == 0) continue;
        const AINFO& r = ainfo[a];
        const std::string name = text_of(r.name, sizeof r.name);
        if (name.empty()) continue;
        if (r.is_sea) {
            TextStyle style = ink_text(place.pixels > 40000 ? 17 : 13);
            style.italic = true;
            style.colour = QColor(32, 64, 110);
            style.letter_spacing = place.pixels > 40000 ? 2.5 : 1;
            style.halo = QColor(200, 222, 234, 170);
            style.halo_width = 1.5;
            p.text(QRectF(place.anchor.x() - 150, place.anchor.y() - 12, 300, 24), name, style);
            continue;
        }
        // Small areas take smaller letters, so that crowded lands stay legible.
        TextStyle style = ink_text(place.pixels < 5000 ? 9.5 : 11, true);
        style.colour = QColor(44, 30, 18);
        style.halo = QColor(246, 240, 222, 190);
        style.halo_width = 1.6;
        // With a city the name moves above the symbol; without one it takes the area's anchor.
        const QPointF at = r.city_size > 0 ? QPointF(place.seed.x(), place.seed.y() - 13) : place.anchor;
        p.text(QRectF(at.x() - 90, at.y() - 8, 180, 16), name, style);
        // A city named otherwise than its area bears its name beneath, where there is room.
        const std::string city = text_of(r.city_name, sizeof r.city_name);
        // The text "None" counts as no city name, just like an empty field.
        if (r.city_size > 0 && city != name && city != "None" && !city.empty() && place.pixels >= 9000) {
            TextStyle small = ink_text(9);
            small.italic = true;
            small.colour = QColor(70, 50, 30);
            small.halo = style.halo;
            small.halo_width = 1.3;
            p.text(QRectF(place.seed.x() - 90, place.seed.y() + 6, 180, 12), city, small);
        }
    }
}

}  // namespace

Bitmap render_map(const data::MapBuild& build, const data::Raster& land, double km_per_pixel)
{
    Bitmap map = blank(land.width, land.height, palette::sea);
    const MapLayers layers = map_layers(build, land);
    // This writes every pixel of the bitmap, so it has to run before anything is drawn with the
    // painter.
    paint_map_pixels(map, layers);
    const std::map<int, Place> places = area_places(build);
    PicturePainter p(map);
    terrain_marks(p, layers);
    straits(p, layers, places);
    cities_and_ports(p, layers, places);
    names(p, places);
    draw_map_ornaments(p, layers, km_per_pixel);
    return map;
}

void write_map_pictures(PictureWriter& writer, const Bitmap& map)
{
    const MAP_LAYOUT& m = map_layout;
    // The arrays are indexed column first, and at most two columns and two rows are written
    // whatever the layout says.
    for (int c = 0; c < m.tile_columns && c < 2; ++c)
        for (int r = 0; r < m.tile_rows && r < 2; ++r) {
            const MAP_RECT rect = m.tile_rect[c][r];
            const std::string file = text_of(m.tile_file[c][r], sizeof m.tile_file[c][r]);
            if (file.empty()) continue;
            Bitmap tile;
            // The right and bottom edges are exclusive: left 0 and right 1000 give a tile 1000
            // pixels wide.
            tile.image() = map.image().copy(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
            writer.write("Graphics/maps", file, tile);
        }
    const std::string overview = text_of(db_header.map_picture, sizeof db_header.map_picture);
    if (!overview.empty())
        writer.write("Graphics/maps", overview,
                     gui::scaled_copy(map, map.width() / kOverviewRatio, map.height() / kOverviewRatio));
}

}  // namespace ardensk::pictures
