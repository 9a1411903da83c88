#include "ai/naval/landings.h"

#include <array>
#include <cstddef>

#include "ai/moves/move_encounters.h"
#include "combat/battle_lists.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/sieges.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carried_depots.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/depot_placement.h"
#include "rules/movement/carriers.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

// The fleet's order once its landing was tried.
constexpr int kLandingAttempted = 6;

using Cargo = std::array<int, kCargoEntries>;

bool has_ships(const COUNTER& u)
{
    return area_scan::current_factor(u, FACTOR_HEAVY_SHIPS) > 0 || area_scan::current_factor(u, FACTOR_LIGHT_SHIPS) > 0 ||
           area_scan::current_factor(u, FACTOR_TRANSPORTS) > 0;
}

bool is_transport_of(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != nation && controlling_power(u.nation) != nation) return false;
    return has_ships(u) && carries_units(unit) == 1 && ainfo.valid_index(u.area);
}

// A transport back in a port gives up its landing and puts its corps ashore
// there.
void cancel_in_port(int fleet)
{
    COUNTER& f = unit_info[fleet];
    debug_log(bounded_text("<AMPHIB CANCELED, UNLOADING TO PORT>%s", ainfo[f.area].name));
    set_unit_operation_area(fleet, -1);
    set_standing_orders(fleet, -1);
    if (unload_units(fleet, f.area, AREALOC_FIELD_FIRST, 1) == -1) return_cargo_to_pool(fleet);
}

// A depot of the landing area's power that no field force guards is
// destroyed before the corps come ashore. Only an enemy's: a landing in
// friendly lands keeps the friends' depots.
void destroy_unguarded_depot(int nation, int target)
{
    const int holder = ainfo[target].nation;
    const int owner = is_major_power(holder) ? holder : controlling_power(holder);
    if (owner < 0 || !at_war(nation, owner)) return;
    const int depot = find_depot_unit_in_area(owner, target);
    if (depot == -1 || sum_enemy_land_factors_in_area(nation, target) > 0) return;
    const COUNTER& d = unit_info[depot];
    (void)remove_from_area(d.area, d.slot, depot);
    (void)move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

// The opposing field box, or against an enemy-held city alone the city box
// facing the enemy; where enemies hold both city boxes the besiegers or the
// besieged are first turned out into the field to be fought there.
int landing_box(int nation, int target)
{
    if (sum_enemy_land_factors_in_area(nation, target) != 0 || count_enemy_corps_in_area(nation, target) != 0 ||
        sum_enemy_city_factors(nation, target) <= 0)
        return AREALOC_FIELD_OPPOSING;
    const bool faces_opposing = enemy_faces_box(nation, target, AREALOC_CITY_OPPOSING, 0) == 1;
    const bool faces_first = enemy_faces_box(nation, target, AREALOC_CITY_FIRST, 0) == 1;
    int box = faces_opposing ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST;
    if (!faces_opposing || !faces_first) return box;
    const int garrison_box = garrison_city_box(target);
    if (garrison_box == AREALOC_CITY_FIRST) {
        (void)move_units_between(-1, target, AREALOC_CITY_OPPOSING, target, AREALOC_FIELD_OPPOSING);
        box = AREALOC_FIELD_FIRST;
    } else if (garrison_box == AREALOC_CITY_OPPOSING) {
        (void)move_units_between(-1, target, AREALOC_CITY_FIRST, target, AREALOC_FIELD_FIRST);
        box = AREALOC_FIELD_OPPOSING;
    }
    return box;
}

// The target, or the coast beside the fleet's sea when the target does not
// touch it; the fleet keeps the area it lands at as its order.
int landing_area(int nation, int fleet, int target)
{
    COUNTER& f = unit_info[fleet];
    const int border = border_type(f.area, target);
    if (border == BORDER_COASTAL || border == BORDER_PORT_LINK) return target;
    const int coast = ai_find_landing_area(nation, f.area);
    if (coast < 0) return target;
    set_unit_operation_area(fleet, coast);
    return coast;
}

// The fleet takes an invasion depot aboard to supply the corps ashore.
void load_invasion_depot(int nation, int fleet)
{
    const COUNTER& f = unit_info[fleet];
    (void)place_depot(nation, f.area, fleet);
    debug_log(get_carried_depot(fleet) >= 0
                  ? bounded_text("<PLACING INVASION SUPPLY DEPOT>(XPORT)[%d]%s", fleet, f.name)
                  : bounded_text("<COULD NOT PLACE INVASION SUPPLY DEPOT>(XPORT)[%d]%s", fleet, f.name));
}

// Corps landed before an enemy-held city with no field force to meet them
// lay siege to it at once, so that it is assaulted in the combat phase.
void besiege_from_the_beach(int nation, const Cargo& cargo, int target)
{
    for (int unit : cargo)
        if (unit_info.used(unit) && unit_info[unit].area == target) (void)ai_begin_siege(nation, unit, target);
}

void land(int nation, int fleet)
{
    COUNTER& f = unit_info[fleet];
    int target = f.intercept_mode;
    if (!ainfo.valid_index(target)) return;
    debug_log(bounded_text("<FORCES LANDING>(XPORT)[%d]%s (AREA)[%d]%s", fleet, f.name, target, ainfo[target].name));
    end_unit_movement(fleet);
    destroy_unguarded_depot(nation, target);
    const int box = landing_box(nation, target);
    target = landing_area(nation, fleet, target);
    Cargo cargo{};
    for (int i = 0; i < kCargoEntries; ++i) cargo[static_cast<std::size_t>(i)] = f.cargo[i];
    const int landed = unload_units(fleet, target, box, 1);
    set_standing_orders(fleet, kLandingAttempted);
    if (landed == 1) {
        load_invasion_depot(nation, fleet);
        end_unit_movement(fleet);
    } else {
        debug_log(bounded_text("<LANDING ERROR>(XPORT)[%d]%s (AREA)[%d]%s", fleet, f.name, target, ainfo[target].name));
        if (landed == -1) return_cargo_to_pool(fleet);
    }
    if (sum_enemy_land_factors_in_area(nation, target) > 0) {
        clear_battle(target, 0);
        set_battle_pending(target);
    }
    besiege_from_the_beach(nation, cargo, target);
}

}  // namespace

void ai_execute_landings(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int fleet : unit_info.used_indices()) {
        if (!is_transport_of(nation, fleet)) continue;
        if (ainfo[unit_info[fleet].area].port != PORT_NONE) {
            cancel_in_port(fleet);
        } else {
            land(nation, fleet);
        }
    }
}

int ai_find_landing_area(int nation, int sea_area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(sea_area)) return -1;
    int found = -1;
    for (int next : ainfo[sea_area].neighbours) {
        if (!ainfo.valid_index(next)) continue;
        const int border = border_type(sea_area, next);
        if (border != BORDER_COASTAL && border != BORDER_PORT_LINK) continue;
        const int controller = ainfo[next].controller;
        const int relation = relation_of(nation, controller);
        if (controller == nation || relation == RELATION_WAR || relation == RELATION_FREE_STATE) found = next;
    }
    return found;
}

}  // namespace ardensk
