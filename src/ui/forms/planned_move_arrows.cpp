#include "ui/forms/planned_move_arrows.h"

#include <algorithm>
#include <vector>

#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"
#include "ui/planned_moves.h"

namespace ardensk {

namespace {

constexpr int kArrowPenWidth = 2;

void draw_arrow(const PlannedMoveArrow& arrow)
{
    int left = arrow.corners[0].x, right = left, top = arrow.corners[0].y, bottom = top;
    for (const ArrowPoint& p : arrow.corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The box grown by one pixel on every side, so that the pen's edge is
    // drawn on the tile next door too.
    draw_on_tiles_under(left - 1, top - 1, right - left + 3, bottom - top + 3, [&](gui::Canvas& canvas, int ox, int oy) {
        std::vector<QPoint> points;
        for (const ArrowPoint& p : arrow.corners) points.emplace_back(p.x - ox, p.y - oy);
        canvas.set_pen(arrow.selected ? QColor(Qt::red) : QColor(Qt::black), kArrowPenWidth);
        canvas.set_brush(record_colour(arrow.fill_colour));
        canvas.polygon(points);
    });
}

}  // namespace

void draw_planned_moves()
{
    for (const PlannedMoveArrow& arrow : planned_move_arrows()) draw_arrow(arrow);
}

}  // namespace ardensk
