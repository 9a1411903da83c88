// The computer player's redeployment against a nation: a share of its
// pool of corps is mustered toward the front against that nation, and what
// the muster falls short of is asked again along the road there.
#pragma once

namespace ardensk {

/// The goal written on the corps a redeployment musters.
inline constexpr int kAiGoalRedeploy = 16;

/// Logs "Scanning Redeploy Available Units...", asks the nation's rules
/// where its army should stand against the target nation (0..6) and how
/// many factors go there (ai_redeploy_request), musters them with goal 16
/// and carries the orders out; a muster that falls short asks again for
/// the rest toward the depot on the nation's route to the enemy capital.
/// The factors the musters assigned, 0 when nothing was asked for.
int ai_redeploy(int nation, int target_nation);

}  // namespace ardensk
