#include "ai/ai_planned_retreats.h"

namespace ardensk {

// Least form: no retreat is planned yet.
int ai_plan_retreats(int /*nation*/, int /*strategic_ratio*/, int /*operational_ratio*/, int /*enemy_ratio*/)
{
    return 0;
}

}  // namespace ardensk
