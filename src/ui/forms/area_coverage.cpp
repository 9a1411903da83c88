/*
 * Keeps one filled outline per area in two separate caches, one for map pixels and one for
 * overview pixels, and compares the outline on each call to decide whether the stored one still
 * holds.
 */
#include "ui/forms/area_coverage.h"

#include "model/store/store.h"
#include "ui/forms/map_area_tiles.h"

namespace ardensk {

namespace {

struct Rasterised {
    std::vector<QPoint> outline;
    gui::Coverage coverage;
};

const gui::Coverage& coverage_of(std::vector<Rasterised>& cache, int area, const std::vector<QPoint>& outline)
{
    static const gui::Coverage kNothing;
    if (area < 0 || area >= kAreaCount) return kNothing;
    // Sized once and not again, so references already handed out stay valid; an area's coverage is
    // replaced in place when its outline changes.
    if (cache.empty()) cache.resize(kAreaCount);
    Rasterised& entry = cache[area];
    if (entry.outline != outline) {
        entry.outline = outline;
        entry.coverage = gui::Coverage(outline);
    }
    return entry.coverage;
}

}  // namespace

const gui::Coverage& area_map_coverage(int area)
{
    static std::vector<Rasterised> cache;
    if (!ainfo.used(area)) return coverage_of(cache, -1, {});
    return coverage_of(cache, area, area_outline_in_tile(ainfo[area], 0, 0));
}

const gui::Coverage& area_overview_coverage(int area, const std::vector<QPoint>& overview_outline)
{
    static std::vector<Rasterised> cache;
    return coverage_of(cache, area, overview_outline);
}

}  // namespace ardensk
