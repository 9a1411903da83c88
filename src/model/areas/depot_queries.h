// A nation's depots: those waiting to be placed and the one standing in an
// area.
#pragma once

namespace ardensk {

/// The nation's depots that are unplaced (-1) or in the force pool (-5).
int count_unplaced_depots(int nation);

/// `depot` := the nation's first depot standing in the area other than the
/// excluded unit, -1 when none (the result then -1); 1 when the nation has a
/// garrison there (`garrison` := it), 2 when it has none (`garrison` -1).
int find_depot_at(int nation, int excluded_unit, int area, int& garrison, int& depot);

}  // namespace ardensk
