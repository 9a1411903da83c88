// Steps of build_cells that live in their own files.
#pragma once

#include "area_cells.h"

namespace ardensk::data {

// The outline of cell `index` of `map`: its boundary traced along pixel
// edges and simplified to at most kMaxOutlinePoints points whose mean lies
// inside the polygon when that can be had. A sea's outline keeps off the
// pixels beyond the cell (the coast) before it follows the cell closely.
std::vector<IntPoint> trace_cell_outline(const CellMap& map, int index, bool sea);

// Places the unit boxes of cell `index` around its anchor, inside the cell
// where there is room: boxes 0..6 for land, 4, 5 and 7..11 for sea.
void place_cell_boxes(const CellMap& map, int index, bool sea, int box_size, AreaCell& cell);

}  // namespace ardensk::data
