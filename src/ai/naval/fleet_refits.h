// The naval planner's redeployment of worn fleets to ports where their
// missing ships wait in the pool: a first pass early in the sequence of a
// navy at least as strong, and a second at its end when the first moved none.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// Walks the nation's own worn fleets on the map in unit order and moves
/// the first that has a route within its allowance into each port where it
/// can refit ("<REDEPLOY FLEET FOR REINFORCEMENT> %s Moved To %s"), its
/// movement then spent; the pass ends after that fleet. A fleet in a
/// blockaded port beside more than 5 enemy land factors stays. The first
/// pass keeps Great Britain's home fleets of 1805 beside its corps and
/// marks the plan's refit as done; the second pass runs only when no refit
/// was done and takes only fleets with their full movement points.
void ai_redeploy_fleets_for_refit(AiNavalPlan& plan, bool second_pass);

}  // namespace ardensk
