#include "ai/ai_fleet_gathering.h"

namespace ardensk {

// Least forms until the gathering is built: no fleet moves.
int ai_gather_fleets(int /*nation*/, int /*sea_area*/, int /*wanted*/, int /*attack*/, int /*mode*/, int /*transport*/)
{
    return 0;
}

int ai_gather_fleets_for_mission(int /*nation*/, int /*sea_area*/, int /*wanted*/, int /*attack*/, int /*mode*/,
                                 int /*transport*/)
{
    return 0;
}

}  // namespace ardensk
