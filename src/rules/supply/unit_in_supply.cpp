/*
 * Decides whether a unit is supplied where it stands, without assigning it a depot. unit_in_supply
 * settles fleets, the nation's own or conquered ground and garrisons by direct rules, and only
 * then lets depot_supply search the depots; garrison_in_supply has a narrower search of its own.
 * Both searches keep a SupplyNetworkHold open while they loop, because asking about a depot calls
 * for a network rebuild again. The unit's own supply state is not changed, but the shared network
 * tables may be.
 */
#include "rules/supply/unit_in_supply.h"

#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/session/map_selection.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_queries.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/depot_range.h"
#include "rules/supply/setup_supply_rules.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/supply_terms.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

using namespace supply_terms;

namespace {

bool here_or_beside(int depot_area, int area) { return depot_area == area || border_type(depot_area, area) != BORDER_NONE; }

// Away from a land area with a port, a fleet is supplied only while its nation is marked
// newly_controlled.
int fleet_in_supply(const COUNTER& u)
{
    if (ainfo[u.area].is_sea == 0 && ainfo[u.area].port != PORT_NONE) return 1;
    return nation_info.valid_index(u.nation) && nation_info[u.nation].newly_controlled == 1 ? 1 : -1;
}

bool supplying_side(const COUNTER& d, const COUNTER& u)
{
    const int x = d.nation;
    const int cp = controlling_power(u.nation);
    return x == u.nation || x == cp || relation_of(u.nation, x) == RELATION_ALLIED || relation_of(cp, x) == RELATION_ALLIED;
}

// The depots of the unit's side: a computer-played current nation may draw
// on any of them (where the area itself lets it), a human one only on a
// depot in the unit's area or beside it.
int depot_supply(const COUNTER& u)
{
    const int a = u.area;
    const SupplyNetworkHold hold;
    const bool computer = is_computer_player(game_state.current_nation) == 1;
    if (computer && get_area_supply_status(u.nation, a) == -1) return -1;
    for (int depot : unit_info.used_indices()) {
        const COUNTER& d = unit_info[depot];
        if (!is_depot(depot) || !placed(d) || !supplying_side(d, u)) continue;
        if (!computer) {
            if (!here_or_beside(d.area, a)) continue;
            // Lying beside the area is not enough across a strait: an answer of -1 about the
            // shared sea rules the depot out.
            if (border_type(d.area, a) == BORDER_STRAIT && no_enemy_in_shared_sea(d.area, a, d.nation) == -1) continue;
        }
        if (!is_good_depot(depot)) continue;
        // The first depot in unit order that gives 0 or 1 ends the search; -1 only passes on to
        // the next depot.
        const int r = depot_chain_check(depot, u.nation);
        if (r != -1) return r;
    }
    return -1;
}

}  // namespace

int unit_in_supply(int unit)
{
    if (editor_mode == 1) return 1;
    const COUNTER* found = unit_info.find(unit);
    if (found == nullptr || !placed(*found)) return -1;
    const COUNTER& u = *found;
    const AINFO& a = ainfo[u.area];
    if (unit_is_kind(unit, UNIT_KIND_FLEET)) return fleet_in_supply(u);
    if (area_scan::in_city_box(u) && enemy_faces_box(u.nation, u.area, u.slot, 0) == 1 &&
        controlled_by(u.nation, a.city_controller))
        return -1;
    if (u.nation == a.nation || relation_of(a.nation, u.nation) == RELATION_CONQUERED) return 1;
    // garrison_in_supply answers 0 when out of supply, which has to become -1 for callers of this
    // function.
    if (unit_is_kind(unit, UNIT_KIND_GARRISON)) return garrison_in_supply(unit) == 1 ? 1 : -1;
    if (setup_supplies_unit_area(u.area) == 1) return 1;
    return depot_supply(u);
}

int garrison_in_supply(int unit)
{
    if (editor_mode == 1) return 1;
    if (!unit_is_kind(unit, UNIT_KIND_GARRISON)) return 0;
    const COUNTER& u = unit_info[unit];
    if (!placed(u)) return 0;
    const AINFO& a = ainfo[u.area];
    if (unit_is_besieged(unit) == 1 || a.siege != 0) return 0;
    if (a.nation == u.nation) return 1;
    if (nation_kind_of(u.nation) != NATION_KIND_MAJOR) return same_controller(u.nation, a.nation) != -1 ? 1 : 0;
    const int phase = current_phase_type();
    if (phase == PHASE_SETUP) return 1;
    if (phase == PHASE_BUILDS && a.controller != a.nation) return 0;
    const SupplyNetworkHold hold;
    for (int depot : unit_info.used_indices()) {
        const COUNTER& d = unit_info[depot];
        if (!is_depot(depot) || !placed(d) || !here_or_beside(d.area, u.area)) continue;
        // Allied depots do not count here, unlike in depot_supply: only those of the garrison's
        // own nation or of its free states.
        if (d.nation != u.nation && relation_of(u.nation, d.nation) != RELATION_FREE_STATE) continue;
        // Position 0 supplies as well. The call also writes the depot's supply_state and turns
        // down a human nation's depot bought this turn.
        if (get_unit_depot_position(depot) >= 0) return 1;
    }
    return 0;
}

}  // namespace ardensk
