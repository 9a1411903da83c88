/*
 * Names the areas where a nation may raise its insurrection. The old choice is cleared first, then
 * areas under threat are taken in table order, and random draws fill what is left. The two threat
 * tests only read the map; the choosing routine is the one that changes the nation's list.
 */
#include "ai/diplomacy/insurrection_areas.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/store/store.h"
#include "model/units/unplaced_units.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/special_units.h"

namespace ardensk {

namespace {

constexpr int kInsurrectionRule = 6;
constexpr int kRandomPicks = 3;

bool own_area(int nation, int area)
{
    return ainfo.valid_index(area) && ainfo[area].nation == nation && ainfo[area].controller == nation;
}

bool capital_of_its_province(int area)
{
    const int province = ainfo[area].province;
    return province_info.valid_index(province) && province_info[province].capital_area == area;
}

}  // namespace

int ai_area_borders_enemy(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    for (int neighbour : ainfo[area].neighbours) {
        // Neighbour entries that are no valid area, and areas without an owner, are passed over
        // before the war tests use the owner as a nation.
        if (!ainfo.valid_index(neighbour) || ainfo[neighbour].nation == -1) continue;
        if (at_war(nation, ainfo[neighbour].nation) || at_war(nation, ainfo[neighbour].controller)) return area;
    }
    return -1;
}

int ai_count_threatened_neighbours(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return 0;
    int count = 0;
    for (int other : ainfo.used_indices())
        if (ainfo[other].nation == ainfo[area].nation && border_type(area, other) != -1 &&
            count_enemy_corps_in_area(nation, other) > 0)
            ++count;
    return count;
}

void ai_choose_insurrection_areas(int nation)
{
    if (!nation_info.valid_index(nation) || !nation_special_rule(nation, kInsurrectionRule)) return;
    clear_insurrection_areas(nation);
    // This comes after the clearing, so a nation with a unit ready ends the call with no areas
    // named.
    if (find_ready_insurrection_unit(nation) != -1) return;
    int chosen = 0;
    for (int a : ainfo.used_indices()) {
        if (chosen == kInsurrectionAreaCount) break;
        if (!own_area(nation, a) || area_has_enemy_of(nation, a) == 1) continue;
        if (ai_count_threatened_neighbours(nation, a) == 0 && ai_area_borders_enemy(nation, a) == -1) continue;
        toggle_insurrection_area(nation, a);
        ++chosen;
    }
    // A draw that fails the tests is not repeated, so fewer than three areas may be named. Areas
    // already chosen must be screened out because the call below toggles.
    for (int pick = 0; pick < kRandomPicks && chosen < kInsurrectionAreaCount; ++pick) {
        const int a = random_area_of_nation(nation);
        if (!own_area(nation, a) || !capital_of_its_province(a) || find_insurrection_area(nation, a) != -1) continue;
        toggle_insurrection_area(nation, a);
        ++chosen;
    }
}

}  // namespace ardensk
