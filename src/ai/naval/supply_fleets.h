// The computer's supply fleets, which stay beside or sail to unsupplied
// corps and unload depots for them, and its answers to naval requests.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// Supply fleets stay beside, sail to or unload for unsupplied corps.
void ai_play_supply_fleets(AiNavalPlan& plan);

/// Fleets answer the allies' requests for naval help.
void ai_answer_naval_requests(AiNavalPlan& plan);

}  // namespace ardensk
