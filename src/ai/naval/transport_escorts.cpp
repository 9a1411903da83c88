// Escorts close up on the computer's loaded transports, and empty
// transports leave the open sea, so that no carrier is left alone where an
// enemy squadron can take it.
#include "ai/naval/transport_escorts.h"

#include "model/areas/area_finders.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carried_depots.h"
#include "model/queries/carrier_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/port_searches.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

bool is_sea_area(int area)
{
    return ainfo.used(area) && ainfo[area].is_sea != 0;
}

// The fleets stand in the port box of the area (the first fleet box at
// sea). A refused place leaves a fleet where it stood.
void join_transport(int fleet, int area)
{
    if (move_unit(fleet, area, AREALOC_PORT) == 0) return;
    debug_log(bounded_text("Moving %s To Transport At %s", unit_info[fleet].name, ainfo[area].name));
}

// Every fleet of the nation in another sea bordering the area across a
// plain border; with `calm_seas_only`, not from a sea where a battle is due.
void gather_fleets_at(int nation, int area, bool calm_seas_only)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || unit_kind(unit) != UNIT_KIND_FLEET) continue;
        const int from = u.area;
        if (from == area || !is_sea_area(from) || border_type(area, from) != BORDER_PLAIN) continue;
        if (calm_seas_only && ainfo[from].battle_pending != 0) continue;
        path_clear();
        join_transport(unit, area);
    }
}

// An empty transport sails for the nearest friendly port; without one it
// keeps its place rather than leave the map.
void send_home(int nation, int transport, int area)
{
    const int port = AREA_FIND_CLOSEST_FRIENDLY_PORT(nation, area);
    const char* name = unit_info[transport].name;
    if (!ainfo.used(port) || move_unit(transport, port, AREALOC_PORT) == 0) {
        debug_log(bounded_text("Lone Transport %s Finds No Port From %s", name, ainfo[area].name));
        return;
    }
    debug_log(bounded_text("Moving Lone Transport %s To %s", name, ainfo[port].name));
}

}  // namespace

void ai_gather_escorts_after_naval_moves(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int area : ainfo.used_indices()) {
        const int transport = find_nation_transport_in_area(nation, area);
        if (transport < 0 || !is_sea_area(area)) continue;
        if (carries_units(transport) == 1 || get_carried_depot(transport) != -1)
            gather_fleets_at(nation, area, true);
        else
            send_home(nation, transport, area);
    }
}

void ai_gather_escorts_after_naval_combat(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int area : ainfo.used_indices())
        if (find_nation_transport_in_area(nation, area) >= 0) gather_fleets_at(nation, area, false);
}

}  // namespace ardensk
