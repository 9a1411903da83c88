// The land planner's goals for the nation's own capital: retake it (and
// Russia's second capital), then defend them against a danger within reach.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 1 and 1B (retake the capital, Russia's second capital) and goals
/// 2 and 2B (defend them), each followed by the execution of the orders.
/// Until they are built the nation gives no order for its capitals.
void ai_capital_goals(AiLandPlan& plan);

}  // namespace ardensk
