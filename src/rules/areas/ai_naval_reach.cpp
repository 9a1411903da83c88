#include "rules/areas/ai_naval_reach.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/path_buffer.h"
#include "model/store/store.h"
#include "rules/areas/path_search.h"

namespace ardensk {

namespace {

bool within_reach(int length)
{
    return length >= 1 && length <= kNavalReachSteps;
}

// A route search seeded with `seed`: its result (a length, -1 or -2).
int search(int seed, int from, int to, int type, int nation)
{
    path_clear();
    path_append(seed);
    int length = 0;
    return find_path(from, to, type, nation, -1, length);
}

// The strength in the area and in every other area joined to it by a naval
// route of 1 to 7 steps. The own fleets' routes are sought toward the area
// (by a route to a port, else by a naval move outward); the enemy's outward
// (a naval move only where the route to a port comes back empty).
int naval_strength_in_reach(int nation, int area, int (*strength_at)(int, int), bool own_fleets)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    int sum = strength_at(nation, area);
    for (int other : ainfo.used_indices()) {
        if (other == area) continue;
        const int strength = strength_at(nation, other);
        if (strength <= 0) continue;
        int length = own_fleets ? search(area, other, area, PATH_NAVAL_TO_PORT, nation)
                                : search(area, area, other, PATH_NAVAL_TO_PORT, nation);
        if (own_fleets ? length < 0 : length == 0) length = search(area, area, other, PATH_NAVAL, nation);
        if (within_reach(length)) sum += strength;
    }
    return sum;
}

}  // namespace

int ai_enemy_naval_reach(int nation, int area)
{
    return naval_strength_in_reach(nation, area, nation_naval_strength, true);
}

int ai_friendly_naval_reach(int nation, int area)
{
    return naval_strength_in_reach(nation, area, enemy_naval_strength, false);
}

}  // namespace ardensk
