// The computer player's judgement of which majors dominate the continent
// and the seas (NATION.dominance) under the option "Alternate Dominant
// Powers": France and Great Britain lose the status when their spheres
// fall away, the other majors gain it by holding theirs.
#pragma once

namespace ardensk {

/// Recomputes NATION.dominance of the major: 1 by its political zone
/// (France and Great Britain below zone 3, the others in zone 3), else 0;
/// then 2, with a headline, when France or Great Britain has lost six of
/// its listed states and provinces, or another major at peace with the
/// majors and holding all its own provinces holds enough of its listed
/// ones. Nothing for a number that is not a major.
void ai_update_dominant_power(int major);

}  // namespace ardensk
