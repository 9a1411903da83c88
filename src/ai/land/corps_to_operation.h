// The computer's choice of the corps for an operation against an area: by
// the fixed rules of the scenario, the corps that can reach it this turn.
#pragma once

namespace ardensk {

/// Orders the nation's corps that may and can reach the target area of the
/// target nation until `factors` are ordered (more against a defended
/// target; below 0: as many as the searches' limits let come), writing
/// `goal` on each; returns the land factors ordered, 0 when none was found.
int ai_assign_corps_to_operation(int nation, int target_nation, int target_area, int factors, int goal);

}  // namespace ardensk
