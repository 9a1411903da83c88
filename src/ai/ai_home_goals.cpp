#include "ai/ai_home_goals.h"

#include "ai/ai_land_plan.h"

namespace ardensk {

// Least forms: nothing is guarded yet.
void ai_allied_capital_goals(AiLandPlan& /*plan*/) {}

void ai_home_province_goals(AiLandPlan& /*plan*/) {}

}  // namespace ardensk
