// The areas of the map as cells of the land or the sea: every pixel of a
// kind (land or sea) belongs to the nearest seed of that kind, measured
// through pixels of the same kind and no farther than the seed's reach. Each
// cell then yields its outline (at most 40 points), its neighbours with the
// length of their shared edge, and the places of its unit boxes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "map_geometry.h"

namespace ardensk::data {

inline constexpr int kMaxOutlinePoints = 40;

struct CellSeed {
    int area = -1;          // area number, for messages
    bool sea = false;       // a sea cell grows over sea pixels, a land cell over land
    PixelPoint at;          // seed point in map pixels
    int island_radius = 0;  // the cell claims every pixel this close to its seed as its own kind
    int reach = 150;        // most map pixels the cell extends from its seed
};

struct IntPoint {
    int x = 0;
    int y = 0;
    bool operator==(const IntPoint&) const = default;
};

struct AreaCell {
    int pixels = 0;                    // pixels of the cell
    int min_x = 0, min_y = 0, max_x = -1, max_y = -1;  // bounding box, inclusive
    IntPoint seed;                     // the seed, moved onto a pixel of its kind
    IntPoint anchor;                   // the pixel deepest inside the cell
    std::vector<IntPoint> outline;     // outline polygon, at most 40 points
    std::array<IntPoint, 20> boxes{};  // lower-left corners of the unit boxes; x -1 = no box
};

struct CellMap {
    int width = 0;
    int height = 0;
    std::vector<std::int16_t> label;            // per pixel the seed index of its cell, -1 none
    std::vector<AreaCell> cells;                // per seed
    std::map<std::pair<int, int>, int> shared;  // (seed i < seed j) -> pixel edges the cells share

    int label_at(int x, int y) const { return label[static_cast<std::size_t>(y) * width + x]; }
};

// Grows the cells of `seeds` over `land` (1 land, 0 sea). `box_size` is the
// side of a unit box in pixels. Throws SourceError when a seed finds no
// pixel of its kind nearby.
CellMap build_cells(const Raster& land, const std::vector<CellSeed>& seeds, int box_size);

// The mean of a polygon's points, as the rules take an area's centre.
IntPoint vertex_mean(const std::vector<IntPoint>& polygon);

// Non-zero winding test of a point against a polygon.
bool polygon_contains(const std::vector<IntPoint>& polygon, double x, double y);

}  // namespace ardensk::data
