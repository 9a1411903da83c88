/*
 * Works out how far a unit can move by walking it through the map, and picks a random neighbour
 * that a unit may be sent to. The walk writes the points left on arrival into the shared reach
 * table, taking areas from the most points down to 1 and spreading from each to its neighbours.
 * Meanwhile the unit's own record is moved from area to area, so that the move checks judge it
 * where it would stand; its area, box and points are put back at the end.
 */
#include "rules/areas/reach_search.h"

#include <cstdint>

#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/areas/sieges.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/move_costs.h"
#include "rules/movement/move_checks.h"

namespace ardensk {

namespace {

bool shut_in_besieged_city(int unit)
{
    const COUNTER& u = unit_info[unit];
    if (ainfo[u.area].siege == 0 || u.slot != AREALOC_CITY_FIRST || unit_kind(unit) == UNIT_KIND_FLEET) return false;
    const int besieger = city_besieger(u.area);
    const int side = is_major_power(u.nation) ? static_cast<int>(u.nation) : controlling_power(u.nation);
    const int lender = u.lender != -1 ? u.lender : side;
    return besieger != -1 && at_war(besieger, side) && at_war(besieger, lender);
}

// The cost of the step for the reach: fleets and guerrillas pay at most one.
int reach_step_cost(int unit, int from, int to)
{
    int c = move_cost(unit_info[unit].nation, from, to);
    const bool light = unit_kind(unit) == UNIT_KIND_FLEET || unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1;
    // Only costs above 1 are cut, so the -1 of an impossible step passes through.
    if (light && c > 1) c = 1;
    return c;
}

void spread_from(int unit, int j, int m)
{
    COUNTER& u = unit_info[unit];
    u.area = j;
    u.slot = choose_area_loc(unit, j, AREALOC_FIELD_FIRST);
    for (int k : ainfo[j].neighbours) {
        if (!ainfo.valid_index(k)) continue;
        // Set again before each check, so that every neighbour is judged with the points left at
        // j.
        u.movement_points = static_cast<std::int8_t>(m);
        if (check_move_into_area(k, unit) != -1) continue;
        const int c = reach_step_cost(unit, j, k);
        // The first value other than -1 stands; from an area with 5 points left, a step of cost 2
        // records 3.
        if (c >= 0 && reach_table[k] == -1) reach_table[k] = m - c;
    }
}

bool may_be_sent_to(int area, int unit, int d, int facing_box)
{
    const COUNTER& u = unit_info[unit];
    const AINFO& a = ainfo[d];
    if (a.is_sea != 0) {
        if (u.naval_flag == 0 || enemy_faces_box(u.nation, d, facing_box, 0) == 1) return false;
        const int b = border_type(area, d);
        return b != BORDER_NONE && b != BORDER_DIFFICULT && b != BORDER_STRAIT;
    }
    if (u.land_flag == 0 || enemy_faces_box(u.nation, d, facing_box, 0) == 1) return false;
    const int m = a.nation;
    const int relation = relation_of(m, u.nation);
    return a.controller == u.nation || relation == RELATION_CONQUERED || relation == RELATION_ALLIED ||
           relation == RELATION_FREE_STATE || at_war(u.nation, m);
}

}  // namespace

int compute_reachable_areas(int unit)
{
    clear_reach_table();
    if (!unit_info.used(unit) || !ainfo.valid_index(unit_info[unit].area)) return -1;
    COUNTER& u = unit_info[unit];
    const int area = u.area;
    const int slot = u.slot;
    const int points = u.movement_points;
    reach_table[area] = points;
    // By now the table holds only the unit's own area, which is all a shut-in unit gets.
    if (shut_in_besieged_city(unit)) return kReachShutInCity;
    const int walking_before = reach_walking_unit;
    reach_walking_unit = unit;
    for (int m = points; m >= 1; --m)
        for (int j = 0; j < kAreaCount; ++j)
            if (reach_table[j] == m) spread_from(unit, j, m);
    // The earlier value is put back rather than cleared, so a walk already marked by a caller
    // stays marked.
    reach_walking_unit = walking_before;
    u.area = area;
    u.slot = slot;
    u.movement_points = static_cast<std::int8_t>(points);
    return -1;
}

int random_entry_neighbour(int area, int unit)
{
    if (!ainfo.valid_index(area) || !unit_info.used(unit)) return -1;
    const int facing_box = unit_kind(unit) == UNIT_KIND_FLEET ? AREALOC_PORT : AREALOC_FIELD_FIRST;
    int candidates[kAreaNeighbourSlots];
    int count = 0;
    for (int d : ainfo[area].neighbours)
        if (ainfo.valid_index(d) && may_be_sent_to(area, unit, d, facing_box)) candidates[count++] = d;
    if (count == 0) return -1;
    // A single candidate is returned without a dice roll.
    return count == 1 ? candidates[0] : candidates[random(count)];
}

}  // namespace ardensk
