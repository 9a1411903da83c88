#include "rules/nations/port_losses.h"

#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/phases/phase_text.h"

namespace ardensk {

void destroy_ships_building(int area)
{
    if (!ainfo.valid_index(area) || port_ship_build_state(area) <= 0) return;
    for (const int type : {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS})
        (void)area_pool_set(area, -1, type, 0);
    add_headline(bounded_text("All Ships Being Built In %s Destroyed!", ainfo[area].name));
}

// Least form: nothing is destroyed yet.
void destroy_ships_in_nation_ports(int) {}

void clear_pool_infantry_and_cavalry(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    for (int e = 0; e < kNationPoolEntries; ++e)
        if (n.pool_type[e] == FACTOR_INFANTRY || n.pool_type[e] == FACTOR_CAVALRY) n.pool_qty[e] = 0;
}

// Least form: no fleet must leave a port yet.
int find_port_to_evacuate_in_area(int, int) { return -1; }

int count_corps_on_land(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int area : ainfo.used_indices())
        if (ainfo[area].is_sea == 0 && ainfo[area].nation >= 0) count += count_nation_units_all_boxes(nation, area, 0);
    return count;
}

int count_fleets_in_ports_and_seas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int area : ainfo.used_indices())
        if (ainfo[area].is_sea != 0 || ainfo[area].port != 0) count += count_nation_fleets_in_area(nation, area);
    return count;
}

// Least form: no fleet leaves a port yet.
void evacuate_fleets_from_lost_ports() {}

}  // namespace ardensk
