/*
 * Hands out area centroids from a shared table while at least one hold is alive, and works them
 * out from the outline otherwise.
 */
#include "model/areas/held_centroids.h"

#include "model/areas/geography.h"
#include "model/store/store_state.h"

namespace ardensk {

namespace {

int held_depth = 0;
MAP_POINT held_points[kAreaCount];

MAP_POINT centroid_from_outline(int area)
{
    MAP_POINT p{0, 0};
    area_centroid(area, p.x, p.y);
    return p;
}

}  // namespace

AreaCentroidHold::AreaCentroidHold()
{
    // Only the step from 0 to 1 fills the table; a nested hold just raises the count.
    if (held_depth++ > 0) return;
    for (int area = 0; area < kAreaCount; ++area) held_points[area] = centroid_from_outline(area);
}

AreaCentroidHold::~AreaCentroidHold() { --held_depth; }

MAP_POINT distance_point(int area)
{
    if (held_depth > 0 && area >= 0 && area < kAreaCount) return held_points[area];
    return centroid_from_outline(area);
}

}  // namespace ardensk
