/*
 * Rolls the forage of units and turns the outcome into headlines, a supply state or a place in the
 * force pool. A forage for a whole nation walks the used units, lets one shut in a besieged city
 * roll first, and then feeds it without a roll, rolls for it or leaves it. A forage at the
 * player's command goes straight to the roll and hands back a report line. Both routes send a
 * failure through the same helper, which decides whether the unit stays on the map as failed. The
 * supply state on the unit's record keeps a later pass over the nation from foraging a fed or
 * failed unit again.
 */
#include "rules/orders/forage_orders.h"

#include <string>

#include "model/areas/area_depots.h"
#include "model/areas/area_scan.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/nations/nation_forces.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/forage.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/siege_supply.h"

namespace ardensk {
namespace {

// The supply states a forage leaves a unit in.
constexpr int kForagedState = 2;
constexpr int kFailedState = 3;
// A forage value this far above the modifiers feeds a unit without a roll.
constexpr int kSureForageMargin = 6;

// A failed forage: the unit is left failed, or taken off the map when the
// failure left it without strength.
void after_failure(int unit, const char* area_name)
{
    const COUNTER& u = unit_info[unit];
    // The place is tested beside the strength because the roll may already have put the unit in
    // the force pool; such a unit is reported as eliminated and not marked failed.
    if (unit_has_no_strength(unit) == -1 && u.area != LOCATION_FORCE_POOL) return end_unit_forage(unit, kFailedState);
    add_headline(bounded_text("%s %s Eliminated At %s Due To Failed Forage", nation_name_of(u.nation),
                              get_unit_display_name(unit), area_name));
    set_unit_place(unit, LOCATION_FORCE_POOL, -1);
}

// A garrison counts as outside a siege when its area is not in use or has siege 0. The callers use
// this to keep its forage out of some or all of the headlines.
bool garrison_outside_siege(int unit)
{
    const COUNTER& u = unit_info[unit];
    return unit_is_kind(unit, UNIT_KIND_GARRISON) && (!ainfo.used(u.area) || ainfo[u.area].siege == 0);
}

// True only when siege is exactly 1, the unit stands in the city box, the besieger is neither its
// nation nor that nation's controlling power, and both depot searches come back below 0. An
// unknown besieger (-1) does not end the test; the depots then decide.
bool shut_in_without_sea_supply(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area) || ainfo[u.area].siege != 1) return false;
    if (!area_scan::in_city_box(u)) return false;
    const int besieger = city_besieger(u.area);
    if (besieger == u.nation || (besieger != -1 && besieger == controlling_power(u.nation))) return false;
    return find_sea_depot_near_port(nation, u.area) < 0 && find_depot_in_port(u.area) < 0;
}

// The checks run from cheapest outcome to roll: siege forage, forage numbers, sure value, supply
// source, roll. Each may end the unit's turn, and a negative result leaves its state as it was.
void forage_one_of_many(int nation, int unit)
{
    const BesiegedForage besieged = forage_while_besieged(nation, unit);
    if (besieged == BesiegedForage::no_roll || besieged == BesiegedForage::ended) return;
    COUNTER& u = unit_info[unit];
    ForageModifiers mods;
    if (get_forage_numbers(unit, 1, mods) < 0) return;
    const char* name = get_unit_display_name(unit);
    // Copied before the roll, because a failure can take the unit out of the area and its index
    // would then no longer lead to the name.
    const std::string area_name = ainfo[u.area].name;
    const int value = get_best_forage_value(unit);
    // With modifiers summing to 1 the bar is 1 + 6 = 7: a value of 7 feeds the unit at once, a
    // value of 6 must roll. A garrison outside a siege goes on to the roll whatever its value.
    if (value >= mods.sum() + kSureForageMargin && !garrison_outside_siege(unit)) {
        add_headline(bounded_text("%s %s Forage Successful", nation_name_of(nation), name));
        return end_unit_forage(unit, kForagedState);
    }
    // A unit rolls where the supply rules find a source for its area; -1 is none.
    if (find_supply_source_for_area(u.nation, u.area) == -1) return;
    int roll = 0;
    int loss = 0;
    const int result = forage_unit(unit, 1, roll, loss);
    if (result < 0) return;
    if (result == 0) {
        add_headline(bounded_text("%s %s Failed Forage At %s, Lost %d Factors", nation_name_of(nation), name,
                                  area_name.c_str(), loss));
        return after_failure(unit, area_name.c_str());
    }
    if (garrison_outside_siege(unit)) return;
    add_headline(bounded_text("%s %s Forage Successful", nation_name_of(nation), name));
    end_unit_forage(unit, kForagedState);
}

}  // namespace

bool forages_by_kind(int unit)
{
    const int kind = unit_kind(unit);
    return (kind == UNIT_KIND_CORPS || kind == UNIT_KIND_GARRISON) && !area_scan::is_special(unit);
}

// The relation is read from the owner towards the nation, so a free state's units forage for its
// patron but not the patron's for the free state.
bool forages_for_nation(int unit, int nation)
{
    const int owner = unit_info[unit].nation;
    return owner == nation || relation_of(owner, nation) == RELATION_FREE_STATE;
}

bool unit_may_forage(int unit)
{
    ForageModifiers mods;
    return get_forage_numbers(unit, 1, mods) >= 0;
}

// The attempt is announced only after the roll, so a unit that the supply rules refuse leaves no
// headline. The strength is read again after the failure was handled, to tell a unit that is gone
// from one that stays.
BesiegedForage forage_while_besieged(int nation, int unit)
{
    if (!shut_in_without_sea_supply(nation, unit)) return BesiegedForage::not_besieged;
    const COUNTER& u = unit_info[unit];
    const std::string area_name = ainfo[u.area].name;
    int roll = 0;
    int loss = 0;
    const int result = forage_unit(unit, 1, roll, loss);
    if (result < 0) return BesiegedForage::no_roll;
    const char* name = get_unit_display_name(unit);
    add_headline(bounded_text("%s %s Attempting Forage Since They Are Besieged!", nation_name_of(u.nation), name));
    if (result == 1) {
        add_headline(bounded_text("%s %s Forage Successful", nation_name_of(nation), name));
        return BesiegedForage::ended;
    }
    add_headline(bounded_text("%s %s Failed Forage At %s, Lost %d Factors", nation_name_of(u.nation), name,
                              area_name.c_str(), loss));
    after_failure(unit, area_name.c_str());
    return unit_has_no_strength(unit) == 1 ? BesiegedForage::ended : BesiegedForage::failed;
}

UnitForage forage_ordered_unit(int nation, int unit, int with_move)
{
    // The modifiers are those with the move points, taken again without
    // them when the unit keeps its moves.
    ForageModifiers mods;
    // The second call overwrites the first, so with_move 0 reports modifiers without the move
    // points. The numbers are taken before the roll, which may change the unit.
    get_forage_numbers(unit, 1, mods);
    if (with_move == 0) get_forage_numbers(unit, 0, mods);
    const int value = get_best_forage_value(unit);
    int roll = 0;
    int loss = 0;
    const std::string area_name = ainfo[unit_info[unit].area].name;
    UnitForage forage;
    forage.result = forage_unit(unit, with_move, roll, loss);
    const bool reported = !garrison_outside_siege(unit);
    const char* name = get_unit_display_name(unit);
    if (forage.result == 0 && reported) {
        // Net is the roll plus the modifiers: a roll of 4 with modifiers of 2 is told as Mod:2
        // Net:6.
        forage.report = bounded_text("%s %s Forage:%d Lost=%d Mod:%d Net:%d", nation_name_of(nation), name, value,
                                     loss, mods.sum(), roll + mods.sum());
        add_headline(forage.report);
        after_failure(unit, area_name.c_str());
    } else if (forage.result == 1 && reported) {
        forage.report = bounded_text("%s %s Forage:%d GOOD! Mod:%d Net:%d", nation_name_of(nation), name, value,
                                     mods.sum(), roll + mods.sum());
        add_headline(forage.report);
    }
    return forage;
}

void forage_every_unit(int nation)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // The area test keeps units off the map away from code that indexes the area table, and
        // supply states from 2 up cover those already foraged (2) or failed (3).
        if (!forages_for_nation(unit, nation) || !forages_by_kind(unit) || u.area < 0 || u.supply_state >= 2) continue;
        forage_one_of_many(nation, unit);
    }
}

}  // namespace ardensk
