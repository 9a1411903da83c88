// Whether a computer-played major sues a major enemy for peace: civil
// disorder, a lost or besieged capital, the strength left, the political
// zone, the allies and the season weigh against a percentile roll per enemy.
#pragma once

namespace ardensk {

/// Rewrites the nation's peace requests toward every nation: 0 toward a
/// nation that is no major at war with it; toward a major enemy the
/// outcome of its weighing (1 conditional, 3 unconditional surrender, 0
/// none; an informal peace where neither side stands in the other's
/// territory). A nation without manpower from the provinces whose capital
/// it holds falls into civil disorder (status 6) and sues every major
/// enemy unconditionally. Every step goes to the developer log.
void ai_surrender_check(int nation);

}  // namespace ardensk
