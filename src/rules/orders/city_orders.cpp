/*
 * Takes one unit, or a whole stack laying siege, across the line between the field boxes and the
 * city boxes of an area. move_city_box works as a toggle: it refreshes the city's holder, then the
 * unit's slot decides between entering and leaving. move_out_of_city is the exit alone, with its
 * side judged from the nation playing at this machine. The refusals come before the unit's
 * moved_slot is set, so a refused order leaves the unit where it was. Map action checks answer -1
 * for no objection, and other values are passed on as the order's result.
 */
#include "rules/orders/city_orders.h"

#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/city_control.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/order_outcomes.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

constexpr int kErrorAccessToCapital = 1;
constexpr int kErrorEnemyFacing = 33;
constexpr int kErrorCityFull = 105;
constexpr int kErrorNotThisUnit = 46;

bool in_city_box(const COUNTER& u) { return u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING; }

// A unit lent to one of the fixed special nations is left out, so its lender's enemies do not hold
// it back.
bool loaned_to_a_regular_nation(const COUNTER& u) { return u.lender != -1 && !is_fixed_special_nation(u.nation); }

bool enemy_faces_unit(const COUNTER& u, int box)
{
    if (enemy_faces_box(u.nation, u.area, box, 0)) return true;
    return loaned_to_a_regular_nation(u) && enemy_faces_box(u.lender, u.area, u.slot, 0);
}

// The unit steps out of its city box into the field box its side takes.
int leave_city_box(int unit, int field_box)
{
    COUNTER& u = unit_info[unit];
    u.moved_slot = field_box;
    // The step reports success as -1, so every other value counts as a failed exit.
    return move_unit_step(unit, u.area, field_box) != -1 ? kOrderCityExitFailed : kOrderDone;
}

// Moving in: into the city box that the unit's side takes, besieging a
// warring holder or taking an empty city of an enemy.
int enter_city(int nation, int unit, int area)
{
    COUNTER& u = unit_info[unit];
    AINFO& a = ainfo[area];
    if (capital_closed_to(nation, area)) return kErrorAccessToCapital;
    const int entry = check_area_entry_rules(unit, u.area);
    if (entry == -4 || entry == -5) return kErrorEnemyFacing;
    if (entry == -3) return kErrorCityFull;
    if (entry == -6) return kErrorNotThisUnit;
    if (entry < 0) return kOrderUnchanged;
    // The city counts as friendly when the nation controls the area, or when it is at war with
    // neither the area's controller nor the power controlling the area's own nation. The answer
    // picks the box that is tested for enemies below.
    const bool own_city = a.controller == nation ||
                          (!at_war(nation, a.controller) && !at_war(nation, controlling_power(a.nation)));
    // The holder's defenders face the city box the unit enters: against a
    // holder at war with the nation that is the siege this order lays, not
    // a way blocked, or no city held by anyone could ever be besieged.
    const bool lays_siege = a.city_controller >= 0 && at_war(nation, a.city_controller);
    if (!lays_siege && enemy_faces_unit(u, own_city ? AREALOC_CITY_FIRST : AREALOC_CITY_OPPOSING))
        return kErrorEnemyFacing;
    // In land combat the box that choose_area_loc picks for this unit is tested as well, since it
    // need not be the one tested above.
    if (!lays_siege && current_phase_type() == PHASE_LAND_COMBAT &&
        enemy_faces_unit(u, choose_area_loc(unit, u.area, AREALOC_CITY_OPPOSING)))
        return kErrorEnemyFacing;
    if (const int check = check_map_action_on(kMapActionMoveToCity, nation, -1, unit, area); check != -1) return check;

    const int box = enemy_faces_box(u.nation, u.area, AREALOC_CITY_OPPOSING, 0) || at_war(nation, a.nation)
                        ? AREALOC_CITY_OPPOSING
                        : AREALOC_CITY_FIRST;
    u.moved_slot = box;
    const int holder = a.city_controller;
    // Two or more of the nation's units in the box go in together and lay the siege as a stack.
    // With a single unit the count is 1, and the order goes on to the branches below, where
    // begin_siege moves just that unit.
    if (count_nation_units_in_box(nation, u.area, u.slot) >= 2 && holder >= 0 && at_war(holder, nation)) {
        move_units_between(nation, u.area, u.slot, u.area, box);
        a.battle_pending = 1;
        a.siege = 1;
    } else if (const int hostile = find_hostile_city_unit_nation(area); hostile >= 0) {
        // A peaceful nation's units in the city do not start a siege: without a war the unit stays
        // in its box.
        if (at_war(hostile, nation)) begin_siege(unit, area, box);
    } else if (a.battle_pending == 0) {
        // No hostile unit was found in the city, so the unit walks in. A battle already pending in
        // the area keeps it out.
        move_unit(unit, area, box);
        mark_unit_changed(unit);
        if (holder >= 0 && at_war(u.nation, holder)) {
            // A minor nation does not hold the captured city itself; it falls to the power that
            // controls the minor. The new holder must be written before the next test, which
            // compares it with the area's controller to decide whether ships being built are
            // destroyed.
            a.city_controller = is_major_power(u.nation) ? u.nation : controlling_power(u.nation);
            if (at_war(a.city_controller, a.controller)) destroy_ships_building(area);
            reset_capital_status(area);
        }
    }
    mark_area_changed(area);
    return kOrderDone;
}

// Moving out while `nation` moves: a unit in a city box of an area under
// siege may not leave while an enemy faces it.
int leave_city(int nation, int unit, int area)
{
    const COUNTER& u = unit_info[unit];
    const int check = check_map_action_on(kMapActionMoveFromCity, nation, -1, unit, area);
    // The land combat phase lets units out whatever the legality test says.
    if (current_phase_type() != PHASE_LAND_COMBAT && check != -1) return check;
    // Only units of the city's holder are pinned by an enemy facing them. A besieger's nation is
    // not the holder, so it can lift itself out of the siege.
    if (u.nation == ainfo[area].city_controller && enemy_faces_box(u.nation, area, u.slot, 0)) return kErrorEnemyFacing;
    // A unit of another nation at war with the moving one goes to the opposing field box, so that
    // the two sides do not share a box.
    const bool against_enemy = u.nation != nation && at_war(nation, u.nation);
    return leave_city_box(unit, against_enemy ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST);
}

}  // namespace

bool capital_closed_to(int nation, int area)
{
    if (!ainfo.valid_index(area) || !nation_info.valid_index(nation)) return false;
    const AINFO& a = ainfo[area];
    const int owner = a.nation;
    // The owner itself and a nation already controlling the area are let through before any access
    // is looked up.
    if (!is_major_power(owner) || owner == nation || a.controller == nation) return false;
    if (at_war(nation, owner) || at_war(nation, a.controller)) return false;
    // Access is read from the owner's record, as what it grants to the nation. Values 2 to 5 close
    // the capital; 1 or 6, for example, leave it open.
    const int access = nation_info[owner].access[nation];
    if (access < 2 || access > 5) return false;
    return province_info.used(a.province) && province_info[a.province].capital_area == area;
}

void begin_siege(int unit, int area, int box)
{
    unit_info[unit].moved_slot = box;
    move_unit(unit, area, box);
    mark_unit_changed(unit);
    ainfo[area].battle_pending = 1;
    ainfo[area].siege = 1;
    mark_area_changed(area);
}

int move_city_box(int nation, int unit, int area)
{
    // Must run before the branches: both entering and leaving decide by city_controller, and an
    // outdated holder could turn a siege into a walk into an empty city.
    refresh_city_controller(area);
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_FLEET || kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_DEPOT) return kErrorNotThisUnit;
    if (!in_city_box(unit_info[unit])) return enter_city(nation, unit, area);
    return leave_city(nation, unit, area);
}

int move_out_of_city(int local, int nation, int unit, int area)
{
    // Only fleets are refused here; garrisons and depots, which move_city_box turns away, may take
    // this way out.
    if (unit_kind(unit) == UNIT_KIND_FLEET) return kErrorNotThisUnit;
    // Unlike leave_city, this exit obeys the check in the land combat phase too.
    if (const int check = check_map_action_on(kMapActionMoveFromCity, local, -1, unit, area); check != -1) return check;
    const COUNTER& u = unit_info[unit];
    if (u.nation == ainfo[area].city_controller && enemy_faces_box(u.nation, area, u.slot, 0)) return kErrorEnemyFacing;
    if (loaned_to_a_regular_nation(u) && enemy_faces_box(u.lender, area, u.slot, 0)) return kErrorEnemyFacing;
    // The unit takes the first field box if it belongs to the moving nation or is not at war with
    // the local one. A unit of a third nation at war with the local player goes to the opposing
    // box.
    const bool own = u.nation == nation || !at_war(local, u.nation);
    return leave_city_box(unit, own ? AREALOC_FIELD_FIRST : AREALOC_FIELD_OPPOSING);
}

}  // namespace ardensk
