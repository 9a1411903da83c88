/*
 * Finds the depots through which a nation draws supply from the sea, either to tell whether that
 * supply hangs on one port or to take them off the map. Both functions look for depots aboard
 * fleets and for port depots one link from a source. The check also counts fleets of nations under
 * the asking nation's control, while the removal touches only its own.
 */
#include "rules/supply/depot_sea_access.h"

#include "model/areas/area_depots.h"
#include "model/queries/carried_depots.h"
#include "rules/movement/unit_moves.h"
#include "rules/supply/depot_chain.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

bool fleet_carries_depot(int unit, int nation)
{
    return unit_is_kind(unit, UNIT_KIND_FLEET) && controlled_by(unit_info[unit].nation, nation) &&
           get_carried_depot(unit) != -1;
}

// A placed depot of the nation's own in a port area, one link from a source.
bool port_depot_next_to_source(int unit, int nation)
{
    const COUNTER& u = unit_info[unit];
    // Exactly 1: a depot that is itself a source (0) or lies deeper in the chain (2 or more) does
    // not count.
    return is_depot(unit) && u.nation == nation && placed(u) && ainfo[u.area].port != PORT_NONE &&
           get_depot_supply_position(unit) == 1;
}

}  // namespace

int check_depot_sea_access(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    bool hangs = false;
    // One such depot anywhere is enough; the area asked about matters only in the port scan that
    // follows.
    for (int unit : unit_info.used_indices())
        if (fleet_carries_depot(unit, nation) || port_depot_next_to_source(unit, nation)) hangs = true;
    if (!hangs) return -1;
    // Another open port with a depot keeps the supply going.
    for (int port : ainfo.used_indices())
        if (port != area && is_open_depot_port(nation, port)) return -1;
    return area;
}

int unload_or_remove_depots(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int removed = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (unit_is_kind(unit, UNIT_KIND_FLEET) && u.nation == nation && get_carried_depot(unit) != -1) {
            // Only a successful unloading or move is counted, so the result can be lower than the
            // number of depots tried.
            if (unload_depot_from_fleet(unit) != -1) ++removed;
        } else if (port_depot_next_to_source(unit, nation)) {
            if (move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL) == 1) ++removed;
        }
    }
    return removed;
}

}  // namespace ardensk
