// The land planner's guard of its allies' and minors' capitals, the threat
// test with the first retreat, France's late withdrawal and the home provinces.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 2C and 2D (allied and controlled minors' capitals), the threat
/// test and first retreat step, France's withdrawal from 1813 and goal 3
/// (home provinces), with the orders executed after each. Until they are
/// built nothing is guarded.
void ai_allied_capital_goals(AiLandPlan& plan);

/// See ai_allied_capital_goals: the steps after the ineffective corps retreat.
void ai_home_province_goals(AiLandPlan& plan);

}  // namespace ardensk
