/*
 * Turns the area cells and the land raster into per-pixel layers, then paints a bitmap from them.
 * Building the layers copies area numbers and land, measures each sea pixel's distance to the
 * coast and finds the straits. Painting then needs those layers: depth picks the sea shade, area
 * numbers pick land colours and borders, and the strait pairs keep mountain lines off crossings.
 * Both steps read the global area records, so these must be loaded first and stay the same in
 * between.
 */
#include "map_raster.h"

#include <algorithm>

#include "model/store/store.h"

namespace ardensk::pictures {

namespace {

// Also the size of the shade table less one. Depths are stored as unsigned char, so it can't go
// above 255.
constexpr int kMaxDepth = 60;

QColor terrain_colour(int terrain)
{
    switch (terrain) {
    case TERRAIN_MOUNTAINS: return QColor(196, 176, 138);
    case TERRAIN_MARSH: return QColor(176, 190, 150);
    case TERRAIN_DESERT: return QColor(232, 212, 160);
    case TERRAIN_FOREST: return QColor(150, 178, 120);
    default: return QColor(214, 214, 168);
    }
}

const QColor kUnplayedLand(206, 200, 184);
const QColor kShallow(156, 192, 210);
const QColor kDeep(96, 138, 172);

// One colour per area number, worked out once so that painting only looks it up. Unused numbers
// and sea areas keep the unplayed colour. An area whose nation isn't in use shows its bare terrain
// colour.
std::vector<QRgb> area_land_colours()
{
    std::vector<QRgb> colours(kAreaCount, kUnplayedLand.rgb());
    for (int a : ainfo.used_indices()) {
        const AINFO& r = ainfo[a];
        if (r.is_sea) continue;
        QColor c = terrain_colour(r.terrain);
        if (nation_info.used(r.nation)) {
            const bool major = nation_info[r.nation].kind == 1;
            c = mix(c, record_colour(nation_info[r.nation].color), major ? 0.34 : 0.24);
        }
        colours[static_cast<std::size_t>(a)] = c.rgb();
    }
    return colours;
}

// Unused areas share the owner -1, so no nation border arises between two of them.
int owner_of(int area) { return ainfo.used(area) ? ainfo[area].nation : -1; }

void find_straits(MapLayers& m, const data::MapBuild& build)
{
    // Finds a cell by its area number. The pointers reach into the build and are used only within
    // this call.
    std::vector<const data::AreaCell*> cell_of(kAreaCount, nullptr);
    for (std::size_t i = 0; i < build.cells.cells.size() && i < build.seed_area.size(); ++i) {
        const int a = build.seed_area[i];
        if (a >= 0 && a < kAreaCount && build.cells.cells[i].pixels > 0) cell_of[static_cast<std::size_t>(a)] = &build.cells.cells[i];
    }
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].is_sea || cell_of[static_cast<std::size_t>(a)] == nullptr) continue;
        for (int k = 0; k < 20; ++k) {
            const int b = ainfo[a].neighbours[k];
            // Each pair is taken up once, from the record of the smaller number. This also puts
            // the smaller number first in the stored pair, as the lookup during painting expects.
            if (b <= a || !ainfo.used(b) || ainfo[b].is_sea || ainfo[a].border_types[k] != 2) continue;
            const data::AreaCell* cb = cell_of[static_cast<std::size_t>(b)];
            if (cb == nullptr) continue;
            const data::IntPoint p = cell_of[static_cast<std::size_t>(a)]->seed, q = cb->seed;
            constexpr int kSamples = 40;
            int water = 0;
            for (int s = 0; s <= kSamples; ++s) {
                // Multiplying before dividing keeps the steps fine: for a distance of 30, sample
                // 20 gives 15, while 30 / 40 alone would give 0.
                const int x = p.x + (q.x - p.x) * s / kSamples, y = p.y + (q.y - p.y) * s / kSamples;
                if (x >= 0 && y >= 0 && x < m.width && y < m.height && !m.is_land(x, y)) ++water;
            }
            // Six of the 41 samples must be water, since 6 * 7 = 42 reaches 40 and 5 * 7 = 35 does
            // not. A river mouth or a bay that is barely touched makes no strait.
            if (water * 7 >= kSamples) m.straits.insert({a, b});
        }
    }
}

}  // namespace

MapLayers map_layers(const data::MapBuild& build, const data::Raster& land)
{
    MapLayers m;
    m.width = land.width;
    m.height = land.height;
    const std::size_t n = static_cast<std::size_t>(m.width) * m.height;
    m.area.assign(n, -1);
    m.land.assign(land.cells.begin(), land.cells.end());
    m.sea_depth.assign(n, kMaxDepth);
    const data::CellMap& cells = build.cells;
    // If the cell map has another size than the land raster, every pixel keeps area -1 and the
    // land is painted as unplayed.
    if (cells.width == m.width && cells.height == m.height) {
        for (std::size_t i = 0; i < n; ++i) {
            const int label = cells.label[i];
            if (label >= 0 && static_cast<std::size_t>(label) < build.seed_area.size())
                m.area[i] = build.seed_area[static_cast<std::size_t>(label)];
        }
    }
    // Steps to the nearest land, straight steps 5 and diagonal ones 7
    // (a chamfer distance), so that the shallows round off as real ones do.
    std::vector<int> steps(n, kMaxDepth * 5);
    for (std::size_t i = 0; i < n; ++i)
        if (m.land[i]) steps[i] = 0;
    // Lowers a pixel's distance to that of one neighbour plus the cost of the step, if that is
    // shorter. Neighbours outside the map are ignored.
    const auto relax = [&](int x, int y, int dx, int dy, int cost) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height) return;
        int& here = steps[static_cast<std::size_t>(y) * m.width + x];
        here = std::min(here, steps[static_cast<std::size_t>(ny) * m.width + nx] + cost);
    };
    // The first pass carries distances right and down, the second left and up; each looks only at
    // neighbours it has already visited. A sea pixel 3 to the right and 1 below a lone land pixel
    // gets 7 + 5 + 5 = 17, which is depth 3 after the division by 5.
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            relax(x, y, -1, 0, 5);
            relax(x, y, 0, -1, 5);
            relax(x, y, -1, -1, 7);
            relax(x, y, 1, -1, 7);
        }
    for (int y = m.height - 1; y >= 0; --y)
        for (int x = m.width - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 5);
            relax(x, y, 0, 1, 5);
            relax(x, y, 1, 1, 7);
            relax(x, y, -1, 1, 7);
        }
    for (std::size_t i = 0; i < n; ++i) m.sea_depth[i] = static_cast<unsigned char>(std::min(kMaxDepth, steps[i] / 5));
    // Runs last, because it reads the size and the land layer filled above.
    find_straits(m, build);
    return m;
}

// Reads only the record of the first area, so the answer for (a, b) can differ from that for (b,
// a).
int border_type(int a, int b)
{
    if (!ainfo.used(a)) return -1;
    for (int k = 0; k < 20; ++k)
        if (ainfo[a].neighbours[k] == b) return ainfo[a].border_types[k];
    return -1;
}

void paint_map_pixels(Bitmap& map, const MapLayers& m)
{
    const std::vector<QRgb> land_colours = area_land_colours();
    std::vector<bool> sea_area(kAreaCount, false);
    for (int a : ainfo.used_indices()) sea_area[static_cast<std::size_t>(a)] = ainfo[a].is_sea != 0;
    QImage& image = map.image();
    const QRgb coast = QColor(74, 64, 48).rgb();
    const QRgb area_line = QColor(120, 104, 78).rgb();
    const QRgb nation_line = QColor(128, 30, 36).rgb();
    const QRgb river = QColor(58, 104, 176).rgb();
    const QRgb mountain = QColor(122, 78, 36).rgb();
    const QRgb sea_line = QColor(214, 230, 238).rgb();
    std::vector<QRgb> sea_shades(kMaxDepth + 1);
    for (int d = 0; d <= kMaxDepth; ++d) {
        // The shade eases from shallow to deep and stays the same from depth 28 on; depth 14 lies
        // exactly halfway.
        const double t = std::min(1.0, d / 28.0);
        sea_shades[static_cast<std::size_t>(d)] = mix(kShallow, kDeep, t * t * (3 - 2 * t)).rgb();
    }
    for (int y = 0; y < m.height; ++y) {
        // The bitmap must have 32-bit pixels and be at least as large as the layers.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * m.width + x;
            const int a = m.area[i];
            const bool land = m.land[i] != 0;
            if (!land) {
                line[x] = sea_shades[m.sea_depth[i]];
                // A paler line that follows the coast at a fixed distance.
                if (m.sea_depth[i] == 5) line[x] = mix(QColor(line[x]), Qt::white, 0.22).rgb();
                // Leaves out every third pixel for a dashed line, and stays clear of the shore.
                // Looking only right and below draws each sea border once, one pixel wide.
                if (m.sea_depth[i] > 2 && a >= 0 && a < kAreaCount && (x + y) % 3 != 0) {
                    const int right = x + 1 < m.width ? m.at(x + 1, y) : a;
                    const int below = y + 1 < m.height ? m.at(x, y + 1) : a;
                    const bool right_sea = x + 1 < m.width && !m.is_land(x + 1, y);
                    const bool below_sea = y + 1 < m.height && !m.is_land(x, y + 1);
                    // Only borders between sea areas: the water an island claims keeps no ring.
                    const auto other_sea = [&](bool sea, int b) {
                        return sea && b >= 0 && b < kAreaCount && b != a && sea_area[static_cast<std::size_t>(b)];
                    };
                    if (sea_area[static_cast<std::size_t>(a)] && (other_sea(right_sea, right) || other_sea(below_sea, below)))
                        line[x] = sea_line;
                }
                continue;
            }
            line[x] = a >= 0 && a < kAreaCount ? land_colours[static_cast<std::size_t>(a)] : kUnplayedLand.rgb();
            bool by_sea = false;
            QRgb border = 0;
            // The strongest border among the four neighbours wins: 1 is an area line, 2 a nation
            // line, 3 a river or mountain. On equal rank the first one found stays.
            int rank = 0;
            for (int k = 0; k < 4; ++k) {
                const int nx = x + (k == 0) - (k == 1);
                const int ny = y + (k == 2) - (k == 3);
                if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height) continue;
                if (!m.is_land(nx, ny)) {
                    by_sea = true;
                    continue;
                }
                const int b = m.at(nx, ny);
                if (b == a || a < 0 || b < 0) continue;
                const int type = border_type(a, b);
                int r = 1;
                QRgb c = area_line;
                // Dashes in blocks of 3 by 3 pixels: along a straight border six pixels show the
                // nation colour and the next three fall back to the area line.
                if (owner_of(a) != owner_of(b) && ((x / 3 + y / 3) % 3 != 2)) {
                    r = 2;
                    c = nation_line;
                }
                if (type == 1) {
                    r = 3;
                    c = river;
                } else if (type == 2 && !m.straits.count({std::min(a, b), std::max(a, b)})) {
                    r = 3;
                    c = mountain;
                }
                if (r > rank) {
                    rank = r;
                    border = c;
                }
            }
            // The coast goes before every border. Plain area lines are dotted, one pixel in two,
            // while higher ranks are painted in full.
            if (by_sea) line[x] = coast;
            else if (rank == 1 && (x + y) % 2 == 0) line[x] = area_line;
            else if (rank > 1) line[x] = border;
        }
    }
}

}  // namespace ardensk::pictures
