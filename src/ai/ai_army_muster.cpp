#include "ai/ai_army_muster.h"

namespace ardensk {

// Least forms until the muster is built: no corps is offered or ordered.
int ai_nearest_corps(int /*nation*/, int /*target_nation*/, int /*target_area*/, AiOfferedList& /*offered*/)
{
    return -1;
}

int ai_assign_army(int /*nation*/, int /*target_nation*/, int /*target_area*/, int /*factors*/, int /*goal*/)
{
    return 0;
}

}  // namespace ardensk
