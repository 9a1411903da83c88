// The land planner's goals against invaders, for its ports and its fixed
// moves: goals 4 to 4G.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 4 and 4B (invaders), 4C (own ports) and 4D to 4G (fixed moves),
/// with the orders executed after each group. Until they are built no
/// invader is attacked.
void ai_invader_goals(AiLandPlan& plan);

}  // namespace ardensk
