// The naval steps of the reinforcement phase: fleets in port take up the
// ships built there, and a fleet waiting off the map is put to sea only in
// a port where five ships of its kind are ready for it.
#include "ai/economy/pool_placement.h"
#include "ai/economy/reinforcement_steps.h"
#include "model/areas/area_record.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/naval_searches.h"
#include "rules/supply/unit_in_supply.h"

namespace ardensk {

namespace {

// The fewest ships of a kind a port must have ready before a new fleet is
// fitted out there.
constexpr int kShipsToFitOut = 5;

int maximum(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_maximum];
}

int current(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

bool is_nations_port(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE) return false;
    return a.nation == nation || (is_major_power(a.nation) && a.controller == nation);
}

bool ships_ready_for(int area, const COUNTER& fleet)
{
    const int turn = game_state.turn;
    const int warships = maximum(fleet, FACTOR_HEAVY_SHIPS) > 0 ? FACTOR_HEAVY_SHIPS : FACTOR_LIGHT_SHIPS;
    if (area_pool_count(area, turn, warships) < kShipsToFitOut) return false;
    return maximum(fleet, FACTOR_TRANSPORTS) <= 0 || area_pool_count(area, turn, FACTOR_TRANSPORTS) >= kShipsToFitOut;
}

bool placed(const COUNTER& u)
{
    return ainfo.valid_index(u.area);
}

// A minor's fleet that comes back with ships goes to the best port it has.
bool place_returning_fleet(int nation, int fleet)
{
    const NATION& n = nation_info[nation];
    const COUNTER& u = unit_info[fleet];
    const bool ships = n.saved_forces[FACTOR_HEAVY_SHIPS] > 0 || n.saved_forces[FACTOR_LIGHT_SHIPS] > 0 ||
                       current(u, FACTOR_HEAVY_SHIPS) > 0 || current(u, FACTOR_LIGHT_SHIPS) > 0;
    if (!ships || placed(u)) return true;
    int port = best_port_for_nation(nation);
    if (port <= 0) port = random_held_port(nation);
    if (port <= 0) return true;
    set_unit_place(fleet, LOCATION_UNPLACED, -1);
    if (!ai_place_unit(nation, fleet, port, AREALOC_PORT)) return false;
    // Filled at once, so that a fleet whose ships wait in the pool is not
    // taken off again as empty.
    ai_fill_from_pool(nation, fleet, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS);
    return true;
}

}  // namespace

void ai_refit_fleets_in_port(int nation)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !placed(u) || unit_kind(unit) != UNIT_KIND_FLEET) continue;
        if (ainfo[u.area].port == PORT_NONE || unit_in_supply(unit) < 0) continue;
        if (fleet_can_refit_in_port(u.area, unit) == 1)
            ai_fill_from_pool(nation, unit, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS);
    }
}

bool ai_place_pool_fleet(int nation, int fleet)
{
    for (int area : ainfo.used_indices()) {
        if (!is_nations_port(nation, area) || fleet_can_refit_in_port(area, fleet) == 0) continue;
        if (!ships_ready_for(area, unit_info[fleet])) continue;
        // A fleet still short of ships moves on to the next port that has
        // them ready.
        set_unit_place(fleet, LOCATION_UNPLACED, -1);
        if (!ai_place_unit(nation, fleet, area, AREALOC_PORT)) return false;
        ai_fill_from_pool(nation, fleet, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS);
        ai_charge_placement_fee(nation);
    }
    if (is_major_power(nation)) return true;
    return place_returning_fleet(nation, fleet);
}

}  // namespace ardensk
