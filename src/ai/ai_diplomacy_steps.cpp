#include "ai/ai_diplomacy_steps.h"

namespace ardensk {

// Least forms: the nation takes none of these steps yet.

void ai_set_trade(int /*nation*/, int /*mode*/) {}

void ai_stop_trades(int /*nation*/) {}

void ai_surrender_check(int /*nation*/) {}

void ai_answer_requests(int /*nation*/) {}

void ai_set_fleet_missions(int /*nation*/) {}

}  // namespace ardensk
