// The computer's land move phase for one nation: the log header, the
// units made free, the force counts and ratios, the garrison passes and
// then the goals in their fixed order, each group's orders carried out.
#pragma once

namespace ardensk {

/// Plays the nation's land move phase. A nation with no corps on the map
/// logs its header and counts and "No Corps On Map, Aborting" and does
/// nothing more; otherwise every step runs, the closing steps included.
void ai_land_move_planner(int nation);

}  // namespace ardensk
