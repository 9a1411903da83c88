/*
 * Walks the used units once per call, keeps those that match a place or a nation, and changes them
 * in bulk. Fields such as the battle state are written straight into the counter, while changes of
 * place go through the move and removal calls that look after the boxes. The functions do not call
 * one another and share just the unit store. Battle states, supply and box shifts also take in the
 * units of controlled nations through of_nation; the fleet withdrawal matches the nation's own
 * number alone.
 */
#include "rules/movement/unit_turn_operations.h"

#include "model/areas/area_boxes.h"
#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// The index check comes first, so a nation of -1 matches nothing, not even a unit whose
// controlling power is also -1.
bool of_nation(const COUNTER& u, int nation)
{
    return nation_info.valid_index(nation) && (u.nation == nation || controlling_power(u.nation) == nation);
}

// Corps that answer true here are passed over by update_nation_supply and keep the supply state
// they had.
bool takes_own_supply_line(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) == 1 || unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1 ||
           unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1;
}

}  // namespace

void remove_empty_units()
{
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        // The answer is compared with the unit's own number, not tested for truth, so unit 0 is
        // judged like the others.
        if (u.area < 0 || unit_is_empty(unit) != unit) continue;
        const int kind = unit_kind(unit);
        if (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_FLEET && kind != UNIT_KIND_GARRISON) continue;
        // Copied now because u refers to the live counter, which is moved or deleted before the
        // area is marked below.
        const int area = u.area;
        // The leader is let go first, so that it does not follow the unit.
        const int leader = unit_is_kind(u.leader_link, UNIT_KIND_LEADER) ? u.leader_link : -1;
        // Both ends of the link are cleared, so neither counter still names the other.
        if (leader != -1) {
            u.leader_link = -1;
            unit_info[leader].leader_link = -1;
        }
        (void)remove_from_area(area, u.slot, unit);
        if (kind == UNIT_KIND_GARRISON)
            delete_unit_counter(unit);
        else
            (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        mark_unit_changed(unit);
        if (leader == -1) continue;
        (void)move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        unassign_leader(leader);
        mark_area_changed(area);
    }
}

int shift_units_to_slot(int nation, int area, int box, int new_box)
{
    int handled = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area || u.slot != box || !of_nation(u, nation)) continue;
        // A commanding leader goes with its unit: move_unit leaves it.
        if (unit_kind(unit) == UNIT_KIND_LEADER && u.leader_link == -1)
            (void)move_leader(unit, area, new_box);
        else
            (void)move_unit(unit, area, new_box);
        // Counts what was handed to a move, whatever the move returned, so a refused unit is
        // included.
        ++handled;
    }
    return handled;
}

int set_nation_battle_state(int nation, int value)
{
    int changed = 0;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        // Units already at the value are neither marked nor counted, so a second identical call
        // returns 0.
        if (!of_nation(u, nation) || u.battle_state == value) continue;
        u.battle_state = value;
        mark_unit_changed(unit);
        ++changed;
    }
    return changed;
}

void set_battle_state_at(int area, int box, int state)
{
    if (!ainfo.valid_index(area)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != area || u.slot != box) continue;
        // Just the mark depends on a change; the selection below runs for each match. With units
        // 4, 9 and 17 in the box, 17 is selected last.
        if (u.battle_state != state) {
            u.battle_state = state;
            mark_unit_changed(unit);
        }
        (void)select_box_unit(area, box, unit);
    }
}

void update_nation_supply(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    // Clearing takes no nation: whatever network stood before is lost, and this nation's is the
    // one left afterwards.
    clear_supply_network();
    build_supply_network(nation);
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area < 0 || !of_nation(u, nation)) continue;
        // Kept so that the mark rests on a real change of state and not on the result of the
        // supply call, which is ignored.
        const int before = u.supply_state;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_LEADER) {
            u.supply_state = 1;
        } else if (kind == UNIT_KIND_CORPS && !takes_own_supply_line(unit)) {
            (void)set_land_unit_supply(unit);
        }
        // Another machine of a game by e-mail learns the new state from the
        // next file.
        if (u.supply_state != before) mark_unit_changed(unit);
    }
}

void withdraw_fleets_without_naval_pool(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    // The three ship types are summed, so one transport with no heavy or light ships is enough to
    // keep the fleets where they are.
    int ships = 0;
    for (int t : {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS})
        ships += force_pool_count(nation, game_state.turn, t);
    if (ships > 0) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // Fleets already in the pool are skipped and not marked again; unplaced ones do go there.
        if (u.nation != nation || unit_kind(unit) != UNIT_KIND_FLEET || u.area == LOCATION_FORCE_POOL) continue;
        (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        mark_unit_changed(unit);
    }
}

}  // namespace ardensk
