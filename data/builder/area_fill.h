// Fills the area records of the store from the area and border sources and
// the cells grown over the map.
#pragma once

#include <string>
#include <vector>

#include "area_cells.h"
#include "map_geometry.h"
#include "source_records.h"

namespace ardensk::data {

inline constexpr int kMaxNeighbours = 20;
inline constexpr int kMinSharedEdge = 2;  // pixel edges two cells must share to border each other

struct MapBuild {
    CellMap cells;
    std::vector<int> seed_area;  // per cell (seed index) its area number
};

// The land and sea areas ("land", "sea", "dummy" records) and the border
// changes ("border", "type", "noborder" records) into ainfo. Throws
// SourceError for a bad record; notes doubtful ones in `warnings`.
MapBuild fill_areas(const std::vector<SourceRecord>& areas, const std::vector<SourceRecord>& borders,
                    const Coastlines& coast, const Raster& land, int box_size, std::vector<std::string>& warnings);

// Names of the terrains as the sources write them, in TERRAIN order.
const std::vector<std::string>& terrain_names();

}  // namespace ardensk::data
