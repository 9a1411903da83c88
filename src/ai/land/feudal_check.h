// The computer player's feudal corps (Turkey's), checked with its land moves.
#pragma once

namespace ardensk {

/// For a nation with the feudal special rule: raises each feudal corps off
/// the map in its home province while the province's capital is in danger
/// or a watching neighbour gathers strength within reach, and stands down
/// each one on the map that is no longer needed. Turkey's special counter
/// is set back to 0 afterwards.
void ai_feudal_check(int nation);

}  // namespace ardensk
