// The computer's leaders in its reinforcement phase: the best leader
// waiting off the map goes to its strongest army or to a threatened corps,
// an admiral to its biggest battle fleet, and leaders of corps that face
// hopeless odds or have melted away go back to the pool.
#pragma once

namespace ardensk {

/// Places the nation's best unplaced leaders on corps of its strongest
/// area (each corps at odds of 3 or less and at a fifth of its strength),
/// else one on a threatened corps, else an admiral on its biggest free
/// fleet of more than 10 heavy ships; when none of these takes a leader,
/// leaders of corps outside the capital are sent back to the pool when the
/// corps is on loan from another nation, faces odds of 3 or more
/// (counting hunger and Great Britain's caution) or is below a fifth of
/// its strength. Each step is logged. Nothing without an unplaced leader.
void ai_place_leaders(int nation);

}  // namespace ardensk
