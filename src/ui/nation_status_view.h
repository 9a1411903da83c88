// The nation status overview without its window (Tnationsview): one grid of
// how every major power in play stands toward every nation in play, with the
// minors' income and manpower, the minors sorted by name. It only reads the
// game.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// The grid as the window shows it: row 0 and column 0 are the headers.
struct NationStatusOverview {
    std::string title = "Nation Status Overview";  ///< Label1
    int majors = 0;           ///< M: the major powers in play, one column and one row each
    int minors = 0;           ///< m: the minors and creatable states in play, one row each
    int first_minor_row = 0;  ///< the row of the first minor (M + 1)
    /// cells[row][column]: M + m + 1 rows of M + 1 columns; cell (0, 0) empty.
    std::vector<std::vector<std::string>> cells;
};

/// True for a nation in play: a used record whose name does not begin with
/// "*" and that owns at least one area. False outside 0..99.
bool nation_in_play(int nation);

/// The text of a relation code in a major's column: never empty, so that
/// every row keeps its place when the minors are sorted (a code without a
/// word of its own reads as neutral).
std::string relation_cell_text(int code);

/// The overview of the game now, the minors' rows in case-insensitive order
/// of their texts (their names first) below the majors in nation order.
NationStatusOverview nation_status_overview();

}  // namespace ardensk
