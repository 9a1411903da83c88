// The land planner's closing steps: battles, lapse prevention, advances,
// special units, redeployments, peace-time garrisons, final retreats,
// depots, forage, starvation and supply payment.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goal 14 and the closing steps of the land move phase, which always run
/// once the nation has corps on the map. Until they are built nothing is
/// done.
void ai_land_closing_steps(AiLandPlan& plan);

}  // namespace ardensk
