#include "ai/ai_capital_goals.h"

#include "ai/ai_land_plan.h"

namespace ardensk {

// Least form: no capital goal orders anything yet.
void ai_capital_goals(AiLandPlan& /*plan*/) {}

}  // namespace ardensk
