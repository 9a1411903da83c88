/*
 * Walks the areas in use and starts a battle in each city where warring nations meet, counting the
 * calls for the caller.
 */
#include "rules/nations/garrison_battles.h"

#include "combat/garrison_battle.h"
#include "model/store/store.h"
#include "rules/areas/city_control.h"

namespace ardensk {

int fight_garrison_battles()
{
    int fought = 0;
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].city_size <= 0 || find_warring_nation_in_area(area) == -1) continue;
        garrison_battle(area);
        ++fought;
    }
    return fought;
}

}  // namespace ardensk
