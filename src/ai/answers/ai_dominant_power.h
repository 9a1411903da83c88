// The computer player's judgement of which majors dominate the continent
// and the seas (NATION.dominance), renewed when an economic phase starts
// for a human major at peace with every major under the option "Alternate
// Dominant Powers".
#pragma once

namespace ardensk {

/// Recomputes NATION.dominance of the major. Least form until the computer
/// player's economic planning is built: the dominance stays as it is.
/// Nothing for a number outside 0..99.
void ai_update_dominant_power(int major);

}  // namespace ardensk
