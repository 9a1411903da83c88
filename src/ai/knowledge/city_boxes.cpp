// City boxes 1 and 3 face field boxes 0 and 2 of the same side; a unit
// leaves the city only while no siege (enemy and own units inside) holds it.
#include "ai/knowledge/city_boxes.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"

namespace ardensk {

namespace {

bool city_held_against_enemy(int nation, int area)
{
    return sum_enemy_city_factors(nation, area) > 0 && sum_own_city_land_factors(nation, area) > 0;
}

// Every box other than AREALOC_CITY_FIRST leads to field box 2, so the caller must pass only units
// standing in a city box.
void step_into_field(int unit)
{
    COUNTER& u = unit_info[unit];
    const int area = u.area;
    const int field = u.slot == AREALOC_CITY_FIRST ? 0 : 2;
    // Lives to the end of the function, so it spans both the removal and the new placement.
    ForcedPlacementScope forced;
    remove_from_area(area, u.slot, unit);
    add_to_area(unit, area, field);
}

}  // namespace

void ai_leave_city_boxes(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return;
    // Stays -1 when no area is given, which limits a pass over the whole map to the nation's own
    // units.
    int partner = -1;
    if (ainfo.valid_index(area)) partner = controlling_power(ainfo[area].nation);
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation && (partner < 0 || u.nation != partner)) continue;
        if (!ainfo.valid_index(u.area) || (area >= 0 && u.area != area)) continue;
        if (u.slot != AREALOC_CITY_FIRST && u.slot != AREALOC_CITY_OPPOSING) continue;
        if (u.movement <= 0 || u.land_flag != 1) continue;
        // The siege is judged from the side of the nation passed in, even when the unit belongs to
        // the partner.
        if (city_held_against_enemy(nation, u.area)) continue;
        step_into_field(i);
    }
}

// Tests against the area's home nation, not its present controller. The first unit that passes
// decides, so with several friendly occupiers the unit order picks the answer.
int ai_friendly_occupier(int nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int home = ainfo[area].nation;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.area != area || u.nation == nation) continue;
        if (!at_war(u.nation, home) || at_war_either_way(u.nation, nation)) continue;
        if (controlling_power(u.nation) == nation) continue;
        return u.nation;
    }
    return -1;
}

}  // namespace ardensk
