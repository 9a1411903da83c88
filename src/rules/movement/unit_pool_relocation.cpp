/*
 * Shifts units between places off the map by rewriting only their area. That works because such
 * units stand in no box list, so both entry points first refuse any place that is not negative.
 * One handles special units under conditions of their own; the other moves a nation's units in
 * bulk and leaves insurrection corps where they are.
 */
#include "rules/movement/unit_pool_relocation.h"

#include "model/areas/area_enemy_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {

bool has_type(int unit, int type) { return unit_has_special_type(unit, type) == 1; }

// Feudal and freikorps units are concerned whatever type is asked for; cossacks are added when the
// type is -1.
bool concerned(int unit, int special_type)
{
    return has_type(unit, special_type) || has_type(unit, SPECIAL_FEUDAL) || has_type(unit, SPECIAL_FREIKORPS) ||
           (special_type == -1 && has_type(unit, SPECIAL_COSSACK));
}

bool capital_free_of_enemies(int nation)
{
    const int capital = nation_info[nation].capital_area;
    // A capital outside the area table counts as free, since no enemy can be looked up there.
    return !ainfo.valid_index(capital) || area_has_enemy_of(nation, capital) != 1;
}

// Going from unplaced to the force pool is open to every concerned unit. Going to unplaced needs
// an available home for a feudal unit and an enemy-free capital for a freikorps; other types and
// other destinations are refused.
bool may_move(int unit, int nation, int from, int to)
{
    if (from == LOCATION_UNPLACED && to == LOCATION_FORCE_POOL) return true;
    if (to != LOCATION_UNPLACED) return false;
    if (has_type(unit, SPECIAL_FEUDAL)) return special_unit_home_available(unit) == 1;
    if (has_type(unit, SPECIAL_FREIKORPS)) return capital_free_of_enemies(nation);
    return false;
}

// Both places must be off the map: a unit in a box list would otherwise
// leave its list behind.
bool both_off_map(int from, int to) { return from < 0 && to < 0; }

}  // namespace

void relocate_special_units(int nation, int from, int to, int special_type)
{
    if (!nation_info.valid_index(nation) || !both_off_map(from, to)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        // Only the nation's own units qualify here; those of controlled nations are left out.
        if (u.nation != nation || u.area != from || !concerned(unit, special_type)) continue;
        if (!may_move(unit, nation, from, to)) continue;
        u.area = to;
        mark_unit_changed(unit);
    }
}

void relocate_nation_units(int nation, int with_controlled, int from, int to)
{
    if (!nation_info.valid_index(nation) || !both_off_map(from, to)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != from || has_type(unit, SPECIAL_INSURRECTION)) continue;
        const bool own = u.nation == nation;
        // A minor's units come along only when the switch is set and its relation to the nation is
        // that of a free state.
        const bool free_state = with_controlled != 0 && !is_major_power(u.nation) &&
                                relation_of(nation, u.nation) == RELATION_FREE_STATE;
        if (!own && !free_state) continue;
        u.area = to;
        mark_unit_changed(unit);
    }
}

void return_unplaced_units_to_pool(int nation)
{
    relocate_nation_units(nation, 1, LOCATION_UNPLACED, LOCATION_FORCE_POOL);
}

}  // namespace ardensk
