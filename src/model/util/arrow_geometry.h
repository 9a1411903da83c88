// The geometry of the map's move arrows: the direction of a line in whole
// degrees (clockwise from east, as y grows downward on the screen) and the
// seven corners of a filled arrow from one point to another.
#pragma once

#include <array>

namespace ardensk {

/// A point in whole pixels.
struct ArrowPoint {
    int x = 0;
    int y = 0;
};

/// The seven corners of an arrow: the shaft's two start corners, its two
/// corners at the head's base, the head's side corner, the tip, the head's
/// other side corner and the shaft's other base corner.
using ArrowPolygon = std::array<ArrowPoint, 7>;

/// Whole degrees in radians (0.017453292519943295 per degree).
double degrees_to_radians(int degrees);

/// Radians in whole degrees, truncated toward zero. A value that came from
/// whole degrees gives them back exactly (a bare truncation of the product
/// gives 14 for 15 degrees).
int angle_to_degrees(double radians);

/// The point (x, y).
void make_point(ArrowPoint& out, int x, int y);

/// The direction from (x1, y1) to (x2, y2) in radians of a whole number of
/// degrees 0..359: 0 east, 90 south, 180 west, 270 north; 0 when both
/// points are the same. An oblique line takes the arc cosine of the ratio
/// of two truncated distances, so its degrees are those the arrows have
/// always been drawn with.
double line_angle(int x1, int y1, int x2, int y2);

/// The arrow from (x1, y1) to its tip (x2, y2): a shaft `shaft_width` wide
/// and a head `head_length` long and `head_width` wide (pixels), every
/// corner truncated toward zero.
ArrowPolygon build_arrow_polygon(int x1, int y1, int x2, int y2, int shaft_width, int head_length, int head_width);

}  // namespace ardensk
