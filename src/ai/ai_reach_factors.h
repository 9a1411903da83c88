// How many land factors the computer player can bring against a nation it
// may declare war on. This is the least form until the computer player's
// reach counts are built: no forces are ever counted in range.
#pragma once

namespace ardensk {

/// The factors (cavalry included) the nation can bring against the target
/// nation; above 0 means forces are in range; -1 for the target nations 63,
/// 76 and 77. `commit` and `needed` steer the full count. Least form: 0
/// (-1 for the three excluded targets).
int ai_count_reach_factors_dow(int nation, int target, int commit, int needed);

}  // namespace ardensk
