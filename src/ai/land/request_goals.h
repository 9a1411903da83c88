// The land planner's answers to its allies' requests, its naval target and
// fleet-base staging, and the invasion points of goal 13.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goal 12 (allied requests), the naval target step, the fleet-base step
/// for controlled nations, the status line "%s Playing Land Moves...
/// Redeployments" and goal 13 (invasion points), with the orders executed
/// after each. Until they are built only the status line is shown.
void ai_request_goals(AiLandPlan& plan);

}  // namespace ardensk
