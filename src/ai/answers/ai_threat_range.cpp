#include "ai/answers/ai_threat_range.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/geography.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kThreatReach = 375;

}  // namespace

int ai_friendly_factors_in_range(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    int sum = 0;
    for (int other : ainfo.used_indices())
        if (other != area && area_distance(area, other) < kThreatReach)
            sum += sum_enemy_land_factors_in_area(nation, other);
    return sum;
}

}  // namespace ardensk
