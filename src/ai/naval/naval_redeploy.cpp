/*
 * Decides whether a nation should bring corps home by sea and, if so, ships them from the bases of
 * the minors it holds. ai_naval_redeploy_wanted compares home defence with land forces through
 * HomeRatios and adds tests of war, strategy and place for particular powers. When it says yes,
 * ai_naval_redeploy takes the nations in number order, filters them with candidate_minor, finds
 * base, destination and fleet, and hands the shipment to ai_ship_corps. The tests read the shared
 * game state, so one shipment can change what the next minor finds.
 */
#include "ai/naval/naval_redeploy.h"

#include "ai/economy/garrison_factors.h"
#include "ai/knowledge/fixed_lists.h"
#include "ai/knowledge/nation_record.h"
#include "ai/naval/corps_shipment.h"
#include "ai/naval/fleet_bases.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"

namespace ardensk {

namespace {
constexpr int kEarlyYear = k1807;

int british_strategy() { return ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy; }
bool winter() { return current_season() == SEASON_WINTER; }
int own_field(int nation, int area) { return sum_own_field_land_factors(nation, area); }

// Home defence against the land forces on the map, in the three measures
// the triggers read.
struct HomeRatios {
    // Below 1 when home defence is under a quarter of the land forces.
    int q4 = 0;
    // Below 1 when it is under a third.
    int q3 = 0;
    // Below 1 when it is under two thirds, so this is the first of the three to signal weakness as
    // the defence shrinks.
    int h3 = 0;
};

HomeRatios home_ratios(int nation)
{
    // Zero on either side counts as 1, which keeps the divisions below valid. A nation with
    // neither corps nor defence gets q4 = 4, q3 = 3 and h3 = 1, so it does not read as weak.
    int forces = sum_forces(nation, kForceCorps);
    if (forces == 0) forces = 1;
    int defence = defender_strength(nation);
    if (defence == 0) defence = 1;
    // At peace with Britain but with British troops in France, France
    // counts a quarter of its army as its home defence.
    if (nation == MAJOR_FRANCE && !at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN) &&
        strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE) > 5)
        defence = forces / 4;
    HomeRatios r;
    // Multiplied before dividing, because the integer quotient would lose the fraction: forces 100
    // and defence 50 give q4 = 2, q3 = 1 and h3 = 0. France's quarter, 10 of 40, gives q3 = 0 and
    // h3 = 0, which is enough to make it want a redeploy.
    r.q4 = 4 * defence / forces;
    r.q3 = 3 * defence / forces;
    r.h3 = r.q3 / 2;
    return r;
}

bool northern_free_state_ready(int minor, int base)
{
    return relation_of(MAJOR_GREAT_BRITAIN, minor) == RELATION_FREE_STATE &&
           sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, base) > 5 && sum_field_infantry_militia(minor, base) > 1;
}

bool british_trigger(const HomeRatios& r)
{
    const int strategy = british_strategy();
    if (game_state.year < k1813 && (r.q4 < 1 || count_corps_in_british_areas(MAJOR_GREAT_BRITAIN) == 0))
        return true;
    if (r.h3 < 1 && guerrilla_target_enemy(MAJOR_GREAT_BRITAIN) != -1) return true;
    if (strategy == 3 || strategy == 4) return true;
    if (strategy == 2 && controlling_power(kDenmark) != -1 && controlling_power(kSweden) != -1 &&
        (northern_free_state_ready(kDenmark, kCopenhagen) || northern_free_state_ready(kSweden, kStockholm)))
        return true;
    // The last case needs British field factors at kLisbon while France and Spain are not at war
    // and France's record shows no enforced peace with Spain.
    return !at_war(MAJOR_FRANCE, MAJOR_SPAIN) && nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] == 0 &&
           own_field(MAJOR_GREAT_BRITAIN, kLisbon) > 0;
}

bool spanish_trigger(const HomeRatios& r)
{
    const bool war_with_france = at_war(MAJOR_SPAIN, MAJOR_FRANCE);
    // War with France raises the bar from a third to two thirds: forces 60 and defence 30 give q3
    // = 1 but h3 = 0, so the test fires only in war.
    if (war_with_france ? r.h3 < 1 : r.q3 < 1) return true;
    const NATION& france = nation_info[MAJOR_FRANCE];
    return france.enforced_peace[MAJOR_PRUSSIA] != 0 && france.enforced_peace[MAJOR_AUSTRIA] != 0 &&
           count_corps_in_british_areas(MAJOR_SPAIN) < 2;
}

bool turkish_trigger(const HomeRatios& r)
{
    // When this is -1 both early tests fail and only the ratio decides.
    const int holder = controlling_power(kEgypt);
    if (game_state.year < kEarlyYear) {
        if (holder == MAJOR_TURKEY && own_field(MAJOR_TURKEY, kAlexandria) > 0) return true;
        if (holder != -1 && holder != MAJOR_TURKEY && own_field(MAJOR_TURKEY, kAcre) > 0) return true;
    }
    const bool eastern_war = at_war(MAJOR_TURKEY, MAJOR_RUSSIA) || at_war(MAJOR_TURKEY, MAJOR_AUSTRIA);
    return eastern_war ? r.h3 < 1 : r.q3 < 1;
}

// One mobile corps in a listed area is enough, and the test applies to every nation, even when its
// own trigger says no.
bool far_off_corps(int nation)
{
    for (int area : {432, 450, 462, 463, 469, 513, 522, 625, 734, 753})
        if (count_nation_mobile_corps(nation, area) != 0) return true;
    return false;
}

// Measures British strength in France when the nation is France, and the nation's own strength
// there for Spain and Russia. France's case is the same condition that cuts its defence to a
// quarter in home_ratios.
bool british_ally_in_france(int nation)
{
    const int measured = nation == MAJOR_FRANCE ? MAJOR_GREAT_BRITAIN : nation;
    return is_one_of(nation, {MAJOR_FRANCE, MAJOR_SPAIN, MAJOR_RUSSIA}) &&
           !at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN) && strength_in_nation_territory(measured, MAJOR_FRANCE) > 5;
}

bool listed_pair(int nation, int minor)
{
    switch (nation) {
    case MAJOR_GREAT_BRITAIN: return is_one_of(minor, {7, 33, 35});
    case MAJOR_SPAIN: return is_one_of(minor, {7, 30});
    case MAJOR_TURKEY: {
        const int holder = controlling_power(kEgypt);
        return is_one_of(minor, {30, 40}) ||
               (minor == 41 && own_field(MAJOR_TURKEY, kAcre) > 0 && holder != -1 && holder != MAJOR_TURKEY);
    }
    case MAJOR_RUSSIA: return is_one_of(minor, {33, 34, 35});
    default: return false;
    }
}

bool candidate_minor(int nation, int minor)
{
    if (nation == MAJOR_GREAT_BRITAIN && (minor == 45 || minor == 47) && british_strategy() != 3 &&
        british_strategy() != 4)
        return false;
    // One of the three permissions is enough; the tests that follow still apply whichever one let
    // the minor through.
    if (ai_minor_allowed(nation, minor) <= 0 && !british_ally_in_france(nation) && !listed_pair(nation, minor))
        return false;
    const int relation = relation_of(nation, minor);
    if (relation != RELATION_CONQUERED && relation != RELATION_FREE_STATE) return false;
    if ((minor == 34 || minor == kSweden || (minor == kDenmark && nation == MAJOR_RUSSIA)) && winter()) return false;
    if (minor == kSweden && sum_own_city_land_factors(nation, kStockholm) == 0) return false;
    // Great Britain takes Denmark and Sweden only as free states. A conquered one is refused here,
    // while other minors that got this far pass.
    return nation != MAJOR_GREAT_BRITAIN || (minor != kDenmark && minor != kSweden) ||
           relation == RELATION_FREE_STATE;
}

// A Baltic city Great Britain can land at: held by it, by a nation it
// controls or by an ally.
bool british_city(int area)
{
    const int holder = ainfo[area].city_controller;
    return controlling_power(holder) == MAJOR_GREAT_BRITAIN ||
           relation_of(MAJOR_GREAT_BRITAIN, holder) == RELATION_ALLIED;
}

// Two fixed lists go to kMalta and kGibraltar. For the rest, kLondon gives way to the Baltic from
// k1813 on, but only if kLubeck passes british_city: with kWismar alone the answer is still
// kLondon, with both it is kWismar.
int british_home(int minor)
{
    if (is_one_of(minor, {4, 26, 27, 39, 40, 41, 42, 65, 74, 75})) return kMalta;
    if (is_one_of(minor, {5, 12, 28, 29, 30, 31, 37, 38, 43, 44, 45})) return kGibraltar;
    if (game_state.year < k1813 || !british_city(kLubeck)) return kLondon;
    return british_city(kWismar) ? kWismar : kLubeck;
}

int redeploy_destination(int nation, int minor, int base)
{
    switch (nation) {
    case MAJOR_GREAT_BRITAIN: return british_home(minor);
    case MAJOR_SPAIN: return ainfo[kCadiz].controller == MAJOR_SPAIN ? kCadiz : find_nearest_home_port(MAJOR_SPAIN, base);
    case MAJOR_TURKEY: return kConstantinople;
    default: return find_nearest_home_port(nation, base);
    }
}

// The corps check, which also garrisons the minor's capital when neither
// side holds its city, once for each corps that qualifies.
bool corps_to_bring_home(int nation, int minor, int fleet)
{
    // The scan runs on after the first match because the garrison check belongs to each qualifying
    // corps.
    bool any = false;
    const int capital = nation_info[minor].capital_area;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!ai_shipment_corps(nation, fleet, unit)) continue;
        any = true;
        if (!is_major_power(minor) && sum_own_city_land_factors(nation, capital) == 0 &&
            sum_own_city_land_factors(minor, capital) == 0)
            ai_place_garrison_factors(nation, capital);
    }
    return any;
}

}  // namespace

bool ai_naval_redeploy_wanted(int nation)
{
    const HomeRatios r = home_ratios(nation);
    bool wanted = false;
    switch (nation) {
    case MAJOR_GREAT_BRITAIN: wanted = british_trigger(r); break;
    case MAJOR_SPAIN: wanted = spanish_trigger(r); break;
    case MAJOR_TURKEY: wanted = turkish_trigger(r); break;
    case MAJOR_RUSSIA:
        wanted = r.h3 < 1 || (controlling_power(kSweden) == MAJOR_RUSSIA && game_state.year < kEarlyYear &&
                              own_field(MAJOR_RUSSIA, kStockholm) > 0);
        break;
    default: wanted = r.h3 < 1; break;
    }
    return wanted || far_off_corps(nation);
}

void ai_naval_redeploy(int nation)
{
    debug_log("Scanning Look At Naval Redeploy...");
    if (!nation_info.used(nation) || !ai_naval_redeploy_wanted(nation)) return;
    for (int minor = 0; minor < kNationCount; ++minor) {
        if (!nation_info.used(minor) || !candidate_minor(nation, minor)) continue;
        const int base = ai_fleet_base(minor);
        if (base == -1) continue;
        const int destination = redeploy_destination(nation, minor, base);
        const int fleet = ai_shipment_fleet(nation, base, destination);
        // The fleet test must stay first: corps_to_bring_home may place a garrison, which has no
        // place here when no fleet was found to carry the corps.
        if (fleet == -1 || !corps_to_bring_home(nation, minor, fleet)) continue;
        ai_ship_corps(AiShipmentKind::redeploy, nation, fleet, destination);
    }
}

}  // namespace ardensk
