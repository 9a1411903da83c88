#include "ai/ai_land_closing_steps.h"

#include "ai/ai_land_plan.h"

namespace ardensk {

// Least form: nothing closes yet.
void ai_land_closing_steps(AiLandPlan& /*plan*/) {}

}  // namespace ardensk
