// The ornaments of the map: a cartouche with its title and scale, and a
// compass rose, set in a corner of the sea that no area takes.
#pragma once

#include "map_raster.h"

namespace ardensk::pictures {

void draw_map_ornaments(PicturePainter& painter, const MapLayers& layers, double km_per_pixel);

}  // namespace ardensk::pictures
