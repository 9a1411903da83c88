#include "ai/ai_diplomacy_steps.h"

namespace ardensk {

// Least forms: the nation takes none of these steps yet.


void ai_answer_requests(int /*nation*/) {}

void ai_set_fleet_missions(int /*nation*/) {}

}  // namespace ardensk
