/*
 * Takes factors from units, refills them and returns surplus to the force pool, working on each
 * counter's current and maximum values. Deductions can end a unit's stay on the map, or its
 * existence if it is a garrison. The insurrection refills choose their units by different
 * conditions and then share refill_unit_factors.
 */
#include "rules/units/factor_operations.h"

#include "model/areas/area_finders.h"
#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// Losses fall in this order, so ships are touched only once the land factors are used up.
constexpr int kDeductionOrder[] = {FACTOR_MILITIA,   FACTOR_INFANTRY,   FACTOR_GUARD,       FACTOR_CAVALRY,
                                   FACTOR_ARTILLERY, FACTOR_TRANSPORTS, FACTOR_LIGHT_SHIPS, FACTOR_HEAVY_SHIPS};

// Gives a reference into the counter, so assigning to it changes the unit; marking the unit
// changed is left to the caller.
std::int8_t& current(COUNTER& u, int type) { return u.factors[type][COUNTER::factor_current]; }
std::int8_t maximum(const COUNTER& u, int type) { return u.factors[type][COUNTER::factor_maximum]; }

bool is_insurrection(int unit) { return unit_has_special_type(unit, SPECIAL_INSURRECTION) == 1; }

// An insurrection unit shut in the city of a besieged area that another
// nation holds cannot be refilled there.
bool shut_in_foreign_city(const COUNTER& u)
{
    if (u.slot != AREALOC_CITY_FIRST && u.slot != AREALOC_CITY_OPPOSING) return false;
    if (!ainfo.used(u.area)) return false;
    const AINFO& a = ainfo[u.area];
    return a.siege != 0 && a.city_controller != u.nation;
}

// One listed home province without an enemy is enough; a unit with no valid home province gets
// false.
bool home_province_free_of_enemies(int nation, const COUNTER& u)
{
    for (int province : u.home_provinces) {
        if (province == -1 || !province_info.valid_index(province)) continue;
        if (find_province_area_with_enemy(nation, province) == -1) return true;
    }
    return false;
}

}  // namespace

bool deduct_factors_all_types(int unit, int count)
{
    if (!unit_info.used(unit)) return false;
    COUNTER& u = unit_info[unit];
    int budget = count;
    for (int type : kDeductionOrder) {
        if (budget <= 0) break;
        std::int8_t& c = current(u, type);
        // Each type is emptied before the next is touched. A count of 4 against 2 militia and 5
        // infantry takes both militia, then 2 infantry, and leaves 3.
        if (c <= budget) {
            budget -= c;
            c = 0;
        } else {
            c = static_cast<std::int8_t>(c - budget);
            budget = 0;
        }
    }
    mark_unit_changed(unit);
    // True means the unit has left the map. A garrison's counter is then deleted, so the caller
    // must not go on using its number; other units go to the force pool.
    if (unit_has_no_strength(unit) != 1) return false;
    (void)remove_from_area(u.area, u.slot, unit);
    if (unit_kind(unit) == UNIT_KIND_GARRISON)
        delete_unit_counter(unit);
    else
        (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    return true;
}

void zero_current_factors(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type)
        if (type != FACTOR_ARTILLERY) current(u, type) = 0;
}

void refill_unit_factors(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    for (int type : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS,
                     FACTOR_TRANSPORTS})
        current(u, type) = maximum(u, type);
    // Infantry was refilled just above, so 0 here means that its maximum is 0. Other units keep
    // their militia as it is, unless they are insurrection units.
    if (current(u, FACTOR_INFANTRY) == 0 || is_insurrection(unit))
        current(u, FACTOR_MILITIA) = maximum(u, FACTOR_MILITIA);
    mark_unit_changed(unit);
}

int refill_insurrection_units(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int first = -1;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].nation == nation && is_insurrection(unit)) {
            first = unit;
            break;
        }
    }
    // The first insurrection unit's home provinces decide for all of the nation's insurrection
    // units.
    if (first == -1 || !home_province_free_of_enemies(nation, unit_info[first])) return 0;
    int refilled = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !is_insurrection(unit) || shut_in_foreign_city(u)) continue;
        refill_unit_factors(unit);
        ++refilled;
    }
    return refilled;
}

// Covers the pooled insurrection units of all nations, with no test of their home provinces.
void refill_pooled_insurrection_units()
{
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == LOCATION_FORCE_POOL && is_insurrection(unit)) refill_unit_factors(unit);
}

int return_excess_factors_to_pool(int nation)
{
    if (!nation_info.valid_index(nation)) return kUnitCount;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) {
            const int excess = current(u, type) - maximum(u, type);
            if (excess <= 0) continue;
            // With 7 current against a maximum of 5, the unit keeps 5 and 2 go to the pool of the
            // nation passed in, even when the unit belongs to a nation it controls.
            current(u, type) = maximum(u, type);
            (void)force_pool_add(nation, 0, type, excess);
            mark_unit_changed(unit);
        }
    }
    // The result is the same on every path and does not tell how many factors were returned.
    return kUnitCount;
}

}  // namespace ardensk
