#include "rules/phases/land_combat_end.h"

#include <array>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/port_evacuation.h"
#include "rules/nations/depot_losses.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/port_losses.h"

namespace ardensk {

namespace {

// The nation holds the port's city uncontested while an enemy fleet still
// lies in its port. An enemy of any nation counts, France's fleets too.
bool port_to_clear(int nation, int area)
{
    if (ainfo[area].port == PORT_NONE) return false;
    return find_enemy_fleet_in_port(nation, area) >= 0 && sum_own_city_land_factors(nation, area) > 0 &&
           sum_enemy_city_factors(nation, area) == 0;
}

}  // namespace

int evacuate_ports_taken_by(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int evacuations = 0;
    for (int area : ainfo.used_indices()) {
        if (!port_to_clear(nation, area)) continue;
        // Each enemy nation is sent out once, whatever number of fleets it
        // has there and whether they could leave.
        std::array<bool, kNationCount> sent{};
        for (int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            if (u.area != area || u.slot != AREALOC_PORT || !at_war(u.nation, nation)) continue;
            const int enemy = u.nation;
            if (sent[enemy] || find_port_to_evacuate_in_area(enemy, area) == -1) continue;
            sent[enemy] = true;
            add_headline(bounded_text("%s Evacuating Port Of %s", nation_name_of(enemy), ainfo[area].name));
            (void)evacuate_fleets_from_port(enemy, area);
            ++evacuations;
        }
    }
    return evacuations;
}

int remove_depots_facing_enemies()
{
    int removed = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (unit_kind(unit) != UNIT_KIND_DEPOT || !ainfo.used(u.area) || !area_scan::in_field_box(u)) continue;
        if (count_enemy_corps_in_area(u.nation, u.area) <= 0 && sum_enemy_land_factors_in_area(u.nation, u.area) <= 0)
            continue;
        remove_depot_from_enemy_area(unit);
        ++removed;
    }
    return removed;
}

}  // namespace ardensk
