/*
 * Checks and books a nation's economic orders on the shared area, nation and unit tables. For ship
 * builds and missions the caller first asks the refusal function, where -1 means go ahead, and
 * then calls the one that acts or marks; the acting functions do not ask again. Placing a depot
 * and ordering guerrilla checks join both steps in one call and answer with kOrderDone or an error
 * line.
 */
#include "rules/orders/economic_orders.h"

#include <cstdint>

#include "model/areas/force_pools.h"
#include "model/areas/strength_sums.h"
#include "model/queries/carried_depots.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/depot_placement.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

int ships_building(int area)
{
    int ships = 0;
    // The loop relies on the ship types being numbered without a gap from heavy ships to
    // transports.
    for (int t = FACTOR_HEAVY_SHIPS; t <= FACTOR_TRANSPORTS; ++t) ships += area_pool_count(area, -1, t);
    return ships;
}

// The error lines of the refusals.
constexpr int kErrorGuerrillaChecked = 77;  // the nation has checked its guerrillas this turn
constexpr int kMinorWithoutShips = 11;
constexpr int kCityNotHeld = 37;
constexpr int kPortFull = 55;
constexpr int kMissionWinter = 64;

// Fleets do not leave for a mission from the winter zone in December to
// February.
bool winter_bars_missions(const AINFO& area, int month)
{
    constexpr int kWinterZone = 1;
    // Months count from 0, so 11, 0 and 1 are December, January and February.
    return area.weather_zone == kWinterZone && (month == 11 || month == 0 || month == 1);
}

// The trade entry of a nation bound by another's no-trade peace term.
constexpr int kNoTradeTerm = 6;

}  // namespace

// Control is followed one step, from the holder to its controlling power. The nation must be a
// real one, since a holder of -1 would equal a nation of -1.
bool is_held_by(int holder, int nation) { return holder == nation || controlling_power(holder) == nation; }

// A port of size 2 may have 10 ships building; a size outside 1..3 gives 0.
int port_build_capacity(int port_size) { return port_size >= 1 && port_size <= 3 ? port_size * 5 : 0; }

int ship_build_refusal(int local, int target, int area)
{
    const AINFO& port = ainfo[area];
    // A minor is refused here only if its totals are zero in all three ship classes; one transport
    // is enough to pass. The order of the tests decides which error line is given when several
    // apply.
    if (!is_major_power(target) && nation_factor_total(target, FACTOR_HEAVY_SHIPS) == 0 &&
        nation_factor_total(target, FACTOR_LIGHT_SHIPS) == 0 && nation_factor_total(target, FACTOR_TRANSPORTS) == 0)
        return kMinorWithoutShips;
    if (!is_held_by(port.city_controller, local)) return kCityNotHeld;
    // The count covers ships already building, and the limit itself still passes: at size 2, 10
    // ships are accepted and 11 give error 55.
    if (ships_building(area) > port_build_capacity(port.port)) return kPortFull;
    // Holding the city is not enough for a minor: the local nation must also be its controlling
    // power.
    if (!is_major_power(target) && nation_kind_of(target) == NATION_KIND_MINOR && controlling_power(target) != local)
        return kCityNotHeld;
    return -1;
}

int ship_builder(int local, int acting, int target, int area)
{
    // For a major the builder follows the area, not the target, so a port that has changed hands
    // builds for its present controller.
    if (is_major_power(target)) return ainfo[area].controller;
    if (nation_kind_of(target) != NATION_KIND_MINOR) return local;
    return relation_of(target, acting) == RELATION_FREE_STATE ? target : local;
}

void ship_builds_ordered(int area, int target, int local)
{
    mark_area_changed(area);
    mark_nation_changed(target);
    mark_nation_changed(local);
}

int land_builds_buyer(int local, int target)
{
    if (is_major_power(target)) return target == local ? target : -1;
    int partner = -1;
    int code = 0;
    // Fills partner and code together. The code counts only when the partner is the local nation,
    // so another power's free state or conquest ends in -1.
    political_status(target, partner, code);
    if (partner == local && code == RELATION_FREE_STATE) return target;
    if (partner == local && code == RELATION_CONQUERED) return local;
    return -1;
}

void land_builds_ordered(int target) { mark_nation_changed(target); }

int last_no_trade_imposer(int nation)
{
    int imposer = -1;
    for (int i : nation_info.used_indices())
        if (nation_info[nation].trade[i] == kNoTradeTerm) imposer = i;
    return imposer;
}

void set_trade_agreement(int nation, int target, bool trading)
{
    const auto value = static_cast<std::int8_t>(trading ? 1 : 0);
    // Both entries are overwritten, a no-trade term of 6 included, so a caller that must respect
    // such a term has to look for it first.
    nation_info[nation].trade[target] = value;
    nation_info[target].trade[nation] = value;
    mark_nation_changed(nation);
    mark_nation_changed(target);
}

int mission_refusal(int fleet)
{
    const AINFO* area = ainfo.find(unit_info[fleet].area);
    if (area != nullptr && winter_bars_missions(*area, game_state.month))
        return kMissionWinter;
    return -1;
}

bool send_fleet_on_mission(int fleet, bool piracy)
{
    COUNTER& unit = unit_info[fleet];
    const int from = unit.area;
    // The start is saved while area and slot still describe the old box; both are replaced further
    // down.
    unit.start_area = from;
    unit.start_slot = unit.slot;
    if (remove_from_area(from, unit.slot, fleet) < 0) return false;
    unit.area = piracy ? LOCATION_PIRACY : LOCATION_ANTI_PIRACY;
    unit.slot = -1;
    mark_unit_changed(fleet);
    return true;
}

int remove_depot(int unit, bool disband_garrison)
{
    const int carried = get_carried_depot(unit);
    // The argument may be a fleet or the depot itself. From here on depot is the depot's own
    // number, while unit is still needed to unload a fleet.
    const int depot = carried >= 0 ? carried : unit;
    COUNTER& d = unit_info[depot];
    if (disband_garrison) {
        d.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
        d.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    }
    if (carried >= 0)
        unload_depot_from_fleet(unit);
    else
        move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(depot);
    return depot;
}

int place_bought_depot(int nation, int area, bool free, int fleet)
{
    // The price is taken only after the depot stands, so a refused placement costs nothing. A -1
    // from place_depot means success and is returned as kOrderDone.
    if (const int refusal = place_depot(nation, area, fleet); refusal != -1) return refusal;
    if (!free) {
        nation_info[nation].money -= kDepotPrice;
        mark_nation_changed(nation);
    }
    return kOrderDone;
}

void give_money(int giver, int receiver, int amount)
{
    // The amount is not compared with the treasury here; the caller sets its limits.
    nation_info[giver].money -= amount;
    nation_info[receiver].money += amount;
    mark_nation_changed(giver);
    mark_nation_changed(receiver);
}

int order_guerrilla_checks(int nation)
{
    if (nation_info[nation].guerrilla_checked == 1) return kErrorGuerrillaChecked;
    // The second check runs only when the first returns 0. The refusal above comes before both, so
    // a refused order rolls nothing.
    if (guerrilla_check(nation) == 0) anti_guerrilla_check(nation);
    return kOrderDone;
}

}  // namespace ardensk
