// The political standings without their window (Tpsa): each of the first
// seven major powers' political points as a bar over the four zones, with
// the values the political status table gives for them, and a reference
// strip of the table for every point from 0 to 39. It only reads the game:
// points out of their range are shown within it and left as they are.
#pragma once

#include <array>
#include <string>

namespace ardensk {

/// The political points a bar and the strip cover: 0..39.
inline constexpr int kPoliticalPointColumns = 40;
/// The nations that own a bar: 0..6.
inline constexpr int kPoliticalStandingBars = 7;
/// The strip's rows, as captioned at its left.
inline constexpr const char* kPoliticalStripCaptions[4] = {"PS", "VPs", "PSA", "ELN"};

/// One nation's bar.
struct PoliticalStandingBar {
    bool shown = false;  ///< a used record
    std::string name;    ///< the name label, right-aligned before the bar
    int points = 0;      ///< its political points, kept within 0..39 for the showing
    int width = 0;       ///< points x 11 + 11 pixels: one point is a strip cell and its line
    std::string hint;    ///< "%d" of the points
    std::string text;    ///< "VP:%2d PSA:%d ELN:%d", with " [EST PS:%d]" for the local nation
};

/// The report.
struct PoliticalStandings {
    std::string title = "Political Standings";
    /// strip[row][p]: p, then the "vp", "psa" and "eln" values at p points.
    std::array<std::array<std::string, kPoliticalPointColumns>, 4> strip{};
    std::array<PoliticalStandingBar, kPoliticalStandingBars> bars{};
};

/// The width of the bar of `points` political points (taken within 0..39).
int political_bar_width(int points);

/// The report of the game now. A value the table lacks keeps the one read
/// before it in this report (0 at first), its failure shown as the lookup
/// shows it.
PoliticalStandings political_standings();

}  // namespace ardensk
