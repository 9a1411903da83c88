/*
 * Divides the map into cells, one per seed, by growing the seeds outward over pixels of their own
 * kind, land or sea. build_cells drives the steps, which share one CellMap whose labels hold a
 * seed's index, or -1 for a pixel of no cell. Island discs are painted into a copy of the land
 * raster, then seeds are snapped, grown, cut down to one piece, measured and given an anchor. The
 * order matters: growth reads the snapped seeds, while bounds, shared edges, anchors, outlines and
 * boxes rest on the labels left after trimming.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "area_cells.h"
#include "cell_internals.h"
#include "source_records.h"

namespace ardensk::data {

namespace {

// A seed's reach in pixels times the straight cost is its limit. A reach of 10 gives 50, enough
// for 10 straight steps or 7 diagonal ones (49).
constexpr int kStraightCost = 5;  // chamfer costs: 5 across, 7 diagonal, about 5 per pixel
constexpr int kDiagonalCost = 7;
// Bounds x and y separately, so the search covers a 51 by 51 square and a seed can move more than
// 25 pixels towards a corner.
constexpr int kSeedSnapRadius = 25;

// The kind of each pixel (1 land, 0 sea) once the island seeds have claimed
// their discs.
Raster pixel_kinds(const Raster& land, const std::vector<CellSeed>& seeds)
{
    Raster kinds = land;
    // Discs are painted in seed order, so where two overlap the later seed decides the kind.
    for (const CellSeed& s : seeds) {
        if (s.island_radius <= 0) continue;
        const int r = s.island_radius;
        const int cx = static_cast<int>(std::lround(s.at.x));
        const int cy = static_cast<int>(std::lround(s.at.y));
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (kinds.inside(x, y) && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    kinds.at(x, y) = s.sea ? 0 : 1;
    }
    return kinds;
}

// Moves a seed to the nearest pixel of its own kind, since a seed on the wrong kind could not grow
// properly. On equal distance the first pixel scanned wins, the one with the smaller y and then
// the smaller x. Throws SourceError when the window holds no such pixel.
IntPoint snap_seed(const Raster& kinds, const CellSeed& s)
{
    const int cx = static_cast<int>(std::lround(s.at.x));
    const int cy = static_cast<int>(std::lround(s.at.y));
    const std::uint8_t want = s.sea ? 0 : 1;
    IntPoint best{-1, -1};
    int best_d = INT_MAX;
    for (int dy = -kSeedSnapRadius; dy <= kSeedSnapRadius; ++dy)
        for (int dx = -kSeedSnapRadius; dx <= kSeedSnapRadius; ++dx) {
            int x = cx + dx, y = cy + dy, d = dx * dx + dy * dy;
            if (kinds.inside(x, y) && kinds.at(x, y) == want && d < best_d) {
                best_d = d;
                best = IntPoint{x, y};
            }
        }
    if (best.x < 0)
        throw SourceError("area " + std::to_string(s.area) + ": its seed lies at " + std::to_string(cx) + "," +
                          std::to_string(cy) + ", far from any " + (s.sea ? "sea" : "land"));
    return best;
}

// Dial's shortest-path search from all seeds at once over pixels of their
// own kind: each pixel goes to the seed that reaches it first.
void grow_cells(const Raster& kinds, const std::vector<CellSeed>& seeds, CellMap& map)
{
    const int w = map.width, h = map.height;
    std::vector<int> dist(static_cast<std::size_t>(w) * h, INT_MAX);
    int max_reach = 0;
    for (const CellSeed& s : seeds) max_reach = std::max(max_reach, s.reach);
    // One bucket per distance. No distance above a seed's limit is ever queued, so the largest
    // reach bounds the index: a reach of 10 makes 58 buckets, of which 0 to 50 can fill.
    std::vector<std::vector<int>> buckets(static_cast<std::size_t>(max_reach * kStraightCost + kDiagonalCost + 1));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const IntPoint p = map.cells[i].seed;
        const std::size_t at = static_cast<std::size_t>(p.y) * w + p.x;
        if (dist[at] == 0) continue;  // two seeds on one pixel: the first keeps it
        dist[at] = 0;
        map.label[at] = static_cast<std::int16_t>(i);
        buckets[0].push_back(static_cast<int>(at));
    }
    static const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static const int dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    // Buckets are emptied in rising distance. A step costs at least 5, so new pixels land in a
    // later bucket and never in the one being read.
    for (std::size_t d = 0; d < buckets.size(); ++d) {
        for (std::size_t k = 0; k < buckets[d].size(); ++k) {
            const int at = buckets[d][k];
            // A pixel is queued again when a shorter way turns up, and its older entry is stale.
            // Offered 21 from a pixel at 14 and then 20 from one at 15, it is expanded from bucket
            // 20 and skipped in bucket 21.
            if (dist[static_cast<std::size_t>(at)] != static_cast<int>(d)) continue;
            const int owner = map.label[static_cast<std::size_t>(at)];
            const CellSeed& s = seeds[static_cast<std::size_t>(owner)];
            const std::uint8_t want = s.sea ? 0 : 1;
            const int limit = s.reach * kStraightCost;
            const int x = at % w, y = at / w;
            for (int n = 0; n < 8; ++n) {
                const int nx = x + dx[n], ny = y + dy[n];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || kinds.at(nx, ny) != want) continue;
                const int nd = static_cast<int>(d) + (n < 4 ? kStraightCost : kDiagonalCost);
                const std::size_t nat = static_cast<std::size_t>(ny) * w + nx;
                // The limit is that of the owning seed, not the largest one. On equal distance the
                // earlier claim stays, which also keeps a pixel from being queued twice in one
                // bucket.
                if (nd > limit || nd >= dist[nat]) continue;
                dist[nat] = nd;
                map.label[nat] = static_cast<std::int16_t>(owner);
                buckets[static_cast<std::size_t>(nd)].push_back(static_cast<int>(nat));
            }
        }
        buckets[d].clear();
        buckets[d].shrink_to_fit();
    }
}

// Keeps only the largest 4-connected piece of every cell, so that each area
// is one polygon and its neighbours are those that polygon touches.
void keep_main_pieces(CellMap& map)
{
    const int w = map.width, h = map.height;
    // Growth also steps diagonally, so a cell can hang together by corners alone; the fill below
    // steps only across edges and splits it there. The piece kept need not contain the seed's
    // pixel.
    std::vector<int> piece(static_cast<std::size_t>(w) * h, -1);
    std::vector<int> piece_size;
    std::vector<int> piece_cell;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        const int cell = map.label[static_cast<std::size_t>(start)];
        if (cell < 0 || piece[static_cast<std::size_t>(start)] >= 0) continue;
        const int id = static_cast<int>(piece_size.size());
        piece_size.push_back(0);
        piece_cell.push_back(cell);
        stack.assign(1, start);
        piece[static_cast<std::size_t>(start)] = id;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++piece_size[static_cast<std::size_t>(id)];
            const int x = at % w, y = at / w;
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& q : next) {
                if (q[0] < 0 || q[1] < 0 || q[0] >= w || q[1] >= h) continue;
                const int nat = q[1] * w + q[0];
                if (map.label[static_cast<std::size_t>(nat)] != cell || piece[static_cast<std::size_t>(nat)] >= 0) continue;
                // Marked when pushed, not when popped, so that a pixel reached from several sides
                // is stacked and counted once.
                piece[static_cast<std::size_t>(nat)] = id;
                stack.push_back(nat);
            }
        }
    }
    std::vector<int> main_piece(map.cells.size(), -1);
    for (std::size_t id = 0; id < piece_size.size(); ++id) {
        int& best = main_piece[static_cast<std::size_t>(piece_cell[id])];
        // Of equally large pieces the one found first in reading order stays.
        if (best < 0 || piece_size[id] > piece_size[static_cast<std::size_t>(best)]) best = static_cast<int>(id);
    }
    for (int at = 0; at < w * h; ++at) {
        const int cell = map.label[static_cast<std::size_t>(at)];
        // Pixels of the dropped pieces go to no cell; they are not handed to the cell around them.
        if (cell >= 0 && piece[static_cast<std::size_t>(at)] != main_piece[static_cast<std::size_t>(cell)])
            map.label[static_cast<std::size_t>(at)] = -1;
    }
}

void measure_cells(CellMap& map)
{
    const int w = map.width, h = map.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = map.label_at(x, y);
            if (c < 0) continue;
            AreaCell& cell = map.cells[static_cast<std::size_t>(c)];
            // The first pixel of a cell sets its bounds outright, so the minima and maxima never
            // start from a value that is no pixel of the cell.
            if (cell.pixels++ == 0) {
                cell.min_x = cell.max_x = x;
                cell.min_y = cell.max_y = y;
            }
            cell.min_x = std::min(cell.min_x, x);
            cell.max_x = std::max(cell.max_x, x);
            cell.min_y = std::min(cell.min_y, y);
            cell.max_y = std::max(cell.max_y, y);
            // Looking only right and below counts each pixel edge once. The smaller index goes
            // first in the key, so cells 7 and 3 add to {3, 7} from whichever side they meet.
            // Corner contact does not count.
            const int right = x + 1 < w ? map.label_at(x + 1, y) : -1;
            const int below = y + 1 < h ? map.label_at(x, y + 1) : -1;
            for (int other : {right, below}) {
                if (other >= 0 && other != c) ++map.shared[{std::min(c, other), std::max(c, other)}];
            }
        }
}

// The anchor of each cell: the pixel farthest from any other cell or from
// the pixels of no cell (a chamfer distance), the nearer to the seed on ties.
void find_anchors(CellMap& map)
{
    const int w = map.width, h = map.height;
    std::vector<int> depth(static_cast<std::size_t>(w) * h, 0);
    auto same = [&](int x, int y, int c) { return x >= 0 && y >= 0 && x < w && y < h && map.label_at(x, y) == c; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = map.label_at(x, y);
            const bool edge = c < 0 || !same(x + 1, y, c) || !same(x - 1, y, c) || !same(x, y + 1, c) || !same(x, y - 1, c);
            // Half of INT_MAX leaves room for relax to add a step cost without overflow. Pixels on
            // the map's rim count as edge pixels too.
            depth[static_cast<std::size_t>(y) * w + x] = edge ? 0 : INT_MAX / 2;
        }
    auto relax = [&](int x, int y, int nx, int ny, int cost) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        int& d = depth[static_cast<std::size_t>(y) * w + x];
        d = std::min(d, depth[static_cast<std::size_t>(ny) * w + nx] + cost);
    };
    // Two sweeps suffice: this one carries distances from the left and above, the next from the
    // right and below. In a 5 by 5 cell the rim gets 0, the ring within it 3 and the middle 6.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, x - 1, y, 3); relax(x, y, x, y - 1, 3); relax(x, y, x - 1, y - 1, 4); relax(x, y, x + 1, y - 1, 4);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 3); relax(x, y, x, y + 1, 3); relax(x, y, x + 1, y + 1, 4); relax(x, y, x - 1, y + 1, 4);
        }
    std::vector<long long> best_score(map.cells.size(), -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = map.label_at(x, y);
            if (c < 0) continue;
            AreaCell& cell = map.cells[static_cast<std::size_t>(c)];
            // The factor below lets one unit of depth outweigh a seed distance of up to 10000
            // pixels: depth 7 at 50 pixels scores 699997500, against 600000000 for depth 6 on the
            // seed itself.
            const long long dseed = static_cast<long long>(x - cell.seed.x) * (x - cell.seed.x) +
                                    static_cast<long long>(y - cell.seed.y) * (y - cell.seed.y);
            // Depth first; among equally deep pixels the one nearer the seed.
            const long long score = static_cast<long long>(depth[static_cast<std::size_t>(y) * w + x]) * 100000000LL - dseed;
            if (score > best_score[static_cast<std::size_t>(c)]) {
                best_score[static_cast<std::size_t>(c)] = score;
                cell.anchor = IntPoint{x, y};
            }
        }
}

}  // namespace

// Index i means the same seed in `seeds`, in map.cells and in the labels, so the result keeps one
// cell per seed, even an empty one.
CellMap build_cells(const Raster& land, const std::vector<CellSeed>& seeds, int box_size)
{
    CellMap map;
    map.width = land.width;
    map.height = land.height;
    map.label.assign(static_cast<std::size_t>(map.width) * map.height, -1);
    map.cells.resize(seeds.size());
    const Raster kinds = pixel_kinds(land, seeds);
    for (std::size_t i = 0; i < seeds.size(); ++i) map.cells[i].seed = snap_seed(kinds, seeds[i]);
    grow_cells(kinds, seeds, map);
    keep_main_pieces(map);
    measure_cells(map);
    find_anchors(map);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        AreaCell& cell = map.cells[i];
        // Land and sea each place only some of the boxes; the others keep -1, -1.
        for (IntPoint& b : cell.boxes) b = IntPoint{-1, -1};
        // Happens when an earlier seed was snapped to the same pixel. Such a cell gets no outline
        // and no boxes.
        if (cell.pixels == 0) continue;
        cell.outline = trace_cell_outline(map, static_cast<int>(i), seeds[i].sea);
        place_cell_boxes(map, static_cast<int>(i), seeds[i].sea, box_size, cell);
    }
    return map;
}

}  // namespace ardensk::data
