// The victory point status without its window (Tgps): each of the first
// seven major powers' victory points against those it needs, as numbers and
// as the heights of a bar chart, and how far the game has run. It only
// reads the game.
#pragma once

#include <array>
#include <string>

namespace ardensk {

/// The nations that own a column of the chart: 0..6.
inline constexpr int kVictoryPointColumns = 7;

/// One nation's column.
struct VictoryPointColumn {
    bool major = false;        ///< a major power: its bars and their labels are drawn
    int left = 0;              ///< x of the column: 8 + 80 x the nation
    std::string name;          ///< the name label (empty for an unused record)
    std::string vp;            ///< the victory points label: "%d"
    int vp_height = 0;         ///< the green bar's height above the base line, in pixels
    std::string share;         ///< over the green bar: "%2.0f%" of the share of the points needed
    int needed_height = 0;     ///< the red bar's height, in pixels
    std::string needed;        ///< over the red bar: "%d" of the points needed
};

/// The report.
struct VictoryPointStatus {
    std::string title = "Victory Point Status";  ///< Label22
    std::string progress;  ///< Label31: months since the start x 100 / 132, without an upper bound
    int scale = 1;         ///< victory points per pixel of bar, at least 1
    std::array<VictoryPointColumn, kVictoryPointColumns> columns{};
};

/// Where every bar stands, pixels from the window's top.
inline constexpr int kVictoryPointBaseLine = 192;

/// The scale of the chart for the largest need among the majors: need / 150,
/// one more when the rest is above 4, and at least 1 (the tallest red bar
/// about 150 pixels).
int victory_point_scale(int largest_need);

/// The report of the game now.
VictoryPointStatus victory_point_status();

}  // namespace ardensk
