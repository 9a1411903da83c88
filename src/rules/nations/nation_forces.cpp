#include "rules/nations/nation_forces.h"

#include "model/areas/area_placement.h"
#include "model/areas/force_pools.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/leaders.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_counters.h"
#include "rules/nations/nation_queries.h"
#include "rules/phases/game_clock.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

namespace {

// Every current factor but artillery becomes 0.
void zero_factors_but_artillery(COUNTER& u)
{
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (t != FACTOR_ARTILLERY) u.factors[t][COUNTER::factor_current] = 0;
}

bool belongs_to(const COUNTER& u, int nation, bool include_dependants)
{
    return u.nation == nation || (include_dependants && controlling_power(u.nation) == nation);
}

bool has_any_special_type(int unit)
{
    for (int type = SPECIAL_COSSACK; type <= SPECIAL_FEUDAL; ++type)
        if (unit_has_special_type(unit, type) != 0) return true;
    return false;
}

void reset_one_unit(int unit, int nation)
{
    COUNTER& u = unit_info[unit];
    bool leaves_map = false;  // Cossack and feudal units leave the map outside January
    if (unit_has_special_type(unit, SPECIAL_COSSACK) != 0) {
        if (current_phase_type() == PHASE_SETUP) zero_factors_but_artillery(u);
        else leaves_map = true;
    }
    if (unit_has_special_type(unit, SPECIAL_FEUDAL) != 0) leaves_map = true;
    if (unit_has_special_type(unit, SPECIAL_GUERRILLA) != 0) zero_factors_but_artillery(u);
    if (!has_any_special_type(unit)) {
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            (void)force_pool_add(nation, 0, t, u.factors[t][COUNTER::factor_current]);
            u.factors[t][COUNTER::factor_current] = 0;
        }
    }
    if (unit_kind(unit) == UNIT_KIND_LEADER) detach_leader(unit);
    (void)remove_from_area(u.area, u.slot, unit);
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
