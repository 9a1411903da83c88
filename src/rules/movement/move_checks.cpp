/*
 * Decides whether a unit may step into a neighbouring area and, if not, which reason is reported.
 * check_move_into_area runs its tests in a fixed order and the first that fails gives the result,
 * so moving a test changes the reason given. Physical limits come first: border, room in the box,
 * blockades, season, movement points and enemies at hand. Politics come last, in territory_rules
 * and then access_rules. Throughout, n is the unit's nation and l its lender, or n again when it
 * has none, so that rules asking both also work for units that are not lent.
 */
#include "rules/movement/move_checks.h"

#include <initializer_list>

#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/city_control.h"
#include "rules/areas/move_costs.h"

namespace ardensk {

namespace {

constexpr int kUnitsInFullBox = 30;

bool is_sea(int area) { return ainfo[area].is_sea != 0; }
bool has_port(int area) { return ainfo[area].port != PORT_NONE; }

int access_of(int x, int y)
{
    // A number outside the table, such as the -1 of a missing controlling power, counts as no
    // access.
    return nation_info.valid_index(x) && nation_info.valid_index(y) ? nation_info[x].access[y] : 0;
}

bool relation_in(int x, int y, std::initializer_list<int> codes)
{
    const int r = relation_of(x, y);
    for (int c : codes)
        if (r == c) return true;
    return false;
}

// A warship may always sail into a port where a fleet it may fight lies.
bool warship_may_engage(int area, int unit, int n, int l)
{
    const COUNTER& u = unit_info[unit];
    const bool warships = area_scan::current_factor(u, FACTOR_HEAVY_SHIPS) > 0 ||
                          area_scan::current_factor(u, FACTOR_LIGHT_SHIPS) > 0;
    if (!warships || !has_port(area)) return false;
    // Enemies are looked up for the lender here, while the neutral fleet below is judged for the
    // nation and counts only with enemy corps in the area. The walk over all units is left for
    // last.
    if (find_enemy_fleet_in_port(l, area) != -1) return true;
    if (find_neutral_fleet_in_port(n, area) != -1 && count_enemy_corps_in_area(n, area) > 0) return true;
    for (int fleet : unit_info.used_indices()) {
        if (unit_info[fleet].area != area || !unit_is_kind(fleet, UNIT_KIND_FLEET)) continue;
        if (find_enemy_cargo_nation(unit_info[fleet].nation, n, area) != -1) return true;
    }
    return false;
}

bool port_barred(int area, int nation)
{
    return find_port_blockader_at_war(nation, area) != -1 || find_enemy_fleet_in_port(nation, area) != -1;
}

int step_cost(int unit, int from, int area)
{
    int c = move_cost(unit_info[unit].nation, from, area);
    // A fleet pays at most 1, so a cost of 4 becomes 1, while -1 stays -1 and is still refused by
    // the caller. A guerrilla pays 1 whatever move_cost gives.
    if ((unit_kind(unit) == UNIT_KIND_FLEET && c > 1) || unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1) c = 1;
    return c;
}

bool shut_in(int unit, int n, int l)
{
    const COUNTER& u = unit_info[unit];
    if (unit_kind(unit) == UNIT_KIND_FLEET || ainfo[u.area].siege == 0) return false;
    const int besieger = city_besieger(u.area);
    // Both the nation and the lender must be at war with the besieger for the siege to hold the
    // unit in.
    if (besieger == -1 || !at_war(n, besieger) || !at_war(l, besieger)) return false;
    (void)recheck_city_control(u.area);
    // Read again, since the recheck just made may have changed the siege.
    return ainfo[u.area].siege != 0;
}

// Access into the land of o for the unit's nation n and its lender l.
int access_rules(int area, int unit, int n, int l, int o)
{
    // Access is granted by the power behind the land: the holder itself if major, else its
    // controlling power. Land with no such power is open.
    const int x = is_major_power(o) ? o : controlling_power(o);
    if (x == -1) return kStepAllowed;
    // A lent unit needs access for both nation and lender, unless the lender is itself the power
    // granting it.
    if (access_of(x, n) > 0 && (access_of(x, l) > 0 || x == l)) return kStepAllowed;
    const int y = is_major_power(n) ? n : controlling_power(n);
    if (y != -1 && access_of(x, y) > 0) return kStepAllowed;
    if (y == -1) return kStepNoEntry;
    if (!is_major_power(l) && access_of(x, y) > 0 && access_of(x, controlling_power(l)) > 0) return kStepAllowed;
    if (at_war(x, y) && at_war(x, l)) return kStepAllowed;
    if (relation_in(y, x, {RELATION_NEUTRAL, RELATION_INFLUENCED, RELATION_ALLIED}) &&
        unit_kind(unit) == UNIT_KIND_FLEET && has_port(area) && find_enemy_fleet_in_port(n, area) != -1)
        return kStepAllowed;
    return kStepNoEntry;
}

// Whose land the area is, and whether the unit's side may enter it.
int territory_rules(int area, int unit, int n, int l)
{
    const AINFO& a = ainfo[area];
    const int ac = a.controller;
    const int an = a.nation;
    const int o = ac != an ? ac : an;
    if (o == -1) return kStepAllowed;
    const int pc = province_info.valid_index(a.province) ? province_info[a.province].controller : -1;
    // War with either the controller or the area's own nation is enough, but the test below also
    // asks for war with whoever controls the province.
    const auto war_on = [&](int x) { return at_war(ac, x) || at_war(an, x); };
    if (war_on(n) && war_on(l) && at_war(n, pc)) return kStepAllowed;
    if (nation_kind_of(n) == NATION_KIND_MINOR || nation_kind_of(o) == NATION_KIND_CREATABLE) {
        const int p = controlling_power(n);
        if (war_on(p) && at_war(p, pc)) return kStepAllowed;
    }
    const COUNTER& u = unit_info[unit];
    if (u.lender != -1 && nation_kind_of(n) != NATION_KIND_CREATABLE && n != 76 && n != 77) {
        // The lender objects when it is at war with the holder and the nation is not. In the
        // opposite case, next, it objects only if the access lookup between it and the holder
        // gives nothing.
        if (at_war(o, u.lender) && !at_war(o, n)) return kStepLenderForbids;
        if (!at_war(o, u.lender) && access_of(u.lender, o) <= 0 && at_war(o, n)) return kStepLenderForbids;
    }
    // Stands after the lender's objections, so these count even in land the unit's own nation
    // controls.
    if (ac == n || (u.lender != -1 && ac == u.lender)) return kStepAllowed;
    if (relation_of(o, n) == RELATION_FREE_STATE || relation_of(n, o) == RELATION_FREE_STATE) return kStepAllowed;
    // Asked in both directions, as relation_of takes an ordered pair and either side's entry opens
    // the land.
    if (relation_in(o, l, {RELATION_FREE_STATE, RELATION_CONQUERED}) ||
        relation_in(l, o, {RELATION_FREE_STATE, RELATION_CONQUERED}))
        return kStepAllowed;
    if (!is_major_power(n) && !is_major_power(an) && controlling_power(n) == controlling_power(an)) return kStepAllowed;
    const std::initializer_list<int> held = {RELATION_WAR, RELATION_FREE_STATE, RELATION_CONQUERED};
    // The lender's relation must fit as well, except that a creatable nation needs only its own.
    if (relation_in(o, n, held) && (relation_in(o, l, held) || nation_kind_of(n) == NATION_KIND_CREATABLE))
        return kStepAllowed;
    return access_rules(area, unit, n, l, o);
}

}  // namespace

int check_move_into_area(int area, int unit)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area)) return kStepNotAdjacent;
    const COUNTER& u = unit_info[unit];
    const int from = u.area;
    const int border = border_type(from, area);
    if (border == BORDER_NONE || !ainfo.valid_index(from)) return kStepNotAdjacent;
    const int n = u.nation;
    const int l = u.lender != -1 ? u.lender : n;
    const int kind = unit_kind(unit);
    // Ahead of the tests below, so a ship that may engage is not held back by a full box, a barred
    // port or its movement points.
    if (warship_may_engage(area, unit, n, l)) return kStepAllowed;
    if (kind == UNIT_KIND_FLEET && !is_sea(from) && !is_sea(area)) return kStepBlocked;
    // Between sea and land a fleet needs a port link; sea to sea is not affected.
    if (kind == UNIT_KIND_FLEET && is_sea(from) != is_sea(area) && border != BORDER_PORT_LINK) return kStepBlocked;
    const bool roams_home = unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1 ||
                            unit_has_special_type(unit, SPECIAL_INSURRECTION) == 1;
    if (roams_home && ainfo[area].nation != n) return kStepNoEntry;
    const int b = choose_area_loc(unit, area, AREALOC_FIELD_FIRST);
    if (b == -1) return kStepBlocked;
    const int in_box = count_units_in_box(area, b);
    // A unit with a leader takes two places: at 29 in the box it is refused while a unit alone
    // still fits, and at 28 both fit.
    if ((in_box == kUnitsInFullBox - 1 && u.leader_link != -1) || in_box >= kUnitsInFullBox) return kStepBoxFull;
    if (has_port(area) && (b == AREALOC_PORT || b == AREALOC_BLOCKADE) &&
        (port_barred(area, n) || (u.lender != -1 && port_barred(area, u.lender))))
        return kStepEnemyWaters;
    if (u.naval_flag != 0 && is_sea(area) && ainfo[area].weather_zone == WEATHER_ZONE_1 &&
        area_scan::is_winter_month(game_state.month))
        return kStepNorthernWinter;
    // Land units need land and naval units need sea, but an area with a port takes either.
    if (!((u.land_flag != 0 && !is_sea(area)) || (u.naval_flag != 0 && is_sea(area)) || has_port(area)))
        return kStepWrongKind;
    if (kind == UNIT_KIND_CORPS && border == BORDER_STRAIT && no_enemy_in_shared_sea(from, area, n) == -1)
        return kStepEnemyWaters;
    const int c = step_cost(unit, from, area);
    // A cost equal to the points left is allowed: 2 points pay for a step of 2 but not of 3.
    if (c == -1 || c > u.movement_points) return kStepNoMovement;
    const bool partisan = unit_has_special_type(unit, SPECIAL_COSSACK) == 1 ||
                          unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1 ||
                          unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1;
    // An enemy facing the unit's present box pins land units there; the partisan types slip away.
    // The next test, for units in the first city box, makes no such exception.
    if (u.land_flag != 0 && !partisan && enemy_faces_box(n, from, u.slot, 0) == 1) return kStepBlocked;
    if (u.slot == AREALOC_CITY_FIRST && enemy_faces_box(n, from, AREALOC_FIELD_FIRST, 0) == 1) return kStepBlocked;
    if (shut_in(unit, n, l)) return kStepBlocked;
    return territory_rules(area, unit, n, l);
}

}  // namespace ardensk
