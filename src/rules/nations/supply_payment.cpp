/*
 * Settles the supply of a nation's land units one at a time in unit order, against a running
 * balance that starts as its treasury. A unit shut in a besieged city tries the city's forage
 * first; whatever that leaves open goes to payment, and a unit nobody pays for forages in the
 * open. The outcome stands in the unit's supply_state, which also keeps a settled unit from being
 * taken up again. The treasury is charged once, after the last unit. The depots' marks are
 * compared before and after the run, because the cost search changes them along the way. The
 * search for an unsupplied unit stands apart and charges nothing.
 */
#include "rules/nations/supply_payment.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/areas/area_depots.h"
#include "model/areas/area_scan.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/supply/forage.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/siege_supply.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/supply_terms.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

// The nation itself or a nation it controls.
bool commands(int nation, int other) { return supply_terms::controlled_by(other, nation); }

// A corps or garrison in use, named, not special, on the map or aboard a
// carrier of the nation's side, that the nation feeds (its own, a
// controlled nation's or a free state's).
bool fed_by(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.name[0] == '\0' || area_scan::is_special(unit)) return false;
    if (!unit_is_kind(unit, UNIT_KIND_CORPS) && !unit_is_kind(unit, UNIT_KIND_GARRISON)) return false;
    if (!commands(nation, u.nation) && relation_of(nation, u.nation) != RELATION_FREE_STATE) return false;
    if (supply_terms::placed(u)) return true;
    // A unit that is neither placed nor carried, such as one in the force pool, is not fed. A
    // carried one depends on its carrier's nation as well as its own, so a missing carrier refuses
    // it.
    if (!supply_terms::carried(u)) return false;
    const COUNTER* carrier = unit_info.find(u.carrier);
    return carrier != nullptr && commands(nation, carrier->nation);
}

const char* nation_name(int nation) { return nation_info.used(nation) ? nation_info[nation].name : ""; }


// The unit starved: it leaves the map for the pool.
void eliminate(int unit)
{
    COUNTER& u = unit_info[unit];
    u.area = LOCATION_FORCE_POOL;
    u.slot = -1;
    (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(unit);
}

// A unit shut in a besieged city that cannot be fed by sea lives off the
// city. True when that settled the unit; false when it goes on to payment.
bool siege_forage(int unit)
{
    COUNTER& u = unit_info[unit];
    // Kept before the forage runs, because a failed forage can already have put the unit into the
    // force pool, and the headlines still have to name the city.
    const int area = u.area;
    const char* nation = nation_name(u.nation);
    int roll = 0;
    int loss = 0;
    const int r = forage_unit(unit, 1, roll, loss);
    // A negative result settles the unit in silence: no headline, and no payment afterwards.
    if (r < 0) return true;
    add_headline(bounded_text("%s %s Attempting Forage Since They Are Besieged!", nation, get_unit_display_name(unit)));
    if (r == 1) {
        add_headline(bounded_text("%s %s Forage Successful", nation, get_unit_display_name(unit)));
        return true;
    }
    // Results other than 0 (failed) and 1 (fed) leave the unit unsettled, so the caller goes on to
    // payment.
    if (r != 0) return false;
    add_headline(bounded_text("%s %s Failed Forage At %s, Lost %d Factors", nation, get_unit_display_name(unit),
                              area_name_of(area), loss));
    // Here -1 means the unit still has strength. It survives the failed forage only if it has
    // strength left and was not moved to the pool meanwhile.
    if (unit_has_no_strength(unit) == -1 && u.area != LOCATION_FORCE_POOL) return true;
    add_headline(bounded_text("%s %s Eliminated At %s Due To Failed Forage", nation, get_unit_display_name(unit),
                              area_name_of(area)));
    eliminate(unit);
    return true;
}

// True for a unit in box 1 or 3 of a besieged area when neither a sea depot near the port nor a
// depot in the port can feed it.
bool shut_in_city(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int area = u.area;
    if (!ainfo.valid_index(area) || ainfo[area].siege != 1) return false;
    if (u.slot != 1 && u.slot != 3) return false;
    const int besieger = city_besieger(area);
    // A besieger that is the unit's own nation or its controlling power shuts nobody in. With -1,
    // no besieger found, the test goes on to the depots, and the guard keeps that -1 from matching
    // a controlling power of -1.
    if (besieger == u.nation || (besieger != -1 && besieger == controlling_power(u.nation))) return false;
    return find_sea_depot_near_port(nation, area) < 0 && find_depot_in_port(area) < 0;
}

// What the nation pays for the unit this turn; -1 when it is not paid for.
float payment(int unit, float money, bool turkish_rule)
{
    const COUNTER& u = unit_info[unit];
    if (supply_terms::carried(u)) return -1;
    const float cost = unit_supply_cost(unit);
    if (turkish_rule && ainfo.valid_index(u.area)) {
        const int home = ainfo[u.area].nation;
        // In 1805 a computer-played Turkey feeds its corps in Egypt and Syria
        // for nothing while it holds neither.
        if (home == kEgypt || home == kSyria) return 0.5f;
    }
    // The balance may be used up exactly: with 3 left a cost of 3 is paid, a cost of 4 gives -1
    // and the unit forages. A carried unit was refused above whatever the balance.
    if (cost < 0 || money - cost < 0) return -1;
    return cost == 0 ? 0.5f : cost;
}

// The unit lives off the land because nobody pays for it.
void open_forage(int nation, int unit)
{
    COUNTER& u = unit_info[unit];
    // Value and modifiers are taken before the forage, so the headlines show the figures as they
    // stood at the roll. Net is roll plus modifier: a roll of 4 with a modifier of -1 is told as
    // Net:3.
    const int value = get_best_forage_value(unit);
    ForageModifiers mods;
    (void)get_forage_numbers(unit, 1, mods);
    const int mod = mods.sum();
    int roll = 0;
    int loss = 0;
    const int r = forage_unit(unit, 1, roll, loss);
    if (r < 0) return;
    const bool reported = unit_is_kind(unit, UNIT_KIND_CORPS) || (ainfo.valid_index(u.area) && ainfo[u.area].siege == 1);
    // Leaving here also skips the elimination and the marks below. It concerns units other than
    // corps outside a siege; forage_nation puts its garrisons outside a siege in supply before
    // they get this far.
    if (!reported) return;
    if (r == 1) {
        add_headline(bounded_text("%s %s Forage:%d GOOD! Mod:%d Net:%d", nation_name(nation), get_unit_display_name(unit),
                                  value, mod, roll + mod));
        return;
    }
    if (r != 0) return;
    add_headline(bounded_text("%s %s Forage:%d Lost=%d Mod:%d Net:%d", nation_name(nation), get_unit_display_name(unit),
                              value, loss, mod, roll + mod));
    if (unit_has_no_strength(unit) != -1) {
        add_headline(
            bounded_text("%s %s Eliminated Due To Failed Forage", nation_name(u.nation), get_unit_display_name(unit)));
        eliminate(unit);
        return;
    }
    // The survivor of a failed forage cannot move any more. State 3 is one of the two that
    // forage_nation skips, so a second run in the same phase does not make it forage again.
    u.supply_state = 3;
    u.movement_points = 0;
    u.forage_flag = 1;
    mark_unit_changed(unit);
}

// The supply marks of the depots (state and forage flag), to mark those
// the cost search set in supply.
using DepotMarks = std::vector<std::pair<int, int>>;

// Indexed by unit number, hence sized for every unit; numbers that are no depot keep 0, 0 and are
// not looked at in the comparison.
DepotMarks depot_marks()
{
    DepotMarks marks(static_cast<std::size_t>(kUnitCount), {0, 0});
    for (int unit : unit_info.used_indices())
        if (supply_terms::is_depot(unit))
            marks[static_cast<std::size_t>(unit)] = {unit_info[unit].supply_state, unit_info[unit].forage_flag};
    return marks;
}

void mark_depots_changed_since(const DepotMarks& before)
{
    // A second snapshot is compared with the first, so a depot is marked once however many units
    // drew on it, and an untouched depot is not marked.
    const DepotMarks after = depot_marks();
    for (int unit : unit_info.used_indices())
        if (supply_terms::is_depot(unit) && after[static_cast<std::size_t>(unit)] != before[static_cast<std::size_t>(unit)])
            mark_unit_changed(unit);
}

}  // namespace

void forage_nation(int nation)
{
    if (!nation_info.used(nation)) return;
    const bool turkish_rule = nation == MAJOR_TURKEY && is_computer_player(MAJOR_TURKEY) == 1 &&
                              game_state.year == 1805 && !supply_terms::holds(MAJOR_TURKEY, kEgypt);
    // Each payment lowers this balance at once, so unit order decides who is fed. With 3 money and
    // costs of 2, 2 and 1, the first is paid, the second forages and the third is paid from the
    // last 1.
    float money = static_cast<float>(nation_info[nation].money);
    float paid = 0;
    const DepotMarks depots_before = depot_marks();
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (!fed_by(nation, unit) || u.supply_state == 2 || u.supply_state == 3) continue;
        const bool besieged_area = ainfo.valid_index(u.area) && ainfo[u.area].siege == 1;
        if (unit_is_kind(unit, UNIT_KIND_GARRISON)) {
            // The recheck can change the area's siege flag, so the next line reads the flag afresh
            // instead of using besieged_area. A garrison found free of a siege is supplied at no
            // cost.
            if (besieged_area) recheck_siege_flags(u.area);
            if (!ainfo.valid_index(u.area) || ainfo[u.area].siege != 1) {
                supply_terms::set_in_supply(u);
                mark_unit_changed(unit);
                continue;
            }
        }
        // The forage is rolled only for a unit that is shut in; one it leaves unsettled falls
        // through to payment like the others.
        if (shut_in_city(nation, unit) && siege_forage(unit)) continue;
        const float cost = payment(unit, money, turkish_rule);
        if (cost >= 0) {
            paid += cost;
            money -= cost;
            supply_terms::set_in_supply(u);
            mark_unit_changed(unit);
            continue;
        }
        open_forage(nation, unit);
    }
    mark_depots_changed_since(depots_before);
    // Halves are added up across the units and cut off once at the end: payments of 0.5, 0.5 and
    // 2.5 make 3.5 and take 3. Truncating each payment would have taken only 2.
    nation_info[nation].money -= static_cast<int>(std::trunc(paid));
    mark_nation_changed(nation);
}

int first_unsupplied_unit(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (!ainfo.valid_index(unit.area)) continue;
        // Narrower than fed_by: a controlled nation's units are passed over unless that nation is
        // a free state of this one.
        if (unit.nation != nation && relation_of(nation, unit.nation) != RELATION_FREE_STATE) continue;
        if (unit_kind(u) == UNIT_KIND_FLEET || unit.supply_state != -1 || area_scan::is_special(u)) continue;
        // The depot search runs for each candidate until one fails, so units after the one
        // returned have not been examined.
        if (set_land_unit_supply(u) == -1) return u;
    }
    return -1;
}

}  // namespace ardensk
