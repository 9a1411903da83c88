/*
 * Finds the depot that feeds a land unit and records the outcome in the unit's supply_state.
 * set_land_unit_supply notes the old state and hands over to reckon_land_unit_supply, which goes
 * through the exemptions, the siege and earlier forage results before it ranks each
 * candidate_depot by depot_distance. The two depot queries rebuild the shared network tables and
 * then read the depot's position from them, so the rebuild must come before the read. The
 * questions about the last move and about enemies in a territory change nothing.
 */
#include "rules/supply/unit_supply.h"

#include "model/areas/area_depots.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/areas/sieges.h"
#include "model/store/change_marks.h"
#include "rules/supply/depot_chain.h"
#include "rules/supply/depot_range.h"
#include "rules/supply/siege_supply.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

// A garrison outside a siege needs no depot: the area is not besieged and
// no undecided battle holds its besiegers lifted out.
bool garrison_needs_nothing(int unit, int area)
{
    if (!unit_is_kind(unit, UNIT_KIND_GARRISON) || ainfo[area].siege != 0) return false;
    return !(siege_marker(area) >= kSiegeMarkerBase && battles[area][0].undecided != 0);
}

// The depots a land unit may draw on: its nation's, its lender's, and those
// of nations it holds as free states or is allied with; on the map, and no
// Cossack or Freikorps depot.
bool candidate_depot(int depot, const COUNTER& u)
{
    if (!is_depot(depot)) return false;
    const COUNTER& d = unit_info[depot];
    const int r = relation_of(u.nation, d.nation);
    const bool side = d.nation == u.nation || d.nation == u.lender || r == RELATION_FREE_STATE || r == RELATION_ALLIED;
    if (!side || !(placed(d) || carried(d))) return false;
    return unit_has_special_type(depot, SPECIAL_COSSACK) == 0 && unit_has_special_type(depot, SPECIAL_FREIKORPS) == 0;
}

// The distance at which the depot supplies the unit in area a: 0 at once,
// 1 across a border, the (winter-weighted) route length; -1 not at all.
int depot_distance(int depot, const COUNTER& u, int a, int major)
{
    const COUNTER& d = unit_info[depot];
    const int t = depot_place(d);
    if (t == -1) return -1;
    // A depot aboard a carrier that passes this test supplies at once, without is_good_depot. One
    // that fails it goes on to be judged as if it stood in its carrier's area.
    if (carried(d) && border_type(t, a) != BORDER_NONE && find_sea_depot_near_port(major, a) != -1) return 0;
    if (t == a) return is_good_depot(depot) ? 0 : -1;
    const int border = border_type(a, t);
    if (border != BORDER_NONE) {
        if (border == BORDER_STRAIT && no_enemy_in_shared_sea(a, t, u.nation) == -1) return -1;
        return is_good_depot(depot) ? 1 : -1;
    }
    const int length = supply_route(a, t, u.nation);
    // The limit of 3 applies to the plain route length. The doubling afterwards only affects the
    // ranking, so a route of 3 in a zone 1 winter still supplies, at distance 6.
    if (length < 0 || length > 3 || !is_good_depot(depot)) return -1;
    return zone1_winter(a) ? length * 2 : length;
}

}  // namespace

int get_unit_depot_position(int depot)
{
    COUNTER* d = unit_info.find(depot);
    if (d == nullptr) return -1;
    const bool computer = is_computer_player(d->nation) == 1;
    // A computer nation's depot counts as soon as it has left the force pool, a human nation's not
    // in the turn it was bought. Returning here leaves supply_state as it was.
    if (computer ? d->area == LOCATION_FORCE_POOL : newly_bought(*d)) return -1;
    rebuild_supply_network(d->nation);
    const int position = get_depot_chain_position(depot);
    const std::int8_t state = position >= 0 ? 1 : -1;
    if (d->supply_state != state) mark_unit_changed(depot);
    d->supply_state = state;
    return position;
}

int depot_chain_check(int depot, int nation)
{
    if (!unit_info.used(depot) || !nation_info.valid_index(nation)) return -1;
    rebuild_supply_network(area_scan::major_of(nation));
    // A depot outside the chain can still count through depot_supply_area. Position 0 stays 0,
    // while a position of 4 becomes 1.
    int result = get_depot_chain_position(depot);
    if (result == -1) result = depot_supply_area(depot);
    return result > 0 ? 1 : result;
}

namespace {

int reckon_land_unit_supply(int unit)
{
    COUNTER& u = unit_info[unit];
    const int a = u.area;
    if (area_scan::is_special(unit) || garrison_needs_nothing(unit, a)) {
        set_in_supply(u);
        return unit;
    }
    if (siege_holds(a) && besieged_without_depot(unit)) {
        if (forage_settled(u.supply_state)) return u.supply_state;
        u.supply_state = -1;
        return -1;
    }
    // A unit whose foraging is already settled this turn keeps that state; no depot is searched
    // for it.
    if (forage_settled(u.supply_state)) return -2;
    const SupplyNetworkHold hold;
    const int major = area_scan::major_of(u.nation);
    int best = -1;
    int best_distance = -1;
    for (int depot : unit_info.used_indices()) {
        if (!candidate_depot(depot, u)) continue;
        const int distance = depot_distance(depot, u, a, major);
        if (distance == 0) {
            best = depot;
            break;
        }
        // Only a strictly shorter distance replaces the best, so the first in unit order wins a
        // tie: distances 3, 1, 1 pick the second depot. Distance 0 cannot be beaten and ends the
        // loop above.
        if (distance > 0 && (best == -1 || distance < best_distance)) {
            best = depot;
            best_distance = distance;
        }
    }
    if (best == -1) {
        u.supply_state = -1;
        return -1;
    }
    set_in_supply(u);
    return best;
}

}  // namespace

int set_land_unit_supply(int unit)
{
    COUNTER* found = unit_info.find(unit);
    if (found == nullptr || !placed(*found)) return -1;
    // Both values are copied before the reckoning, which writes into this same counter; read
    // afterwards, they could not show a change.
    const int before = found->supply_state;
    const int before_forage = found->forage_flag;
    const int result = reckon_land_unit_supply(unit);
    // Another machine of a game by e-mail learns the new state from the
    // next file.
    if (found->supply_state != before || found->forage_flag != before_forage) mark_unit_changed(unit);
    return result;
}

int last_move_crossed_border(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return 0;
    int steps = 0;
    while (steps < 36 && u->move_path[steps] != -1) ++steps;
    // steps counts the areas in the path, not the moves between them. A path of 12, 15, 18, -1
    // gives 3, and the border tested is the one from 15 to 18.
    if (steps < 3) return 0;
    const int before = u->move_path[steps - 2];
    if (before == LOCATION_ABOARD) return 1;
    const int border = border_type(before, u->move_path[steps - 1]);
    return border == BORDER_DIFFICULT || border == BORDER_STRAIT ? 1 : 0;
}

int enemy_corps_in_territory(int nation, int enemy)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(enemy)) return -1;
    for (int area : ainfo.used_indices())
        if (ainfo[area].nation == nation && enemy_side_of_nation_in_area(nation, enemy, area) == enemy) return enemy;
    return -1;
}

}  // namespace ardensk
