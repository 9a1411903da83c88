/*
 * Walks the units standing in an area and sends away those that must go, each in the manner of its
 * kind. evacuate_area settles the acting nation and the destination of a unit, from the named
 * nation or through must_leave, and evacuate_unit passes it to the routine for leaders, fleets,
 * depots, garrisons or corps. One Evacuation record goes along the whole walk and carries the box
 * choice from unit to unit. A routine that answers failed ends the walk, and what was done before
 * it is not rolled back.
 */
#include "rules/movement/area_evacuation.h"

#include "model/areas/area_boxes.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/force_pools.h"
#include "model/areas/port_blockades.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/port_searches.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_withdrawal.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/garrison_transfer.h"
#include "rules/units/leaders.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kFirstNeutralBorrower = 76;  ///< nations 76 and 77 hold lent units as their own
constexpr int kSecondNeutralBorrower = 77;
constexpr int kRussianFallbackFrom = kBucharest;  ///< where Russia's units leaving Turkish land look for a city from

// Outcome of handling one unit: go on with the next, or stop the call.
enum class Handled { go_on, failed };

// Lives for one evacuate_area call. `out` refers to the caller's destination variable, so writing
// it reports straight to the caller.
struct Evacuation {
    int area;         ///< the area being cleared
    int& out;         ///< the last destination used
    int box_choice;   ///< 0 until a corps is refused a field box, then 1
};

std::int8_t& current(COUNTER& u, int type) { return u.factors[type][COUNTER::factor_current]; }

bool in_city_box(const COUNTER& u) { return u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING; }

// Nations 76 and 77 are left out because their lent units count as their own; for other holders
// must_leave judges the unit by its lender.
bool lent_to_a_borrower(const COUNTER& u)
{
    return u.lender != -1 && u.nation != kFirstNeutralBorrower && u.nation != kSecondNeutralBorrower;
}

// The row is the nation that grants, the column the one that enjoys it. A number that is no nation
// gives 0, which reads as no access.
int access_granted(int grantor, int holder)
{
    return nation_info.valid_index(grantor) && nation_info.valid_index(holder) ? nation_info[grantor].access[holder] : 0;
}

int peace_requested(int nation, int toward)
{
    return nation_info.valid_index(nation) && nation_info.valid_index(toward) ? nation_info[nation].peace_request[toward]
                                                                              : 0;
}

// The destination of a named nation, with the fixed cases of the scenario.
int nation_destination(int nation, int area)
{
    // The fixed cases go by the nation the land belongs to, not by who controls it now.
    const int home = ainfo[area].nation;
    // Spain's and Turkey's units on some overseas lands sail home.
    if (nation == MAJOR_SPAIN && (home == 11 || home == 12 || home == 37))
        return find_nearest_home_port(MAJOR_SPAIN, area);
    if (nation == MAJOR_TURKEY && home >= 39 && home <= 42) return find_nearest_home_port(MAJOR_TURKEY, area);
    // The search starts from the fixed fallback area instead of the area being cleared, and no
    // search for own land follows when it finds no city.
    if (nation == MAJOR_RUSSIA && home == MAJOR_TURKEY)
        return nearest_own_city_with_room(MAJOR_RUSSIA, kRussianFallbackFrom, 1);
    return evacuation_destination(nation, area);
}

// With nation -1: whether the unit must leave, its acting nation and its
// destination.
bool must_leave(const COUNTER& u, int area, int& acting, int& destination)
{
    const AINFO& a = ainfo[area];
    const int controller = a.controller;
    const int province_controller = province_info.valid_index(a.province) ? province_info[a.province].controller : -1;
    int m = u.nation;
    // A minor is judged as its controlling power when that power is at war with the area's
    // controller.
    if (!is_major_power(m) && at_war(controlling_power(m), controller)) m = controlling_power(m);
    // Comes after the step for minors, so the lender has the last word on whom the unit stands
    // for.
    if (lent_to_a_borrower(u)) m = u.lender;
    if (m == controller && m == province_controller) return false;
    const int cm = controlling_power(m);
    if (!is_major_power(m) && cm == controller && cm == province_controller) return false;
    // Access is read from the controller's row: the controller must have granted it to the unit's
    // nation.
    if (m == controller || access_granted(controller, m) >= 1) return false;
    // Enemies stay and contest the area unless they ask for peace: at war with a request of 0 the
    // unit remains, with a request of 1 it must leave. At peace and without access it leaves too.
    if (at_war(m, controller) && peace_requested(m, controller) <= 0) return false;
    // The outputs are written only when the answer is true; otherwise the caller's -1 values
    // stand.
    acting = m;
    destination = evacuation_destination(m, area);
    return true;
}

void evacuation_error(const char* text) { show_message_box(text); }

// A leader that commands no unit follows to the destination's field box.
void evacuate_leader(int leader, int destination)
{
    const int link = unit_info[leader].leader_link;
    // A link of -1 means free, and so does a commanding link when no unit names this leader. Other
    // leaders are left alone here, since evacuate_corps and evacuate_fleet deal with the leader of
    // their own unit.
    if (link != -1 && !(link == kLeaderLinkCommanding && find_unit_commanded_by(leader) == -1)) return;
    (void)move_leader(leader, destination, AREALOC_FIELD_FIRST);
    // Also clears a commanding link that no unit answered to, leaving the leader free.
    unit_info[leader].leader_link = -1;
}

bool port_blockaded(int acting, int area)
{
    // One sign is enough: the area's own flag, a blockader found for the port, or enemy ships as
    // seen by the acting nation.
    return ainfo[area].portblockade == 1 || port_blockader(area) >= 0 || enemy_naval_strength(acting, area) > 0;
}

Handled evacuate_fleet(int fleet, int acting, Evacuation& e)
{
    const int port = AREA_FIND_CLOSEST_FRIENDLY_PORT(acting, e.area);
    // Reported even when the fleet is then withdrawn by other rules or scuttled.
    e.out = port;
    COUNTER& f = unit_info[fleet];
    // Without a friendly port a fleet off a blockaded port cannot get away.
    int moved = 0;
    // Only a fleet in the blockade box of a blockaded port is sent directly to the port found
    // above. Others go through withdraw_unit_from_area, which is not handed that port.
    if (f.slot == AREALOC_BLOCKADE && port_blockaded(acting, e.area))
        moved = ainfo.used(port) ? move_unit(fleet, port, AREALOC_PORT) : 0;
    else
        moved = withdraw_unit_from_area(fleet);
    if (moved != 0) return Handled::go_on;

    // A fleet that cannot get away is scuttled: its ships are lost.
    mark_area_changed(e.area);
    // Only the current counts drop to 0; the maximum values of the fleet are not touched.
    for (int t : {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS}) current(f, t) = 0;
    if (remove_from_area(f.area, f.slot, fleet) == -1) {
        evacuation_error("ERROR EVACUATE_AREA could not del unit");
        return Handled::failed;
    }
    // The commander is not lost with the ships: the leader goes to the force pool and is released
    // from the fleet.
    const int leader = f.leader_link;
    if (unit_is_kind(leader, UNIT_KIND_LEADER)) {
        (void)move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        unassign_leader(leader);
    }
    // Written directly because the fleet has already left its box list above; the pool has no box,
    // hence slot -1.
    f.area = LOCATION_FORCE_POOL;
    f.slot = -1;
    return Handled::go_on;
}

// Offers the unit's infantry and militia to the nearest city with room;
// the factors that went into a garrison there.
int offer_to_garrison(int unit, int acting, int area, int& infantry, int& militia)
{
    // Zeroed before the search so that the caller can subtract them even when no garrison takes
    // anything.
    infantry = 0;
    militia = 0;
    const COUNTER& u = unit_info[unit];
    // Room is sought for the sum: 3 infantry and 2 militia look for a city that takes 5.
    const int factors = u.factors[FACTOR_INFANTRY][COUNTER::factor_current] + u.factors[FACTOR_MILITIA][COUNTER::factor_current];
    const int target = find_garrison_area(acting, area, factors, ainfo[area].nation);
    if (target == -1) return kTransferNothing;
    return transfer_factors_to_garrison(unit, target, infantry, militia);
}

void evacuate_depot(int depot, int acting, const Evacuation& e)
{
    const COUNTER& d = unit_info[depot];
    // Only the factors are offered to a garrison. How many were taken does not matter here, as a
    // depot counter still in use goes to the pool either way.
    if (current(unit_info[depot], FACTOR_INFANTRY) + current(unit_info[depot], FACTOR_MILITIA) > 0) {
        int infantry = 0;
        int militia = 0;
        (void)offer_to_garrison(depot, acting, e.area, infantry, militia);
    }
    // The transfer can use up the counter, and then there is nothing left to move.
    if (!unit_info.used(depot)) return;
    (void)remove_from_area(d.area, d.slot, depot);
    (void)move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

void evacuate_garrison(int garrison, int acting, const Evacuation& e)
{
    COUNTER& g = unit_info[garrison];
    const int nation = g.nation;
    int result = kTransferNothing;
    // What the other garrison took. With 5 infantry in the counter and 2 moved, 3 go back to the
    // pool below.
    int moved_infantry = 0;
    int moved_militia = 0;
    // A minor's garrison in its own land is not offered elsewhere; its factors go to the pool in
    // full.
    if (is_major_power(nation) || nation != ainfo[e.area].nation)
        result = offer_to_garrison(garrison, acting, e.area, moved_infantry, moved_militia);
    if (!unit_info.used(garrison)) return;  // demobilized into the pool already
    // What did not go into another garrison returns to the pool; the
    // factors moved are not counted twice.
    if (result != kTransferAllMoved) {
        (void)force_pool_add(nation, game_state.turn, FACTOR_INFANTRY, current(g, FACTOR_INFANTRY) - moved_infantry);
        (void)force_pool_add(nation, game_state.turn, FACTOR_MILITIA, current(g, FACTOR_MILITIA) - moved_militia);
    }
    (void)remove_from_area(g.area, g.slot, garrison);
    // Unlike a depot or a scuttled fleet, which keep their counters in the pool, the garrison's
    // counter ceases to exist.
    delete_unit_counter(garrison);
}

// The three tries of a corps or its leader: the destination's chosen box,
// its city box, and (when that is full) the capital's city box.
Handled place_evacuee(int unit, int capital_nation, int destination, Evacuation& e)
{
    // With nowhere to go the unit is left unplaced, off the map.
    if (!ainfo.used(destination)) {
        // The callers have already taken the unit off its box list, so only its two location
        // fields need setting. This counts as handled, not as an error.
        unit_info[unit].area = LOCATION_UNPLACED;
        unit_info[unit].slot = -1;
        return Handled::go_on;
    }
    if (add_to_area(unit, destination, e.box_choice) == kPlacementDone) return Handled::go_on;
    // The change lasts for the rest of the call: the leader of this corps and the corps after it
    // try the city box at once.
    e.box_choice = AREALOC_CITY_FIRST;
    const int refused = add_to_area(unit, destination, AREALOC_CITY_FIRST);
    // Only a full box leads on to the capital; another refusal ends the tries without a message
    // and the walk continues.
    if (refused == kPlacementDone || refused != kPlacementBoxFull) return Handled::go_on;
    // This is the capital of the corps's own nation, also for a lent corps and for its leader.
    const int capital = nation_info.valid_index(capital_nation) ? nation_info[capital_nation].capital_area : -1;
    if (ainfo.used(capital) && add_to_area(unit, capital, AREALOC_CITY_FIRST) == kPlacementDone)
        return Handled::go_on;
    evacuation_error("ERROR evacuate_area CANNOT Add Unit");
    return Handled::failed;
}

bool take_out_of_list(int unit)
{
    const COUNTER& u = unit_info[unit];
    // A unit that its box does not list counts as taken out already, so false means a removal that
    // really failed.
    if (box_index_of_unit(u.area, u.slot, unit) < 0) return true;
    return remove_from_area(u.area, u.slot, unit) != -1;
}

Handled evacuate_corps(int corps, int destination, Evacuation& e)
{
    // The corps leaves its old list before it is placed, and its leader is treated the same way
    // below.
    if (!take_out_of_list(corps)) {
        evacuation_error("ERROR evacuate_area Cannot Delete Unit");
        return Handled::failed;
    }
    const int nation = unit_info[corps].nation;
    if (place_evacuee(corps, nation, destination, e) == Handled::failed) return Handled::failed;
    const int leader = unit_info[corps].leader_link;
    if (!unit_is_kind(leader, UNIT_KIND_LEADER)) return Handled::go_on;
    mark_unit_changed(leader);
    if (!take_out_of_list(leader)) {
        evacuation_error("ERROR evacuate_area CANNOT Delete Ldr");
        return Handled::failed;
    }
    // Uses the box choice as the corps left it, so a corps pushed into the city box has its leader
    // try the city box too.
    return place_evacuee(leader, nation, destination, e);
}

Handled evacuate_unit(int unit, int acting, int destination, Evacuation& e)
{
    mark_unit_changed(unit);
    switch (unit_kind(unit)) {
    case UNIT_KIND_LEADER:
        evacuate_leader(unit, destination);
        return Handled::go_on;
    case UNIT_KIND_FLEET:
        // Fleets, depots and garrisons get no destination, because they search for a port or
        // garrison themselves.
        return evacuate_fleet(unit, acting, e);
    case UNIT_KIND_DEPOT:
        evacuate_depot(unit, acting, e);
        return Handled::go_on;
    case UNIT_KIND_GARRISON:
        evacuate_garrison(unit, acting, e);
        return Handled::go_on;
    // Kinds without a case of their own are treated as corps.
    default:
        return evacuate_corps(unit, destination, e);
    }
}

}  // namespace

int evacuation_destination(int nation, int area)
{
    const int city = nearest_own_city_with_room(nation, area, 1);
    return city != -1 ? city : nearest_own_land_area(nation, area, -1);
}

int evacuate_area(int nation, int area, int& destination, int inside_only, int with_controlled)
{
    destination = kEvacuationNoneTaken;
    if (!ainfo.used(area) || (nation != -1 && !nation_info.valid_index(nation))) return kEvacuationDone;
    // Worked out once, before the walk, so the nation's units share this destination even while it
    // fills up; lent units get their own below.
    const int named_destination = nation != -1 ? nation_destination(nation, area) : -1;
    if (nation != -1) destination = named_destination;
    Evacuation e{area, destination, AREALOC_FIELD_FIRST};
    bool taken_any = false;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // The location is read when the unit's turn comes, so a leader already moved out with its
        // corps is passed over.
        if (u.area != area || (inside_only != 0 && !in_city_box(u))) continue;
        int acting = -1;
        int to = -1;
        if (nation != -1) {
            if (u.nation != nation && controlling_power(u.nation) != nation) continue;
            if (u.nation != nation && with_controlled == 0) continue;
            // A minor acts through its controlling power when ports and garrisons are sought.
            acting = is_major_power(nation) ? nation : controlling_power(nation);
            to = named_destination;
            // A lent unit falls back to its lender's places, not to those of the nation holding
            // it.
            if (u.lender != -1) {
                acting = u.lender;
                to = evacuation_destination(u.lender, area);
                destination = to;
            }
        } else {
            if (!must_leave(u, area, acting, to)) continue;
            destination = to;
        }
        // Set as soon as a unit is chosen, so an attached leader that evacuate_leader leaves in
        // place still counts as taken.
        taken_any = true;
        if (evacuate_unit(unit, acting, to, e) == Handled::failed) return kEvacuationFailed;
    }
    // The named destination was stored before the walk, so it has to be withdrawn when no unit
    // matched.
    if (!taken_any) destination = kEvacuationNoneTaken;
    return kEvacuationDone;
}

}  // namespace ardensk
