// The steps that close every naval move phase of the computer.
#pragma once

#include "ai/ai_naval_plan.h"

namespace ardensk {

/// The fixed station steps, free fleets home, the fleet missions and the
/// map's redraw.
void ai_naval_closing_steps(AiNavalPlan& plan);

}  // namespace ardensk
