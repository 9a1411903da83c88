// The move arrows' geometry: the direction table of lines, the whole-degree
// round trip, and arrows straight along the four directions.
#include <gtest/gtest.h>

#include <ostream>

#include "model/util/arrow_geometry.h"

namespace ardensk {
namespace {

struct AngleCase {
    const char* name;
    int x1, y1, x2, y2;
    int degrees;
};

std::ostream& operator<<(std::ostream& out, const AngleCase& c) { return out << c.name; }

class LineAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(LineAngle, GivesTheDirectionInWholeDegreesClockwiseFromEast)
{
    const AngleCase& c = GetParam();
    EXPECT_EQ(angle_to_degrees(line_angle(c.x1, c.y1, c.x2, c.y2)), c.degrees);
}

// The oblique cases take the arc cosine of the truncated distances as a
// real, truncated: (0,0)-(30,40) has c = 40, l = 50, acos(0.8) = 36.87 ->
// 36 and 90 - 36 = 54; the diagonal (0,0)-(100,100) has l = 141, so 46.
INSTANTIATE_TEST_SUITE_P(
    Directions, LineAngle,
    ::testing::Values(AngleCase{"East", 10, 10, 50, 10, 0}, AngleCase{"South", 10, 10, 10, 50, 90},
                      AngleCase{"West", 50, 10, 10, 10, 180}, AngleCase{"North", 10, 50, 10, 10, 270},
                      AngleCase{"SamePoint", 7, 7, 7, 7, 0}, AngleCase{"SouthEast", 0, 0, 30, 40, 54},
                      AngleCase{"SouthWest", 0, 0, -30, 40, 126}, AngleCase{"NorthWest", 0, 0, -30, -40, 233},
                      AngleCase{"NorthEast", 0, 0, 30, -40, 307}, AngleCase{"Diagonal", 0, 0, 100, 100, 46},
                      AngleCase{"AlmostEastUpward", 0, 0, 1000, -1, 0}),
    [](const ::testing::TestParamInfo<AngleCase>& row) { return std::string(row.param.name); });

TEST(AngleToDegrees, GivesEveryWholeDegreeBackFromItsRadians)
{
    for (int d = 0; d < 360; ++d) EXPECT_EQ(angle_to_degrees(degrees_to_radians(d)), d) << d;
}

TEST(AngleToDegrees, TruncatesTowardZero)
{
    EXPECT_EQ(angle_to_degrees(0.9999 * degrees_to_radians(1) + degrees_to_radians(10)), 10);
    EXPECT_EQ(angle_to_degrees(-degrees_to_radians(10) - 0.5 * degrees_to_radians(1)), -10);
}

struct ArrowCase {
    const char* name;
    int x1, y1, x2, y2;
    ArrowPolygon corners;
};

std::ostream& operator<<(std::ostream& out, const ArrowCase& c) { return out << c.name; }

class ArrowPolygonOf : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowPolygonOf, PutsTheShaftAndTheHeadCornersEitherSideOfTheLine)
{
    const ArrowCase& c = GetParam();
    const ArrowPolygon got = build_arrow_polygon(c.x1, c.y1, c.x2, c.y2, 10, 20, 20);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, c.corners[i].x) << "corner " << i;
        EXPECT_EQ(got[i].y, c.corners[i].y) << "corner " << i;
    }
}

// Shaft 10 wide (5 each side), head 20 long and 20 wide (10 each side);
// the sines and cosines of the sides are not exact zeros, so a corner on
// the line may fall a pixel short, as truncation toward zero has it.
INSTANTIATE_TEST_SUITE_P(
    FourDirections, ArrowPolygonOf,
    ::testing::Values(
        ArrowCase{"East", 100, 100, 200, 100, {{{100, 95}, {100, 105}, {180, 105}, {180, 110}, {200, 100}, {180, 90}, {180, 95}}}},
        ArrowCase{"South", 100, 100, 100, 200, {{{105, 100}, {95, 100}, {95, 180}, {90, 180}, {100, 200}, {110, 180}, {105, 180}}}},
        ArrowCase{"West", 200, 100, 100, 100, {{{200, 105}, {200, 95}, {120, 95}, {120, 90}, {100, 100}, {120, 110}, {120, 105}}}},
        ArrowCase{"North", 100, 200, 100, 100, {{{95, 200}, {105, 200}, {105, 120}, {110, 120}, {100, 100}, {90, 120}, {95, 120}}}}),
    [](const ::testing::TestParamInfo<ArrowCase>& row) { return std::string(row.param.name); });

TEST(ArrowPolygon, AnArrowStraightNorthHasItsHeadCornersEastAndWestOfTheBase)
{
    const ArrowPolygon arrow = build_arrow_polygon(300, 400, 300, 100, 10, 20, 20);
    EXPECT_EQ(angle_to_degrees(line_angle(300, 400, 300, 100)), 270);
    EXPECT_EQ(arrow[3].y, arrow[5].y);
    EXPECT_GT(arrow[3].x, 300);
    EXPECT_LT(arrow[5].x, 300);
    EXPECT_EQ(arrow[4].x, 300);
    EXPECT_EQ(arrow[4].y, 100);
}

}  // namespace
}  // namespace ardensk
