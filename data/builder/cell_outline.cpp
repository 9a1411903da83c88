#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "area_cells.h"
#include "cell_internals.h"

namespace ardensk::data {

namespace {

// Directions along pixel edges, clockwise on the screen (y grows downward).
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};
constexpr int kTargetPoints = 34;  // leaves room for the points that move the mean inside
constexpr int kSeaTargetPoints = 26;
constexpr double kTolerance = 0.75;
// How much more a sea's outline reaching over a point outside the cell
// counts than one falling short of it: the hit test asks the seas before the
// land, so a sea must not cover the coast where a player clicks a city.
constexpr double kSeaOvershootWeight = 8.0;

// The boundary of the cell traced clockwise along pixel edges, the cell on
// the right hand; only the corners where the boundary turns are kept.
std::vector<IntPoint> trace_boundary(const CellMap& map, int index)
{
    const AreaCell& cell = map.cells[static_cast<std::size_t>(index)];
    const long long stride = map.width + 1;
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < map.width && y < map.height && map.label_at(x, y) == index;
    };
    // Outgoing edges per corner, as a mask of directions.
    std::unordered_map<long long, std::uint8_t> edges;
    IntPoint start{-1, -1};
    for (int y = cell.min_y; y <= cell.max_y; ++y)
        for (int x = cell.min_x; x <= cell.max_x; ++x) {
            if (!inside(x, y)) continue;
            if (start.x < 0) start = IntPoint{x, y};
            if (!inside(x, y - 1)) edges[static_cast<long long>(y) * stride + x] |= 1 << 0;
            if (!inside(x + 1, y)) edges[static_cast<long long>(y) * stride + x + 1] |= 1 << 1;
            if (!inside(x, y + 1)) edges[static_cast<long long>(y + 1) * stride + x + 1] |= 1 << 2;
            if (!inside(x - 1, y)) edges[static_cast<long long>(y + 1) * stride + x] |= 1 << 3;
        }
    std::vector<IntPoint> ring;
    if (start.x < 0) return ring;
    // The first pixel in reading order has a free top edge: the outer boundary.
    IntPoint at = start;
    int dir = 0;
    edges[static_cast<long long>(at.y) * stride + at.x] &= static_cast<std::uint8_t>(~(1 << 0));
    ring.push_back(at);
    for (;;) {
        at = IntPoint{at.x + kDx[dir], at.y + kDy[dir]};
        if (at == start) break;
        std::uint8_t& out = edges[static_cast<long long>(at.y) * stride + at.x];
        int next = -1;
        for (int turn : {1, 0, 3}) {  // right, straight, left: the right turn keeps diagonal pixels apart
            const int d = (dir + turn) % 4;
            if (out & (1 << d)) {
                next = d;
                break;
            }
        }
        if (next < 0) break;  // cannot happen on a closed boundary; stop safely
        out = static_cast<std::uint8_t>(out & ~(1 << next));
        if (next != dir) ring.push_back(at);
        dir = next;
    }
    return ring;
}

double segment_distance(const IntPoint& p, const IntPoint& a, const IntPoint& b)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double wx = p.x - a.x, wy = p.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? (wx * vx + wy * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

// True when the chord a-b of the ring, traced clockwise with the cell on
// its right, passes beyond the ring point p: the chord covers pixels that
// are not the cell's.
bool chord_overshoots(const IntPoint& p, const IntPoint& a, const IntPoint& b)
{
    const long long cross = static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(p.x - a.x) * (b.y - a.y);
    return cross > 0;
}

// Keeps the points of the ring that matter most: starting from its two most
// distant points, the point farthest from the simplified outline is added
// until `target` points are kept or every point lies within the tolerance.
// For a sea the distance of a point that the outline reaches over counts
// kSeaOvershootWeight times.
std::vector<IntPoint> simplify_ring(const std::vector<IntPoint>& ring, std::size_t target, bool sea)
{
    const std::size_t n = ring.size();
    if (n <= target) return ring;
    std::size_t far = 0;
    long long far_d = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const long long d = static_cast<long long>(ring[i].x - ring[0].x) * (ring[i].x - ring[0].x) +
                            static_cast<long long>(ring[i].y - ring[0].y) * (ring[i].y - ring[0].y);
        if (d > far_d) {
            far_d = d;
            far = i;
        }
    }
    std::vector<std::size_t> kept{0, far};
    while (kept.size() < target) {
        double best = kTolerance;
        std::size_t best_at = 0, best_slot = 0;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const std::size_t a = kept[k];
            const std::size_t b = kept[(k + 1) % kept.size()];
            for (std::size_t i = (a + 1) % n; i != b; i = (i + 1) % n) {
                double d = segment_distance(ring[i], ring[a], ring[b]);
                if (sea && chord_overshoots(ring[i], ring[a], ring[b])) d *= kSeaOvershootWeight;
                if (d > best) {
                    best = d;
                    best_at = i;
                    best_slot = k + 1;
                }
            }
        }
        if (best <= kTolerance) break;
        kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(best_slot), best_at);
    }
    std::vector<IntPoint> out;
    out.reserve(kept.size());
    for (std::size_t i : kept) out.push_back(ring[i]);
    return out;
}

// The rules take the mean of an outline's points as the area's centre. Where
// that mean falls outside the polygon (a crescent of coast, say), repeating
// well-placed points pulls it to the cell's anchor without changing the shape.
void pull_mean_inside(std::vector<IntPoint>& outline, const IntPoint& anchor)
{
    while (outline.size() < static_cast<std::size_t>(kMaxOutlinePoints)) {
        const IntPoint mean = vertex_mean(outline);
        if (polygon_contains(outline, mean.x, mean.y) && polygon_contains(outline, mean.x + 0.5, mean.y + 0.5)) return;
        double sx = 0, sy = 0;
        for (const IntPoint& p : outline) {
            sx += p.x;
            sy += p.y;
        }
        const double m = static_cast<double>(outline.size()) + 1.0;
        std::size_t best = 0;
        double best_d = 1e300;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const double mx = (sx + outline[i].x) / m - anchor.x, my = (sy + outline[i].y) / m - anchor.y;
            if (mx * mx + my * my < best_d) {
                best_d = mx * mx + my * my;
                best = i;
            }
        }
        outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(best), outline[best]);
    }
}

}  // namespace

IntPoint vertex_mean(const std::vector<IntPoint>& polygon)
{
    if (polygon.empty()) return IntPoint{0, 0};
    long long sx = 0, sy = 0;
    for (const IntPoint& p : polygon) {
        sx += p.x;
        sy += p.y;
    }
    const long long n = static_cast<long long>(polygon.size());
    return IntPoint{static_cast<int>(sx / n), static_cast<int>(sy / n)};
}

bool polygon_contains(const std::vector<IntPoint>& polygon, double x, double y)
{
    int winding = 0;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const IntPoint& a = polygon[i];
        const IntPoint& b = polygon[(i + 1) % n];
        const double cross = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
        if (a.y <= y) {
            if (b.y > y && cross > 0) ++winding;
        } else if (b.y <= y && cross < 0) {
            --winding;
        }
    }
    return winding != 0;
}

std::vector<IntPoint> trace_cell_outline(const CellMap& map, int index, bool sea)
{
    // A sea keeps more room for the points that move its mean inside: its
    // outline, kept off the coast, bends more.
    std::vector<IntPoint> outline = simplify_ring(trace_boundary(map, index), sea ? kSeaTargetPoints : kTargetPoints, sea);
    pull_mean_inside(outline, map.cells[static_cast<std::size_t>(index)].anchor);
    return outline;
}

}  // namespace ardensk::data
