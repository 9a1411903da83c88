/*
 * Adds up land factors area by area, using the map distance between two areas as the only measure
 * of reach.
 */
#include "ai/answers/ai_threat_range.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kThreatReach = 375;
constexpr int kOwnReach = 600;
constexpr int kFrenchOwnReach = 500;

}  // namespace

// Despite the name, this counts enemy factors; an area exactly 375 away is already out of reach.
int ai_friendly_factors_in_range(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    int sum = 0;
    for (int other : ainfo.used_indices())
        if (other != area && area_distance(area, other) < kThreatReach)
            sum += sum_enemy_land_factors_in_area(nation, other);
    return sum;
}

int ai_enemy_factors_in_range(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    int sum = 0;
    for (int other : ainfo.used_indices()) {
        const int d = area_distance(area, other);
        // Distance 600 itself still counts, while for France 500 is already too far.
        if (other == area || d > kOwnReach || (nation == MAJOR_FRANCE && d >= kFrenchOwnReach)) continue;
        const int own = sum_own_field_land_factors(nation, other);
        if (own > 0) sum += own;
    }
    return sum;
}

int ai_enemy_land_threat(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    // The range sum leaves out the area itself, so adding its enemies here counts nothing twice.
    return sum_enemy_land_factors_in_area(nation, area) + ai_friendly_factors_in_range(nation, area);
}

}  // namespace ardensk
