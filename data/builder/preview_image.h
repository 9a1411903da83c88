// A quick picture of the grown cells, for the designer to see that the map
// looks right: land by owner colour, sea in blue, outlines and unit boxes.
// It is not the game's map picture.
#pragma once

#include <filesystem>

#include "area_fill.h"

namespace ardensk::data {

// Writes a PNG of the map rectangle x0,y0 .. x1,y1 (map pixels), every
// `step`-th pixel. Returns false when the file cannot be written.
bool write_cell_preview(const MapBuild& build, const Raster& land, const std::filesystem::path& path,
                        int x0, int y0, int x1, int y1, int step);

}  // namespace ardensk::data
