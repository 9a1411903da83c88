// The computer player's redeployment against a nation: a share of its
// pool of corps is mustered toward the front against that nation.
#pragma once

namespace ardensk {

/// Musters the share of the nation's corps its rules give against the
/// target nation toward the front; logged. The factors the muster
/// assigned, 0 when nothing.
int ai_redeploy(int nation, int target_nation);

}  // namespace ardensk
