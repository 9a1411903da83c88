#include "ai/ai_prep_area.h"

namespace ardensk {

// Least forms until they are built.
int ai_find_prep_area(int /*nation*/, int /*area*/, int /*factors*/) { return -1; }

int ai_clear_orders_for_target(int /*nation*/, int /*target_nation*/, int /*target_area*/) { return 0; }

void ai_reinforce_battles(int /*nation*/) {}

}  // namespace ardensk
