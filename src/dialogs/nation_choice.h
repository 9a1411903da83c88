// The choice of one of the marked nations (nation_marks), which the lending
// of a unit, the calls to allies and the cessions put to a player.
#pragma once

#include <string>

namespace ardensk {

/// Least form of the nation list dialog: asks the nation's player, for each
/// marked nation in number order, "<title>" / "<nation name>?"; the first
/// yes chooses it. The chosen nation; -1 when nothing is marked, every
/// answer is no, or a question is cancelled.
int choose_marked_nation(int asked, const std::string& title);

}  // namespace ardensk
