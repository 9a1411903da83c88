/*
 * Moves units out of city boxes and reassigns city_controller when a nation's standing changes.
 * The three public functions are separate entry points over the shared ainfo, unit_info and
 * nation_info tables. Emptying a city sends garrisons to another fortress or the pool and other
 * units to a field box, while the holder functions rewrite area records and mark those they alter.
 * Lifting a siege does both: the besieger's units leave first, then the siege and holder fields
 * are reset.
 */
#include "rules/nations/cities_after_side_change.h"

#include "model/areas/area_scan.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/provinces.h"
#include "rules/units/garrison_transfer.h"

namespace ardensk {

namespace {

bool nation_in_box(int nation, int area, int box)
{
    for (int unit : ainfo[area].loc_units[box])
        if (unit_info.used(unit) && unit_info[unit].nation == nation) return true;
    return false;
}

// The garrison's infantry and militia join the nearest fortress with room;
// with none it goes to the pool.
void move_garrison_out(int unit, int nation, int area)
{
    const COUNTER& g = unit_info[unit];
    // Only current infantry and militia count toward the room needed: a garrison with 3 and 2
    // looks for a fortress with room for 5.
    const int factors = area_scan::current_factor(g, FACTOR_INFANTRY) + area_scan::current_factor(g, FACTOR_MILITIA);
    const int target = find_garrison_area(nation, area, factors, -1);
    if (target >= 0) {
        (void)transfer_factors_to_garrison(unit, target);
        return;
    }
    (void)remove_from_area(area, g.slot, unit);
    // The removal reads the box from the live record through g, so it has to come before the reset
    // puts the unit in the pool.
    reset_unit_to_pool(unit);
    mark_unit_changed(unit);
}

// The cities of `holder_of`'s areas held by `former` (any for -1) go to
// `new_holder`.
void hand_cities(int owner, int new_holder, int former, bool needs_control)
{
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (area.nation != owner || area.city_size <= 0) continue;
        if (needs_control && area.controller != owner) continue;
        if (former != -1 && area.city_controller != former) continue;
        // A city already in the right hands is skipped, so that an unchanged area is not marked.
        if (area.city_controller == new_holder) continue;
        area.city_controller = new_holder;
        mark_area_changed(a);
    }
}

}  // namespace

void move_out_of_city(int nation, int area)
{
    if (!ainfo.valid_index(area)) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area || !area_scan::in_city_box(u)) continue;
        if (nation != -1 && !area_scan::belongs_to(u, nation)) continue;
        if (unit_kind(unit) != UNIT_KIND_GARRISON) {
            (void)move_unit(unit, area, AREALOC_FIELD_FIRST);
            continue;
        }
        // With no nation named the garrison finds a fortress of its own.
        move_garrison_out(unit, nation != -1 ? nation : u.nation, area);
        return;
    }
}

void restore_city_holders(int nation, int former)
{
    if (!nation_info.valid_index(nation)) return;
    nation_info[nation].status = NATION_STATUS_NORMAL;
    hand_cities(nation, nation, former, true);
    for (int i = 0; i < kNationCount; ++i) {
        // Other nations' areas need no control test here: a city of a conquered nation goes to the
        // nation itself, one of a free state to that free state. With former 4, a city held by 6
        // stays as it is in both cases.
        if (relation_of(i, nation) == RELATION_CONQUERED) hand_cities(i, nation, former, false);
        if (relation_of(i, nation) == RELATION_FREE_STATE) hand_cities(i, i, former, false);
    }
}

void lift_sieges_of_minor(int minor)
{
    if (!nation_info.valid_index(minor)) return;
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (area.nation != minor || area.siege == 0) continue;
        const int besieger = city_besieger(a);
        // Both boxes are looked up before any move, because the moves change who stands there. A
        // siege whose besieger has units in neither box is left standing.
        const bool in_first = nation_in_box(besieger, a, AREALOC_CITY_FIRST);
        const bool in_opposing = nation_in_box(besieger, a, AREALOC_CITY_OPPOSING);
        if (!in_first && !in_opposing) continue;
        // The besieger's units leave whichever city box they stand in, each
        // for the field box on its own side.
        if (in_opposing) (void)move_units_between(besieger, a, AREALOC_CITY_OPPOSING, a, AREALOC_FIELD_OPPOSING);
        if (in_first) (void)move_units_between(besieger, a, AREALOC_CITY_FIRST, a, AREALOC_FIELD_FIRST);
        // The blockade falls only when the minor itself is the blockader and no enemy fleet is
        // found at sea; the flag is cleared before the fleets are sent into port.
        if (port_blockader(a) == minor && find_enemy_fleet_at_sea(minor, a) < 0) {
            area.portblockade = 0;
            blockade_fleets_enter_port(a);
        }
        area.siege = 0;
        area.city_controller = minor;
        reset_capital_status(a);
        mark_area_changed(a);
    }
}

}  // namespace ardensk
