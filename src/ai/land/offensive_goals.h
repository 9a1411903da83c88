// The land planner's offensive goals: the capitals of dominated nations,
// enemy forces next to home, the major capitals and goals 7B to 11.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 5 and 6, the weather and money warnings with the status line
/// "%s Playing Land Moves... Offensive Maneuvers", goal 7 (only without
/// either warning), goals 7B to 11, with the orders executed after each
/// goal (goals 10 and 11 share one execution).
void ai_offensive_goals(AiLandPlan& plan);

}  // namespace ardensk
