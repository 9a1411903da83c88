/*
 * Chooses the area where a nation's new or returning unit is put on the map, and finds the
 * nation's main army and front. ai_placement_area sends a corps through land_unit_area first,
 * which may settle the matter through its done flag or pass on a candidate. After that come the
 * fixed ports, and for a corps the capital as last resort; other units go by the ports alone.
 * Nothing here moves a unit or writes to the store: the answers are area numbers, with -1 for
 * none.
 */
#include "ai/economy/placement_areas.h"

#include <cstring>
#include <initializer_list>

#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/depot_routes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kLastWarYearOfTheEast = k1812;

bool one_of(int value, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == value) return true;
    return false;
}

// Gives -1 for an area number not in use, so callers can pass on a failed search without testing
// it first.
int home_of(int area) { return ainfo.used(area) ? ainfo[area].nation : -1; }

// The minors whose land a major may use for its main army; France and the
// nations without a list may use any.
bool minor_on_list(int nation, int home)
{
    switch (nation) {
    case MAJOR_GREAT_BRITAIN: return one_of(home, {kPortugal, 30, kDenmark, kSweden, 45, 47});
    case MAJOR_SPAIN: return one_of(home, {kPortugal, 11, 12, 27, 28, 29, 30, 31, 37, 38, 39, 40, 41, 42});
    case MAJOR_TURKEY: return one_of(home, {11, 12, 37, 38, 39, 40, 41, 42});
    case MAJOR_PRUSSIA:
    case MAJOR_RUSSIA:
    case MAJOR_AUSTRIA: return home == kPoland;
    default: return true;
    }
}

bool free_of_enemies(int nation, int area)
{
    // Both counts must be zero, so a single enemy corps or a hit from the second test rules the
    // area out.
    return count_enemy_corps_in_area(nation, area) + area_has_enemy_of(nation, area) == 0;
}

// The area must hold units of the nation and have a friendly depot within reach, and its home
// nation must be a major or a minor with free state status 1. France and the nations it controls
// do not count areas of Spain or Russia.
bool main_army_may_stand(int nation, int area)
{
    if (count_nation_units_all_boxes(nation, area, 0) <= 0 || find_friendly_depot_area(area, nation) < 0) return false;
    const int home = home_of(area);
    if (home < 0) return false;
    const bool major = is_major_power(home);
    if (!major && free_state_status(home) != 1) return false;
    if (!free_of_enemies(nation, area)) return false;
    if (nation == MAJOR_FRANCE && !major && ai_minor_allowed(MAJOR_FRANCE, home) >= 1) return false;
    if ((nation == MAJOR_FRANCE || controlling_power(nation) == MAJOR_FRANCE) &&
        (home == MAJOR_SPAIN || home == MAJOR_RUSSIA))
        return false;
    // The list restricts minor homes only; land of a major passes without it.
    return major || minor_on_list(nation, home);
}

bool own_controlled_home(int nation, int area)
{
    return ainfo.used(area) && ainfo[area].nation == nation && ainfo[area].controller == nation;
}

// A found area the unit may go to: no enemy, and a friendly depot in or
// next to it, or the nation's own home area under its control.
bool fit_for_placement(int nation, int area)
{
    return area_has_enemy_of(nation, area) == 0 &&
           (find_friendly_depot_area(area, nation) >= 0 || own_controlled_home(nation, area));
}


// Great Britain keeps out of Denmark and Sweden while no enemy threatens them.
bool idle_scandinavian_area(int nation, int area)
{
    const int home = home_of(area);
    // The threat is measured at the home nation's capital, not at the area asked about.
    return nation == MAJOR_GREAT_BRITAIN && (home == kDenmark || home == kSweden) &&
           ai_enemy_land_threat(MAJOR_GREAT_BRITAIN, capital_area_of(home)) == 0;
}

// While France outweighs the allies in the Peninsula, Great Britain's land
// units go there: to the depot nearest Spain's capital.
int british_peninsula_area(int area)
{
    if (!at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE)) return area;
    // An enforced peace still running between France and Spain counts like a war between them.
    if (!at_war(MAJOR_FRANCE, MAJOR_SPAIN) && nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] <= 0) return area;
    if (relation_of(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) != RELATION_ALLIED) return area;
    const int french = strength_in_nation_territory(MAJOR_FRANCE, MAJOR_SPAIN) +
                       strength_in_nation_territory(MAJOR_FRANCE, kPortugal);
    const int allied = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) +
                       strength_in_nation_territory(MAJOR_GREAT_BRITAIN, kPortugal) +
                       defender_strength(MAJOR_SPAIN) + strength_in_nation_territory(MAJOR_SPAIN, kPortugal);
    // Equal strength changes nothing: 30 French against 30 allied factors keep the area given, and
    // 31 against 30 redirect the unit.
    if (french <= allied) return area;
    const int home = home_of(area);
    // An area already in Spain or Portugal is kept, so only units bound elsewhere are redirected.
    if (area >= 0 && (home == MAJOR_SPAIN || home == kPortugal)) return area;
    int depot_area = -1;
    nearest_depot_route(MAJOR_GREAT_BRITAIN, capital_area_of(MAJOR_SPAIN), -1, depot_area);
    const int depot_home = home_of(depot_area);
    // A nearest depot outside the two countries, or none, gives -1, which sends land_unit_area on
    // to its general search.
    return depot_home == MAJOR_SPAIN || depot_home == kPortugal ? depot_area : -1;
}

// True when the search must pass over the area. The unit's own nation counts beside the placing
// one: a minor's unit may not go to a minor home unless that home has free state status 1.
bool excluded_from_search(int nation, int unit_nation, int area)
{
    const int home = home_of(area);
    if (idle_scandinavian_area(nation, area)) return true;
    if (!is_major_power(unit_nation) && !is_major_power(home) && free_state_status(home) != 1) return true;
    if (!free_of_enemies(nation, area)) return true;
    if (nation == MAJOR_FRANCE) {
        const bool eastern_war = at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
        if (one_of(home, {MAJOR_SPAIN, MAJOR_RUSSIA, kPoland}) && eastern_war &&
            game_state.year > kLastWarYearOfTheEast)
            return true;
        if (current_season() == 0 && home == MAJOR_RUSSIA) return true;
    }
    // The depot must stand in the area itself; one next door, which is enough for the caller's
    // supplied_units, does not do here.
    if (find_depot_unit_in_area(nation, area) < 0) return true;
    const int controller = ainfo[area].controller;
    // Control by a nation that this one controls counts as its own.
    return controller != nation && controlling_power(controller) != nation;
}

// The area with most of the nation's field land factors among those where
// it has a city of its own or units beside a depot; -1 when none.
int strongest_supplied_area(int nation, int unit_nation)
{
    int best = -1;
    // Starting below zero lets an area without any field factors win, such as a city of the nation
    // with no troops beside it. On a tie the area met first stays.
    int best_factors = -1;
    for (int area : ainfo.used_indices()) {
        const bool own_city = std::strcmp(ainfo[area].city_name, "None") != 0 && ainfo[area].nation == nation;
        const bool supplied_units =
            count_nation_units_all_boxes(nation, area, 0) > 0 && find_friendly_depot_area(area, nation) >= 0;
        if ((!own_city && !supplied_units) || excluded_from_search(nation, unit_nation, area)) continue;
        const int factors = sum_own_field_land_factors(nation, area);
        if (factors > best_factors) {
            best = area;
            best_factors = factors;
        }
    }
    return best;
}

// Step A for a land unit: a placement found, or the candidate carried on to
// the fixed ports (-1 for none). `done` is set when the search ends here.
int land_unit_area(int nation, int unit, bool& done)
{
    const COUNTER& u = unit_info[unit];
    done = false;
    if (unit_has_special_type(unit, SPECIAL_FEUDAL) == 1 || unit_has_special_type(unit, SPECIAL_COSSACK) == 1) {
        // Feudal units and Cossacks end the search here even when the answer is -1, so they never
        // fall back on the ports or the capital.
        done = true;
        const int province = u.home_provinces[0];
        if (!province_info.used(province) || find_province_area_with_enemy(nation, province) != -1) return -1;
        return province_info[province].capital_area;
    }
    if (unit_has_special_type(unit, SPECIAL_INSURRECTION) == 1) {
        const int capital = capital_area_of(u.nation);
        // With an enemy in the capital, or no usable capital, an insurrection unit goes on through
        // the ordinary search below.
        if (ainfo.used(capital) && area_has_enemy_of(nation, capital) == 0) {
            done = true;
            return capital;
        }
    }
    int area = ai_main_army_area(nation);
    // A minor with a main army area of its own takes that of its controlling power instead;
    // without one it keeps -1 and goes to the general search.
    if (area >= 0 && !is_major_power(nation)) area = ai_main_army_area(controlling_power(nation));
    if (nation == MAJOR_GREAT_BRITAIN) {
        area = british_peninsula_area(area);
        if (area >= 0 && idle_scandinavian_area(nation, area)) area = -1;
    }
    if (area >= 0) {
        done = fit_for_placement(nation, area);
        // An unfit main army area skips the general search: -1 goes back with done unset, and the
        // fixed ports and the capital are tried next.
        return done ? area : -1;
    }
    area = strongest_supplied_area(nation, u.nation);
    // Unlike the branch above, an unfit area is still returned as a candidate. It stands unless a
    // fixed port replaces it, and then the capital is not tried.
    done = area >= 0 && fit_for_placement(nation, area);
    return area;
}

// The ports in which each nation's fleets refit, in the order tried: the
// last one that qualifies wins.
struct FixedPorts {
    int nation;
    int ports[2];  ///< -1 for none
};
constexpr FixedPorts kFixedPorts[] = {
    {MAJOR_FRANCE, {93, 117}}, {MAJOR_GREAT_BRITAIN, {120, 122}}, {MAJOR_SPAIN, {79, -1}},
    {MAJOR_TURKEY, {572, -1}}, {MAJOR_RUSSIA, {223, 272}},        {MAJOR_AUSTRIA, {174, -1}},
    {kPortugal, {77, -1}},     {15, {404, -1}},                   {26, {647, -1}},
    {31, {630, -1}},           {kDenmark, {416, -1}},             {kSweden, {645, -1}},
    {40, {513, -1}},
};

int fixed_port_for(int nation, int unit, int candidate)
{
    for (const FixedPorts& entry : kFixedPorts) {
        if (entry.nation != nation) continue;
        // A qualifying port overrides the candidate passed in. For France, 117 beats 93 when the
        // unit can refit in both; a nation without an entry gets its candidate back unchanged.
        for (int port : entry.ports)
            if (port >= 0 && fleet_can_refit_in_port(port, unit) == 1) candidate = port;
    }
    return candidate;
}

// The nation's capital when it can take a land unit, for a lent unit its
// lender's; -1 otherwise.
int usable_capital(int nation, int unit)
{
    const int lender = unit_info[unit].lender;
    const int holder = nation_info.valid_index(lender) ? lender : nation;
    const int capital = capital_area_of(holder);
    if (!ainfo.used(capital)) return -1;
    const AINFO& a = ainfo[capital];
    if (a.controller != nation || a.siege != 0) return -1;
    // Enemies in the field and in the city are summed apart, and either kind closes the capital to
    // the unit.
    if (sum_enemy_land_factors_in_area(nation, capital) > 0 || sum_enemy_city_factors(nation, capital) > 0) return -1;
    return capital;
}

}  // namespace

int ai_main_army_area(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    int best = -1;
    int best_count = 0;
    for (int area : ainfo.used_indices()) {
        if (!main_army_may_stand(nation, area)) continue;
        const int count = count_nation_units_all_boxes(nation, area, 0);
        // On equal counts the area met first stays the main army area.
        if (count > best_count) {
            best = area;
            best_count = count;
        }
    }
    return best;
}

// Looks through the nation's home areas for those next to a field where a nation at war with it
// has the majority, and returns the one nearest the capital, or -1 when no such area exists.
int ai_front_area(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int capital = nation_info[nation].capital_area;
    int best = -1;
    int best_distance = 0;
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].nation != nation) continue;
        for (int neighbour : ainfo[area].neighbours) {
            const int holder = box_majority_nation(neighbour, AREALOC_FIELD_FIRST);
            // The war must be recorded in both directions, and a neighbour without a majority
            // holder is passed over.
            if (holder < 0 || !at_war(nation, holder) || !at_war(holder, nation)) continue;
            // No area can be nearer than the capital itself, so the search ends at once.
            if (area == capital) return area;
            const int distance = area_distance(area, capital);
            // The test for -1 is needed because best_distance starts at 0, which no first distance
            // could undercut.
            if (best == -1 || distance < best_distance) {
                best = area;
                best_distance = distance;
            }
            // One hostile neighbour is enough, as the distance depends on the area alone and
            // further neighbours cannot change it.
            break;
        }
    }
    return best;
}

int ai_placement_area(int nation, int unit)
{
    if (!nation_info.valid_index(nation) || !unit_info.used(unit)) return -1;
    const bool land = unit_kind(unit) == UNIT_KIND_CORPS;
    int candidate = -1;
    if (land) {
        bool done = false;
        candidate = land_unit_area(nation, unit, done);
        // When done is set the answer is final, even if it is -1.
        if (done) return candidate;
    }
    candidate = fixed_port_for(nation, unit, candidate);
    if (candidate != -1) return candidate;
    // Units other than corps get no capital fallback, so a fleet without a qualifying fixed port
    // stays unplaced.
    return land ? usable_capital(nation, unit) : -1;
}

}  // namespace ardensk
