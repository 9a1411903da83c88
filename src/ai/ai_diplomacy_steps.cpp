#include "ai/ai_diplomacy_steps.h"

namespace ardensk {

// Least forms: the nation takes none of these steps yet.


void ai_answer_requests(int /*nation*/) {}

}  // namespace ardensk
