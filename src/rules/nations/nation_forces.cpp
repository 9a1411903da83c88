/*
 * Takes a nation's units off the map in bulk and moves factors between unit counters, the force
 * pool and the saved_forces block. Units leave their box list before their area changes, since the
 * entry is looked up from the old area and slot or carrier. Ship factors must be saved while the
 * counters still carry them; restore_saved_forces later hands them back through the pool.
 */
#include "rules/nations/nation_forces.h"

#include "model/areas/force_pools.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/units/factor_operations.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

bool belongs_to(const COUNTER& u, int nation, bool include_dependants)
{
    return u.nation == nation || (include_dependants && controlling_power(u.nation) == nation);
}

bool has_any_special_type(int unit)
{
    // A new special type must be numbered between these two, or its units would count as ordinary
    // and give their factors to the pool.
    for (int type = SPECIAL_COSSACK; type <= SPECIAL_FEUDAL; ++type)
        if (unit_has_special_type(unit, type) != 0) return true;
    return false;
}

void reset_one_unit(int unit, int nation)
{
    COUNTER& u = unit_info[unit];
    bool leaves_map = false;  // Cossack and feudal units leave the map outside January
    if (unit_has_special_type(unit, SPECIAL_COSSACK) != 0) {
        if (current_phase_type() == PHASE_SETUP) zero_current_factors(unit);
        else leaves_map = true;
    }
    if (unit_has_special_type(unit, SPECIAL_FEUDAL) != 0) leaves_map = true;
    if (unit_has_special_type(unit, SPECIAL_GUERRILLA) != 0) zero_current_factors(unit);
    // Ordinary units hand their factors to the pool of the nation passed in, so with dependants
    // included a controlled minor's factors land in its controller's pool. Zeroing each count
    // afterwards keeps a factor from existing twice.
    if (!has_any_special_type(unit)) {
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            (void)force_pool_add(nation, 0, t, u.factors[t][COUNTER::factor_current]);
            u.factors[t][COUNTER::factor_current] = 0;
        }
    }
    if (unit_kind(unit) == UNIT_KIND_LEADER) detach_leader(unit);
    leave_box_list(unit);
    // Month 0 is January: a feudal unit reset then becomes unplaced, while in month 3 it goes off
    // the map. A Cossack reset during setup does not set the flag by itself, so it is unplaced in
    // any month.
    const bool off_map = leaves_map && game_state.month != 0;
    u.area = off_map ? LOCATION_OFF_MAP : LOCATION_UNPLACED;
    u.slot = -1;
    const bool to_pool = unit_has_special_type(unit, SPECIAL_GUERRILLA) != 0 ||
                         unit_has_special_type(unit, SPECIAL_INSURRECTION) != 0 ||
                         unit_has_special_type(unit, SPECIAL_FREIKORPS) != 0 || unit_kind(unit) == UNIT_KIND_DEPOT;
    if (to_pool) {
        u.area = LOCATION_FORCE_POOL;
        u.slot = LOCATION_FORCE_POOL;
    }
    mark_unit_changed(unit);
    if (unit_kind(unit) == UNIT_KIND_GARRISON) delete_unit_counter(unit);
}

}  // namespace

void leave_box_list(int unit)
{
    if (!unit_info.used(unit)) return;
    const COUNTER& u = unit_info[unit];
    // A unit aboard is listed under its carrier, so the carrier takes the place of the slot; for
    // other locations no list is touched.
    if (ainfo.valid_index(u.area)) (void)remove_from_area(u.area, u.slot, unit);
    else if (u.area == LOCATION_ABOARD) (void)remove_from_area(LOCATION_ABOARD, u.carrier, unit);
}

void set_unit_place(int unit, int area, int slot)
{
    if (!unit_info.used(unit)) return;
    leave_box_list(unit);
    unit_info[unit].area = area;
    unit_info[unit].slot = slot;
    mark_unit_changed(unit);
}

void eliminate_nation_units(int nation)
{
    for (int i : unit_info.used_indices()) {
        if (unit_info[i].nation != nation || unit_kind(i) == UNIT_KIND_LEADER) continue;
        leave_box_list(i);
        reset_unit_to_pool(i);
        mark_unit_changed(i);
    }
}

void return_nation_forces_to_pool(int nation)
{
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation || u.area == LOCATION_OUT_OF_GAME) continue;
        if (unit_kind(i) == UNIT_KIND_FLEET) set_unit_place(i, LOCATION_UNPLACED, -1);
        else if (unit_kind(i) == UNIT_KIND_CORPS) set_unit_place(i, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    }
    for (int t = 0; t < FACTOR_FIRST_SHIP; ++t) (void)force_pool_set(nation, -1, t, 0);
}

void save_nation_ship_factors(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    // Every entry is cleared, so an earlier save is dropped and the land entries stay 0.
    for (int& f : n.saved_forces) f = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation) continue;
        n.saved_forces[FACTOR_HEAVY_SHIPS] += u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current];
        n.saved_forces[FACTOR_LIGHT_SHIPS] += u.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current];
    }
}

void restore_saved_forces(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    const int turn = game_state.turn;
    // Land and ships are handled separately, and one factor in a range blocks that whole range:
    // with 2 factors of type 0 in the pool no land type is given back, yet the ships still can be.
    const auto restore_range = [&](int first, int end) {
        for (int t = first; t < end; ++t)
            if (force_pool_count(nation, turn, t) != 0) return;
        for (int t = first; t < end; ++t) (void)force_pool_add(nation, turn, t, n.saved_forces[t]);
    };
    restore_range(0, FACTOR_FIRST_SHIP);
    restore_range(FACTOR_FIRST_SHIP, FACTOR_TYPE_COUNT);
    // The block is kept until such a unit exists; meanwhile factors given back and still in the
    // pool make restore_range return early, so a repeated call does not add them twice.
    if (count_nation_units(nation) >= 1)
        for (int& f : n.saved_forces) f = 0;
}

void unplace_minor_units(int nation)
{
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        const int kind = unit_kind(i);
        if (u.nation != nation || u.area == LOCATION_OUT_OF_GAME) continue;
        if (kind == UNIT_KIND_LEADER || kind == UNIT_KIND_GARRISON) continue;
        set_unit_place(i, LOCATION_UNPLACED, -1);
    }
}

void remove_nation_garrisons(int nation)
{
    for (int i : unit_info.used_indices()) {
        if (unit_info[i].nation != nation || unit_kind(i) != UNIT_KIND_GARRISON) continue;
        mark_unit_changed(i);
        // leave_box_list ignores a unit no longer in use, so the deletion has to come after it.
        leave_box_list(i);
        delete_unit_counter(i);
    }
}

int reset_nation_units_for_turn(int nation, bool include_dependants)
{
    int count = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (!ainfo.valid_index(u.area) || !belongs_to(u, nation, include_dependants)) continue;
        reset_one_unit(i, nation);
        ++count;
    }
    return count;
}

}  // namespace ardensk
