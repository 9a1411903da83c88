#include "ai/ai_lapse.h"

namespace ardensk {

// Least forms: no lapse is prevented yet.
int ai_lapse_forced_march(int /*nation*/, int /*target_nation*/, int /*target_area*/, int /*factors*/, int /*goal*/)
{
    return 0;
}

void ai_prevent_lapse(int /*nation*/) {}

}  // namespace ardensk
