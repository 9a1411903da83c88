#include "ai/ai_invader_goals.h"

#include "ai/ai_land_plan.h"

namespace ardensk {

// Least form: no invader is attacked yet.
void ai_invader_goals(AiLandPlan& /*plan*/) {}

}  // namespace ardensk
