// The land planner's guard of its allies' and minors' capitals, the threat
// test with the first retreat, France's late withdrawal and the home provinces.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// Goals 2C and 2D (allied and controlled minors' capitals), the orders
/// carried out after each.
void ai_allied_capital_goals(AiLandPlan& plan);

/// The steps after the ineffective corps retreat: the threat test and the
/// first retreat step, France's withdrawal from 1813 and goal 3 (home
/// provinces), the orders carried out at the end.
void ai_home_province_goals(AiLandPlan& plan);

}  // namespace ardensk
