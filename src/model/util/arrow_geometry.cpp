/*
 * Finds an arrow's corners by turning its line into a direction in whole degrees and stepping
 * sideways from points on the line. build_arrow_polygon gets the direction from line_angle and
 * lets moved place six corners, while the tip is the end point unchanged. Angles pass between the
 * functions in radians but stand for whole degrees, so converting there and back must give the
 * same degree.
 */
#include "model/util/arrow_geometry.h"

#include <cmath>

namespace ardensk {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Far below a degree, far above the rounding of a degree's round trip.
constexpr double kWholeDegreeSlack = 1e-9;

int truncated_distance(int x1, int y1, int x2, int y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// The arc cosine of c / l in whole degrees, truncated.
int arc_degrees(int c, int l)
{
    if (l <= 0) return 0;
    // A ratio above 1 would make acos return NaN, which has no int value.
    const double ratio = std::fmin(1.0, static_cast<double>(c) / static_cast<double>(l));
    return angle_to_degrees(std::acos(ratio));
}

int whole_degrees(int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dy == 0) return dx < 0 ? 180 : 0;
    if (dx == 0) return dy > 0 ? 90 : 270;
    const int l = truncated_distance(x1, y1, x2, y2);
    if (dy > 0) {
        // The leg along y gives the angle from the vertical: (0, 0) to (3, 4) has 4 / 5, so t is
        // 36 and the result 54.
        const int t = arc_degrees(truncated_distance(x1, y1, x1, y2), l);
        return dx > 0 ? 90 - t : 90 + t;
    }
    const int t = arc_degrees(truncated_distance(x1, y1, x2, y1), l);
    return dx < 0 ? 180 + t : 360 - t;
}

// The point moved by `distance` in the direction of `degrees`, truncated.
ArrowPoint moved(double x, double y, int distance, int degrees)
{
    const double a = degrees_to_radians(degrees);
    ArrowPoint p;
    make_point(p, static_cast<int>(x + distance * std::cos(a)), static_cast<int>(y + distance * std::sin(a)));
    return p;
}

}  // namespace

double degrees_to_radians(int degrees) { return degrees * kRadiansPerDegree; }

int angle_to_degrees(double radians)
{
    const double degrees = radians * kDegreesPerRadian;
    // The slack points away from zero, so a product just short of a whole degree reaches it before
    // the cast cuts the fraction.
    return static_cast<int>(degrees < 0 ? degrees - kWholeDegreeSlack : degrees + kWholeDegreeSlack);
}

void make_point(ArrowPoint& out, int x, int y)
{
    out.x = x;
    out.y = y;
}

double line_angle(int x1, int y1, int x2, int y2)
{
    // A line barely above east can come out as 360: (0, 0) to (100, -1) has t = 0. The remainder
    // turns that into 0.
    return degrees_to_radians(whole_degrees(x1, y1, x2, y2) % 360);
}

ArrowPolygon build_arrow_polygon(int x1, int y1, int x2, int y2, int shaft_width, int head_length, int head_width)
{
    const int d = angle_to_degrees(line_angle(x1, y1, x2, y2));
    const double a = degrees_to_radians(d);
    const int s = shaft_width / 2;
    const int h = head_width / 2;
    // The centre of the head's base stays a double, so its corners are truncated once, in moved.
    const double base_x = x2 - head_length * std::cos(a);
    const double base_y = y2 - head_length * std::sin(a);
    // A quarter turn back, written as + 270 to stay positive; sums beyond 359 do no harm to sine
    // and cosine.
    const int p = d + 270;
    const int q = d + 90;
    ArrowPolygon arrow;
    arrow[0] = moved(x1, y1, s, p);
    arrow[1] = moved(x1, y1, s, q);
    arrow[2] = moved(base_x, base_y, s, q);
    arrow[3] = moved(base_x, base_y, h, q);
    make_point(arrow[4], x2, y2);
    arrow[5] = moved(base_x, base_y, h, p);
    arrow[6] = moved(base_x, base_y, s, p);
    return arrow;
}

}  // namespace ardensk
