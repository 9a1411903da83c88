// The areas' centroids taken once from their outlines and held in a small
// table while the computer plays a part: its route searches measure
// thousands of distances a phase, each reading a large area record.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

/// While one lives, distance_point reads a table filled from the outlines
/// when the outermost one was made; the outlines must not change meanwhile
/// (nothing the computer does in a part touches them). Nested ones share the
/// outermost's table; with none alive every read takes the outline itself.
class AreaCentroidHold {
public:
    AreaCentroidHold();
    ~AreaCentroidHold();
    AreaCentroidHold(const AreaCentroidHold&) = delete;
    AreaCentroidHold& operator=(const AreaCentroidHold&) = delete;
};

/// The point the area's distances are measured from: its centroid
/// (area_centroid), or (0, 0) for an area without outline or outside the
/// table.
MAP_POINT distance_point(int area);

}  // namespace ardensk
