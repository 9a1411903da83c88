// The map of the scenario, drawn from the real coastlines and the area
// cells the data builder grows, with the areas of the scenario in the store:
// land by terrain in its nation's tint, the sea by depth, borders (rivers,
// mountains, straits, nations), cities, fortresses, ports and names.
#pragma once

#include <filesystem>

#include "area_fill.h"
#include "map_geometry.h"
#include "picture_style.h"
#include "picture_writer.h"

namespace ardensk::pictures {

// The whole map at full size; `km_per_pixel` sizes its scale bar.
Bitmap render_map(const data::MapBuild& build, const data::Raster& land, double km_per_pixel);

// Writes the map's tiles (map_layout.tile_file over map_layout.tile_rect)
// and the overview picture (db_header.map_picture) into Graphics\maps.
void write_map_pictures(PictureWriter& writer, const Bitmap& map);

// The side ratio of the overview picture to the map.
inline constexpr int kOverviewRatio = 16;

}  // namespace ardensk::pictures
