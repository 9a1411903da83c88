// The land planner's goals against invaders, for its ports and its fixed
// moves (goals 4 to 4G), in the order they run.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 4 and 4B (invaders), 4C (own ports), 4D (controlled minors'
/// ports) and 4E to 4G (Spain's and Turkey's fixed moves), the pending
/// orders carried out after 4 and 4B, after 4C and after 4D to 4G.
void ai_invader_goals(AiLandPlan& plan);

}  // namespace ardensk
