// The economic summary without its window (Tbankstatement): the lines of a
// nation's statement of money (its sources, its costs, the sub-total and
// the new total) and the manpower it collects. It only reads the game.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// How a line's figure is coloured.
enum SUMMARY_COLOUR : int {
    SUMMARY_WHITE = 0,  ///< a figure of 0, or no figure
    SUMMARY_RED = 1,    ///< a figure below 0
    SUMMARY_LIME = 2,   ///< a figure above 0 (or 0 where the line is never white)
    SUMMARY_PLAIN = 3,  ///< the totals: the label's own colour
};

/// One line of the statement.
struct SummaryLine {
    std::string label;  ///< the label that shows it ("Label2")
    int top = 0;        ///< its place from the top of the window, in pixels
    std::string text;   ///< as shown, tab characters included
    int colour = SUMMARY_WHITE;  ///< SUMMARY_COLOUR
};

/// The statement of a nation.
struct EconomicSummary {
    std::string title;               ///< Label1: "Economic Summary For %s"
    std::vector<SummaryLine> lines;  ///< the source and cost lines, then the three totals, top to bottom
    int sub_total = 0;               ///< what the lines add up to
    int new_total = 0;               ///< the treasury before the last economic phase plus the sub-total
    std::string manpower;            ///< Label13: the manpower collected
};

/// The statement of `nation` (0..99) as the economic phase left it and the
/// game stands now; an empty statement for a nation out of range.
EconomicSummary economic_summary(int nation);

}  // namespace ardensk
