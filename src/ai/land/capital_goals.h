// The land planner's goals for the nation's own capital: retake it (and
// Russia's second capital), then defend them against a danger within reach.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 1 and 1B (retake the capital, Russia's second capital), then the
/// capital's danger and goal 2 (defend it), then goal 2B (Russia's second
/// capital, while Russia holds it); the orders are carried out after each.
void ai_capital_goals(AiLandPlan& plan);

}  // namespace ardensk
