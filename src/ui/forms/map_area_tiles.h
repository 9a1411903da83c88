// Drawing one area on the working tiles: its outline polygon moved into
// each tile's pixels, on every tile under the outline's bounding box grown
// by one pixel each side.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "model/store/store.h"
#include "ui/forms/map_graphics.h"

namespace ardensk {

struct AreaBounds {
    int left = 0, top = 0, width = 0, height = 0;
};

// The bounding box of the area's outline grown by one pixel; empty (width
// 0) for an area without outline.
AreaBounds area_outline_bounds(const AINFO& area);

// The area's outline points moved by (-ox, -oy).
std::vector<QPoint> area_outline_in_tile(const AINFO& area, int ox, int oy);

// Calls draw(canvas, outline in tile pixels, ox, oy) on each working tile
// under the area. An area out of range, unused or without outline draws
// nothing. `also_reaches` (map pixels) is what the drawing touches beyond
// the outline, a marker standing out of it.
template <class Draw>
void draw_on_area(int area, Draw&& draw, const QRect& also_reaches = QRect())
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    const AreaBounds b = area_outline_bounds(a);
    if (b.width <= 0) return;
    const QRect reach = QRect(b.left, b.top, b.width, b.height)
                            .adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach, kDrawingReach) |
                        also_reaches;
    draw_on_tiles_under(b.left, b.top, b.width, b.height, reach,
                        [&](gui::Canvas& canvas, int ox, int oy) { draw(canvas, area_outline_in_tile(a, ox, oy), ox, oy); });
}

}  // namespace ardensk
