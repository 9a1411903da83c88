#include "ai/ai_supply_fleets.h"

namespace ardensk {

// Least forms until the supply fleets are built: no fleet moves for them.
void ai_play_supply_fleets(AiNavalPlan& /*plan*/) {}

void ai_answer_naval_requests(AiNavalPlan& /*plan*/) {}

}  // namespace ardensk
