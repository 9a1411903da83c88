// The pixel layers of the map: which area each pixel belongs to, how far
// the sea lies from the coast, and the colours of land, sea and borders.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "area_fill.h"
#include "picture_style.h"

namespace ardensk::pictures {

struct MapLayers {
    int width = 0;
    int height = 0;
    std::vector<int> area;          // per pixel the area number, -1 none
    std::vector<unsigned char> land;  // 1 land, 0 sea
    std::vector<unsigned char> sea_depth;  // per sea pixel the steps to the nearest land, at most 60
    std::set<std::pair<int, int>> straits;  // land areas (smaller first) whose strait border crosses water

    int at(int x, int y) const { return area[static_cast<std::size_t>(y) * width + x]; }
    bool is_land(int x, int y) const { return land[static_cast<std::size_t>(y) * width + x] != 0; }
};

// The layers of the map; a strait is a border of type 2 between two land
// areas where the line between their seeds runs over water.
MapLayers map_layers(const data::MapBuild& build, const data::Raster& land);

// The border type that the areas' records give the pair; -1 when none.
int border_type(int a, int b);

// Paints every pixel: terrain and tint, sea depth, coasts and borders.
void paint_map_pixels(Bitmap& map, const MapLayers& layers);

}  // namespace ardensk::pictures
