#include "rules/nations/port_losses.h"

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

// Least form: no fleet leaves a port yet.
void evacuate_fleets_from_lost_ports() {}

}  // namespace ardensk
