// The pixels that an area's outline covers, on the map and on the overview,
// rasterised once and used by every redraw that hatches or shades the area
// again; rasterised anew when the outline changes.
#pragma once

#include <QPoint>
#include <vector>

#include "platform/gui/coverage.h"

namespace ardensk {

// The area's outline filled, in map pixels.
const gui::Coverage& area_map_coverage(int area);

// The area's outline reduced to the overview (the points given), filled in
// overview pixels.
const gui::Coverage& area_overview_coverage(int area, const std::vector<QPoint>& overview_outline);

}  // namespace ardensk
