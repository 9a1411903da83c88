/*
 * Decides whether a major may weigh war on one minor and by which way it would come, and sets the
 * route's modifier. ai_minor_dow_target_open runs its tests in a fixed order: silent filters
 * first, then an alliance and a few special rules, then the land route, and only if that fails the
 * sea. Some rules come after the land test and bind both routes. The sea choice lives in the
 * caller's MinorDowSea: once it holds a crossing, other minors can be opened by land only, until
 * the caller drops it.
 */
#include "ai/diplomacy/minor_dow_targets.h"

#include <cstring>

#include "ai/knowledge/fixed_lists.h"
#include "games/player_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_routes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/naval_searches.h"

namespace ardensk {

namespace {

bool in_range(int value, int first, int last)
{
    return value >= first && value <= last;
}

bool uncontrolled(int nation)
{
    return controlling_power(nation) == -1;
}

// Used to keep an order of conquest: a minor stays closed until each one listed has some
// controller, whoever that is.
bool any_uncontrolled(std::initializer_list<int> nations)
{
    for (int n : nations)
        if (uncontrolled(n)) return true;
    return false;
}

bool winter()
{
    return current_season() == SEASON_WINTER;
}

const char* name_of(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].name : "";
}

// The minors passed over without a word.
bool filtered_out(int nation, int minor)
{
    const NATION& m = nation_info[minor];
    if (minor == 32 || minor == 69 || !nation_info.used(minor) || m.kind != NATION_KIND_MINOR) return true;
    const int relation = relation_of(nation, minor);
    if (relation == RELATION_CONQUERED || relation == RELATION_FREE_STATE) return true;
    const int capital = m.capital_area;
    // The capital's province and nation are read only for an area in use; without one the minor
    // skips these two tests and goes on to the rest.
    if (ainfo.used(capital)) {
        const int province = ainfo[capital].province;
        if (province_info.valid_index(province) && province_info[province].controller == nation) return true;
        if (ainfo[capital].nation == 76 || ainfo[capital].nation == 77) return true;
    }
    if (area_control_kind(minor) == -2 || std::strcmp(m.name, "United States") == 0) return true;
    if (is_one_of(nation, {MAJOR_FRANCE, MAJOR_PRUSSIA, MAJOR_AUSTRIA}) && ai_minor_allowed(nation, minor) > 0) return true;
    // The flag alone does not promise a shared border: land_route still asks border_area_with and
    // takes a minor without one at a worse modifier.
    if (ai_nation[nation].borders[minor] != 1 || !uncontrolled(minor)) return true;
    if (m.name[0] == '\0' || m.name[0] == '*') return true;
    // Minors 31, 34 and 36 are passed over once 30, 35 or 33 respectively has conquered them, even
    // though controlling_power gives -1 for them.
    return (minor == 31 && relation_of(30, 31) == RELATION_CONQUERED) ||
           (minor == 34 && relation_of(35, 34) == RELATION_CONQUERED) ||
           (minor == 36 && relation_of(33, 36) == RELATION_CONQUERED);
}

// France could raise a state from one of the minor's provinces.
bool holds_creatable_province(int minor)
{
    for (int p : province_info.used_indices())
        if (province_info[p].owner == minor && find_creatable_state(p, MAJOR_FRANCE) != -1) return true;
    return false;
}

bool further_skip(int nation, int minor)
{
    // The first rule binds whichever nation asks, France included, and leaves the scan of the
    // provinces to the last. The other two keep an order: Spain leaves 11 and 12 until 7 has a
    // controller, Turkey leaves 38 and 39 while it is at war with 40.
    const bool partner_of_france = relation_of(MAJOR_PRUSSIA, MAJOR_FRANCE) == RELATION_ALLIED ||
                                   relation_of(MAJOR_AUSTRIA, MAJOR_FRANCE) == RELATION_ALLIED;
    if (partner_of_france && controlling_power(77) == MAJOR_FRANCE && holds_creatable_province(minor)) {
        debug_log(bounded_text("Too Risky To DOW %s", name_of(minor)));
        return true;
    }
    if (nation == MAJOR_SPAIN && is_one_of(minor, {11, 12}) && uncontrolled(7)) return true;
    return nation == MAJOR_TURKEY && is_one_of(minor, {38, 39}) && at_war(MAJOR_TURKEY, 40);
}

// The land route: true when the nation's corps in reach outweigh what
// defends the minor, with the border's modifier.
bool land_route(int nation, int minor, int& d)
{
    const bool counted_apart = (nation == MAJOR_PRUSSIA && is_one_of(minor, {33, 35})) ||
                               (is_one_of(nation, {MAJOR_SPAIN, MAJOR_TURKEY}) && is_one_of(minor, {37, 38, 39})) ||
                               (nation == MAJOR_RUSSIA && minor == 33);
    if (counted_apart && ai_count_reach_factors(nation, minor, 1, -1) > 0) {
        debug_log(bounded_text("No Units In Range Of %s", name_of(minor)));
        return false;
    }
    // Turkey in 1805 is counted by a routine of its own; land_route_holds repeats the test with
    // the common one.
    const int reach = nation == MAJOR_TURKEY && game_state.year == k1805
                          ? ai_count_reach_factors_dow(nation, minor, 1, -1)
                          : ai_count_reach_factors(nation, minor, 1, -1);
    // Example: 3 reinforcements due and 5 factors in range need 3 + 2 = 5, so a reach of 4 fails.
    // The floor of 1 keeps a reach of 0 from ever being enough.
    int need = reinforcements_due(minor) + ai_friendly_factors_in_range(nation, capital_area_of(minor)) / 2;
    if (need < 1) need = 1;
    if (reach < need) {
        debug_log(bounded_text("Not Enough Factors In Range Of %s", name_of(minor)));
        return false;
    }
    // Reached only on success, so a failed land route leaves d untouched.
    d += border_area_with(nation, minor) > 0 ? 3 : -6;
    return true;
}

bool mobile_corps_at(std::initializer_list<int> areas)
{
    for (int area : areas)
        if (count_friendly_mobile_corps(MAJOR_FRANCE, area) != 0) return true;
    return false;
}

// Runs whether or not a land route was found, so these rules close the sea as well. For some
// minors France needs a mobile corps at one of two fixed areas; others wait for a conquest, as
// Prussia leaves 66 and 67 until it has conquered 20.
bool skip_after_reach(int nation, int minor)
{
    const int year = game_state.year;
    if (nation == MAJOR_FRANCE) {
        if (is_one_of(minor, {20, 67}) && !mobile_corps_at({408, 409})) return true;
        if (is_one_of(minor, {66, 78}) && !mobile_corps_at({411, 477})) return true;
        if (minor == 33 && at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) && at_war(MAJOR_FRANCE, MAJOR_AUSTRIA)) return true;
    }
    if (nation == MAJOR_PRUSSIA && is_one_of(minor, {66, 67}) && relation_of(MAJOR_PRUSSIA, 20) != RELATION_CONQUERED)
        return true;
    if (nation == MAJOR_GREAT_BRITAIN) {
        if (minor == 7 && year == k1805) return true;
        const int hold = relation_of(MAJOR_GREAT_BRITAIN, 33);
        if (is_one_of(minor, {34, 35}) && hold != RELATION_CONQUERED && hold != RELATION_FREE_STATE) return true;
    }
    return nation == MAJOR_TURKEY && minor == 30 && winter() && year == k1805 &&
           ai_nation[MAJOR_TURKEY].grand_strategy == 2;
}

// The fixed rules that close a sea route to a minor.
bool sea_route_closed(int nation, int minor)
{
    // Other minors must have a controller before this group can open: for Spain 11, 12 and 37, for
    // Turkey 40 under strategy 0 and 38 to 41 under strategy 1.
    const bool west = in_range(minor, 26, 31) || minor == 44;
    const int strategy = ai_nation[nation].grand_strategy;
    const bool turkey_computer = is_computer_player(MAJOR_TURKEY) == 1;
    const bool spain_computer = is_computer_player(MAJOR_SPAIN) == 1;
    switch (nation) {
    case MAJOR_SPAIN:
        if (west && any_uncontrolled({11, 12, 37})) return true;
        if (is_one_of(minor, {26, 27})) return true;
        // Example: with 11 and 12 controlled but 37 free, minor 40 stays closed to Spain. Once 37
        // has a controller too, a war with 7 still closes it as long as 7 has defenders.
        if (is_one_of(minor, {38, 39, 40}) &&
            (any_uncontrolled({11, 12, 37}) || (at_war(MAJOR_SPAIN, 7) && defender_strength(7) > 0)))
            return true;
        if (is_one_of(minor, {12, 37}) && uncontrolled(11)) return true;
        if (is_one_of(minor, {70, 73})) return true;
        break;
    case MAJOR_TURKEY:
        if (strategy == 0 && west && uncontrolled(40)) return true;
        if (strategy == 1 && west && any_uncontrolled({38, 39, 40, 41})) return true;
        if (is_one_of(minor, {11, 12, 37}) && any_uncontrolled({38, 39, 40})) return true;
        if (is_one_of(minor, {38, 39}) && uncontrolled(40)) return true;
        if (minor == 70) return true;
        break;
    case MAJOR_GREAT_BRITAIN:
        if (in_range(minor, 26, 31) || is_one_of(minor, {41, 42, 65}) || (minor == 40 && turkey_computer)) return true;
        if (is_one_of(minor, {7, 11}) && spain_computer) return true;
        if ((is_one_of(minor, {11, 30, 31, 44}) || (minor == 40 && turkey_computer)) && any_uncontrolled({12, 37, 38, 39}))
            return true;
        if ((is_one_of(minor, {11, 12}) || in_range(minor, 37, 40)) &&
            relation_of(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) == RELATION_ALLIED && at_war(MAJOR_SPAIN, MAJOR_FRANCE))
            return true;
        if (is_one_of(minor, {70, 73})) return true;
        // The minor plays no part here: in 1805, with France not played by the computer, French
        // control of 7, 33 or 35 closes every sea route for Great Britain.
        if (game_state.year == k1805 && is_computer_player(MAJOR_FRANCE) != 1 &&
            (controlling_power(7) == MAJOR_FRANCE || controlling_power(33) == MAJOR_FRANCE ||
             controlling_power(35) == MAJOR_FRANCE))
            return true;
        break;
    case MAJOR_RUSSIA:
        if (is_one_of(minor, {34, 36})) return true;
        break;
    default: break;
    }
    // Applies to any nation, also those without a case above: 29 opens only to one that controls
    // 27, 28 or 30.
    if (minor == 29) {
        bool holds = false;
        for (int other : {27, 28, 30}) holds = holds || controlling_power(other) == nation;
        if (!holds) return true;
    }
    return false;
}

// Minors Great Britain and Russia leave alone before 1814, route or none.
bool protected_minor(int nation, int minor)
{
    // The caller asks this after the land test but before settling either route, so it bars a
    // minor by land too.
    if ((nation != MAJOR_GREAT_BRITAIN && nation != MAJOR_RUSSIA) || game_state.year >= 1814) return false;
    if (is_one_of(minor, {8, 15, 19, 20, 36, 43, 51, 78}) || in_range(minor, 26, 30) || in_range(minor, 65, 68)) return true;
    return minor == 7 && is_computer_player(MAJOR_SPAIN) == 1;
}

bool invasion_refused(int nation, int minor)
{
    const bool north = is_one_of(minor, {8, 15, 19, 20, 66, 67, 68, 78});
    const bool south = is_one_of(minor, {11, 12}) || in_range(minor, 37, 40);
    if (nation == MAJOR_RUSSIA && is_one_of(minor, {33, 35}) && winter()) return true;
    if (nation == MAJOR_RUSSIA && (north || minor == 33) && game_state.year < 1812) return true;
    // Reads ai_grand_strategy from nation_info, a different field from the ai_nation
    // grand_strategy that sea_route_closed uses.
    if (nation == MAJOR_GREAT_BRITAIN && nation_info[MAJOR_GREAT_BRITAIN].ai_grand_strategy != 4 && north) return true;
    if (nation == MAJOR_GREAT_BRITAIN && (at_war(MAJOR_SPAIN, MAJOR_FRANCE) || game_state.year > 1812) && south)
        return true;
    return nation == MAJOR_SPAIN && (north || is_one_of(minor, {33, 35}));
}

// A neighbour of the minor whose best port the nation holds gives it a
// landing even when the minor has no port of its own.
bool port_near(int nation, int minor)
{
    // A port of the minor's own is enough, whoever holds it. Otherwise each neighbour's best port
    // is tried, and valid_index rejects the -1 of a neighbour without one.
    if (best_port_for_nation(minor) != -1) return true;
    for (int other = 0; other < kNationCount; ++other) {
        if (other == minor || !nation_info.used(other) || border_area_with(minor, other) < 0) continue;
        const int port = best_port_for_nation(other);
        if (ainfo.valid_index(port) && ainfo[port].city_controller == nation) return true;
    }
    return false;
}

const char* unit_name(int unit)
{
    return unit_info.valid_index(unit) ? unit_info[unit].name : "";
}

// The sea route by one crossing; true with the embarkation chosen.
bool sea_route(int nation, int minor, MinorDowSea& sea, int& d)
{
    const int enemies = count_major_enemies(nation);
    // Great Britain still considers an invasion with two major enemies, the others with one at
    // most.
    if (enemies >= (nation == MAJOR_GREAT_BRITAIN ? 3 : 2)) return false;
    if (invasion_refused(nation, minor) || !port_near(nation, minor)) {
        debug_log("Amphib Invasion Not Available!");
        return false;
    }
    if (winter()) {
        debug_log("Winter Amphib Invasion Not Available!");
        return false;
    }
    int fleet = -1, landing = -1, last = -1;
    // The route search runs only when the minor has a home port area. On success fleet is an index
    // into unit_info, which is why the lookup further down must stay after the -1 test.
    const int route = find_home_port_area(minor) == -1 ? -1 : ai_route_with_crossing(nation, minor, fleet, landing, last);
    if (route == -1) {
        debug_log("Cannot Reach!");
        return false;
    }
    if (nation == MAJOR_FRANCE && game_state.year == k1805) {
        debug_log("Amphib Invasion Too Risky!");
        return false;
    }
    const COUNTER& f = unit_info[fleet];
    if (f.nation != nation && controlling_power(f.nation) == nation) {
        debug_log(bounded_text("Amphib Invasion Not Available With %s", unit_name(fleet)));
        return false;
    }
    d = 0;
    int need = reinforcements_due(minor) - (nation == MAJOR_GREAT_BRITAIN ? 2 : 0);
    const int have = sum_field_infantry_militia(nation, f.area);
    // Great Britain gets by with 2 fewer: against 5 due it needs 3, another major 5. The check is
    // waived when the two are already at war or no reinforcements are due.
    if (!at_war(nation, minor) && reinforcements_due(minor) > 0 && have < need) {
        debug_log(bounded_text("Insufficient Forces At %s To Invade!", ainfo[f.area].city_name));
        return false;
    }
    debug_log(bounded_text("Amphib Invasion Available With %s", unit_name(fleet)));
    sea = MinorDowSea{f.area, minor};
    if ((nation == MAJOR_SPAIN && minor == 11 && !at_war(MAJOR_SPAIN, 7)) ||
        (nation == MAJOR_TURKEY && minor == 39 && !at_war(MAJOR_TURKEY, 40)))
        d += 2;
    // Whole-number division. After a passed force check with a need of at least 1 this always
    // holds; with a need of 0 and no troops at the fleet, 0 < 0 fails and there is no bonus.
    if (need / 3 < have) d += 3;
    return true;
}

// The last test of a land route: something must still get there.
bool land_route_holds(int nation, int minor)
{
    // Except for Turkey in 1805, land_route has already required at least 1 from this same count.
    // Own troops on a stored invasion base on land are added, so they can keep the route open when
    // the reach is 0.
    int reach = ai_count_reach_factors(nation, minor, 1, -1);
    const int base = ai_nation[nation].invasion_base[minor];
    if (ainfo.used(base) && ainfo[base].is_sea == 0) reach += sum_own_field_land_factors(nation, base);
    return reach != 0;
}

}  // namespace

bool ai_minor_dow_target_open(int nation, int minor, MinorDowSea& sea, int& d)
{
    if (filtered_out(nation, minor)) return false;
    debug_log("= = = = = = = = = = = = = = = = = =");
    debug_log(bounded_text("Checking Minor %s", name_of(minor)));
    if (relation_of(nation, minor) == RELATION_ALLIED) {
        debug_log(bounded_text("%s Is Allied With %s. No DOW Check.", name_of(nation), name_of(minor)));
        return false;
    }
    if (further_skip(nation, minor)) return false;
    // Land is tried first and may already have changed d when a later test returns false, so d has
    // meaning only with a true result.
    const bool by_land = land_route(nation, minor, d);
    if (skip_after_reach(nation, minor)) return false;
    if (!by_land) {
        // An earlier crossing holds back only minors without a land route; the others go on to the
        // tests below.
        if (sea.chosen()) {
            debug_log("Multiple Amphib Invasion Not Available!");
            return false;
        }
        if (sea_route_closed(nation, minor)) {
            debug_log("Amphib Invasion Not Available!");
            return false;
        }
    }
    if (protected_minor(nation, minor)) return false;
    if (!by_land) return sea_route(nation, minor, sea, d);
    return land_route_holds(nation, minor);
}

}  // namespace ardensk
