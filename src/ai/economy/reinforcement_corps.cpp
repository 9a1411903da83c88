// The land steps of the reinforcement phase: corps placed from the pool at
// home, at the front or in the capital, corps refilled near their depots,
// and the factors no corps can use turned into infantry.
#include <initializer_list>

#include "ai/knowledge/fixed_lists.h"
#include "ai/economy/garrison_factors.h"
#include "ai/economy/placement_areas.h"
#include "ai/economy/pool_placement.h"
#include "ai/economy/reinforcement_steps.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unplaced_units.h"
#include "rules/areas/depot_routes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/reinforcement_conversion.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {
constexpr int kLastHomeDefenceYear = k1813;
constexpr int kLongestDepotRoute = 2;

int maximum(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_maximum];
}

int current(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

bool off_map_waiting(const COUNTER& u)
{
    // Both places count as waiting, so a unit that place_in_field has made unplaced without
    // finding it an area is looked at again in a later pass.
    return u.area == LOCATION_FORCE_POOL || u.area == LOCATION_UNPLACED;
}

bool has_special_type_of(int unit, std::initializer_list<int> types)
{
    for (int type : types)
        if (unit_has_special_type(unit, type) == 1) return true;
    return false;
}

// Feudal, Cossack, guerrilla and insurrection corps are raised by rules of
// their own.
bool raised_by_own_rules(int unit)
{
    return has_special_type_of(unit, {SPECIAL_FEUDAL, SPECIAL_COSSACK, SPECIAL_GUERRILLA, SPECIAL_INSURRECTION});
}

bool infantry_due(int nation)
{
    return ai_due_this_turn(nation, FACTOR_INFANTRY) || ai_due_this_turn(nation, FACTOR_MILITIA);
}

// A placed corps (marked by its placement) filled from the pool and paid
// for.
void fill_new_corps(int nation, int unit)
{
    ai_fill_from_pool(nation, unit, FACTOR_GUARD, FACTOR_ARTILLERY);
    ai_garrisons_feed_corps(unit);
    // Charged once for the corps, however many factors it drew, even none.
    ai_charge_placement_fee(nation);
}

// Each nonzero maximum of the corps has factors due that can fill it.
bool corps_ready(int nation, const COUNTER& u)
{
    const int guard = maximum(u, FACTOR_GUARD);
    const int infantry = maximum(u, FACTOR_INFANTRY);
    const int cavalry = maximum(u, FACTOR_CAVALRY);
    const int artillery = maximum(u, FACTOR_ARTILLERY);
    if (guard + infantry + cavalry + artillery + maximum(u, FACTOR_MILITIA) <= 0) return false;
    // Guard and cavalry are tested only for a corps without an infantry maximum. Maxima of 10
    // infantry and 2 cavalry pass with militia alone due, while a corps with cavalry alone needs
    // cavalry due.
    if (guard > 0 && infantry == 0 && !ai_due_this_turn(nation, FACTOR_GUARD)) return false;
    if (infantry > 0 && !infantry_due(nation)) return false;
    if (cavalry > 0 && infantry == 0 && !ai_due_this_turn(nation, FACTOR_CAVALRY)) return false;
    // Artillery is tested whatever else the corps can hold: with maxima of 10 infantry and 1
    // artillery it waits until artillery is due too.
    return artillery <= 0 || ai_due_this_turn(nation, FACTOR_ARTILLERY);
}

int corps_area(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    // Guard and artillery are raised at the capital.
    if (maximum(u, FACTOR_GUARD) > 0 || maximum(u, FACTOR_ARTILLERY) > 0) return nation_info[nation].capital_area;
    int area = ai_placement_area(nation, unit);
    // For nations 76 and 77 the lender's capital stands in, but only after the ordinary search has
    // found nothing.
    if (area < 0 && is_one_of(nation, {76, 77}) && nation_info.valid_index(u.lender))
        area = nation_info[u.lender].capital_area;
    return area;
}

// Nowhere and refused are kept apart because callers treat them differently: place_pool_corps goes
// on to the next unit after kNowhere and stops on kRefused, while ai_raise_insurrection stops on
// both.
enum class Placing { kPlaced, kNowhere, kRefused };

// The unit, made unplaced, goes into the field box of the area, or is
// reported as having nowhere to go.
Placing place_in_field(int nation, int unit, int area)
{
    // Done before the area is checked, so a unit with nowhere to go ends up unplaced even if it
    // came from the force pool.
    set_unit_place(unit, LOCATION_UNPLACED, -1);
    if (!ainfo.valid_index(area)) {
        ai_log_cannot_place(unit);
        return Placing::kNowhere;
    }
    return ai_place_unit(nation, unit, area, AREALOC_FIELD_FIRST) ? Placing::kPlaced : Placing::kRefused;
}

bool place_pool_corps(int nation, int unit)
{
    // True tells the caller to go on, not that the corps was placed; one that is not ready simply
    // stays where it is.
    if (raised_by_own_rules(unit) || !corps_ready(nation, unit_info[unit])) return true;
    const Placing placing = place_in_field(nation, unit, corps_area(nation, unit));
    if (placing == Placing::kPlaced) fill_new_corps(nation, unit);
    return placing != Placing::kRefused;
}

// A minor's unit is placed only while its capital is free and its own.
bool may_place_for(const COUNTER& u)
{
    // The unit's own nation is judged here. Majors and creatable nations pass without a look at
    // their capital.
    const int kind = nation_info[u.nation].kind;
    if (kind == NATION_KIND_MAJOR || kind == NATION_KIND_CREATABLE) return true;
    const int capital = nation_info[u.nation].capital_area;
    return ainfo.valid_index(capital) && ainfo[capital].siege == 0 && ainfo[capital].city_controller == u.nation;
}

bool home_guard_at_station(const COUNTER& u, int unit)
{
    if (u.nation != MAJOR_GREAT_BRITAIN || game_state.year != k1805) return false;
    if (unit != 46 && unit != 47) return false;
    const int infantry = current(u, FACTOR_INFANTRY);
    // From 6 to 10 infantry the corps is left as it is; with 5 or with 11 this exception no longer
    // holds and the usual refill tests decide.
    return unit_in_supply(unit) >= 0 && is_one_of(u.area, {80, kLondon}) && infantry >= 6 && infantry <= 10;
}

bool france_holds_back_in(const COUNTER& u)
{
    if (u.nation != MAJOR_FRANCE) return false;
    // The corps must stand in a valid area, since its number indexes the area table;
    // ai_fill_corps_near_depots checks that first.
    const int home = ainfo[u.area].nation;
    const bool eastern_war = at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
    if (is_one_of(home, {MAJOR_SPAIN, MAJOR_RUSSIA, 63}) && eastern_war && game_state.year > 1812) return true;
    // This second rule needs neither a war nor a late year: in season 0 French corps in Russian
    // home areas draw nothing.
    return current_season() == 0 && home == MAJOR_RUSSIA;
}

bool near_depot(int nation, int area)
{
    int depot = -1;
    const int length = nearest_depot_route(nation, area, -1, depot);
    // A negative length means no route. Lengths 0, 1 and 2 pass, 3 does not.
    return length >= 0 && length <= kLongestDepotRoute;
}

}  // namespace

bool ai_british_home_defence(int nation)
{
    // True also means that there was nothing to do. The corps at home are counted once, before the
    // loop, so the first corps placed does not keep further ones from following it in the same
    // call.
    if (nation != MAJOR_GREAT_BRITAIN || count_corps_in_british_areas(nation) != 0) return true;
    if ((ainfo.valid_index(kLondon) && ainfo[kLondon].siege != 0) || game_state.year > kLastHomeDefenceYear) return true;
    const int capital = nation_info[nation].capital_area;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !off_map_waiting(u) || unit_kind(unit) != UNIT_KIND_CORPS) continue;
        if (raised_by_own_rules(unit)) continue;
        // Asked again for each corps, because filling the one before may have used up the infantry
        // and militia due.
        if (maximum(u, FACTOR_INFANTRY) != 0 && !infantry_due(nation)) continue;
        if (!ai_place_unit(nation, unit, capital, AREALOC_FIELD_FIRST)) return false;
        ai_fill_from_pool(nation, unit, FACTOR_GUARD, FACTOR_ARTILLERY);
        ai_charge_placement_fee(nation);
    }
    return true;
}

void ai_fill_corps_near_depots(int nation)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !ainfo.valid_index(u.area) || unit_kind(unit) != UNIT_KIND_CORPS) continue;
        // This list differs from raised_by_own_rules: an insurrection corps on the map is refilled
        // here, whereas a Freikorps is not, though it may be placed from the pool.
        if (has_special_type_of(unit, {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA, SPECIAL_FEUDAL})) continue;
        if (home_guard_at_station(u, unit) || !near_depot(nation, u.area) || france_holds_back_in(u)) continue;
        // No fee is taken, since the corps is already on the map.
        ai_fill_from_pool(nation, unit, FACTOR_GUARD, FACTOR_ARTILLERY);
        ai_garrisons_feed_corps(unit);
    }
}

bool ai_raise_insurrection(int nation)
{
    if (nation != MAJOR_AUSTRIA || count_major_enemies(nation) == 0) return true;
    // One insurrection unit at most is handled in a call, and having none ready lets the phase go
    // on.
    const int unit = find_ready_insurrection_unit(nation);
    if (unit < 0) return true;
    // Unlike a corps, an insurrection with nowhere to go ends the phase.
    return place_in_field(nation, unit, ai_placement_area(nation, unit)) == Placing::kPlaced;
}

bool ai_place_pool_units(int nation)
{
    // Corps and fleets share one pass in index order, so an earlier unit draws on the pool before
    // a later one is judged. A refused placement leaves the rest of the units untried.
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !off_map_waiting(u) || !may_place_for(u)) continue;
        const int kind = unit_kind(unit);
        bool going_on = true;
        if (kind == UNIT_KIND_CORPS) going_on = place_pool_corps(nation, unit);
        else if (kind == UNIT_KIND_FLEET) going_on = ai_place_pool_fleet(nation, unit);
        if (!going_on) return false;
    }
    return true;
}

void ai_convert_left_over_factors(int nation)
{
    const int turn = game_state.turn;
    int left = 0;
    for (int type : {FACTOR_GUARD, FACTOR_CAVALRY, FACTOR_ARTILLERY})
        if (ai_due_this_turn(nation, type)) left += force_pool_count(nation, turn, type);
    // Infantry is not in the sum. When it alone is left over, the step ends here and neither the
    // corps nor the capital's garrison is offered it.
    if (left <= 0) return;
    debug_log(bounded_text("<CONVERT %d FACTORS TO INF>", left));
    // Must come before the loop, which draws infantry alone and would otherwise miss the converted
    // factors.
    merge_reinforcement_slots(nation);
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !ainfo.valid_index(u.area) || unit_kind(unit) != UNIT_KIND_CORPS) continue;
        // Supply is the test here, not the distance to a depot or the corps' special type, so a
        // corps passed over by ai_fill_corps_near_depots can still draw infantry.
        if (unit_in_supply(unit) >= 0) ai_fill_from_pool(nation, unit, FACTOR_INFANTRY, FACTOR_INFANTRY);
    }
    // Counted afresh after the corps have drawn, so only what they left goes to the capital.
    const int infantry = force_pool_count(nation, turn, FACTOR_INFANTRY);
    if (infantry <= 0) return;
    debug_log(bounded_text("<%d UNPLACED INF FACTORS>", infantry));
    ai_capital_garrison_factors(nation, nation_info[nation].capital_area);
}

}  // namespace ardensk
