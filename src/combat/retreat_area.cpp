// The retreat area of a beaten side: for fleets a port of its own or a
// friendly open port, else the nearest sea; for land forces the neighbour
// nearest to the nation's depot or capital that it may enter and that holds
// no enemy, a neighbour beside its depot fleets, or the computer's choice.
#include <climits>

#include "combat/ai_retreat_area.h"
#include "combat/retreat.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/queries/battle_records.h"
#include "model/queries/carried_depots.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/path_search.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFarthestTarget = 1800;
constexpr int kFarthestPort = 3500;
constexpr int kNeighbours = 20;

bool is_sea(int area) { return ainfo[area].is_sea != 0; }
bool fighting_or_besieged(int area) { return ainfo[area].battle_pending != 0 || ainfo[area].siege != 0; }
bool passable(int border) { return border != BORDER_NONE && border != BORDER_STRAIT; }

// The nation that retreats: the minor or creatable state whose units alone
// make up the side (the last of them), else the side's nation; the two
// nations held by a controller retreat as their controller.
int retreating_nation(int a, int s, int side)
{
    const BATTLE& b = battles[a][s];
    int minor = -1;
    bool all_minor = true;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use() || unit_kind(unit) == UNIT_KIND_LEADER) continue;
        const int nation = unit_info[unit].nation;
        if (nation_kind_of(nation) == NATION_KIND_MAJOR) all_minor = false;
        minor = nation;
    }
    int n = all_minor && minor != -1 ? minor : battle_side_nation(b, side);
    if (n == 76 || n == 77) n = controlling_power(n);
    return n;
}

// Whether the nation may fall back into ground of `owner`: its own or its
// partner's, an ally's, ground at war, and with `broad` also ground of the
// same controller, of a neutral minor, or whose partner lets the owner in.
// A major owner is its own partner; a minor's is its political partner.
bool may_enter_owner(int n, int owner, bool broad)
{
    if (!nation_info.valid_index(owner)) return false;
    int partner = owner;
    int code = relation_of(n, owner);
    if (nation_kind_of(owner) != NATION_KIND_MAJOR) political_status(owner, partner, code);
    if (n == owner || n == partner || relation_of(n, owner) == RELATION_ALLIED) return true;
    if (at_war(partner, owner) || at_war(n, owner) || at_war(partner, n)) return true;
    if (!broad) return false;
    if (same_controller(n, owner) == 1) return true;
    if (nation_kind_of(owner) != NATION_KIND_MAJOR && code == RELATION_NEUTRAL) return true;
    return nation_info.valid_index(partner) && has_access(owner, partner) == 1;
}

bool holds_enemy_forces(int n, int area)
{
    return count_enemy_corps_in_area(n, area) > 0 || sum_enemy_land_factors_in_area(n, area) > 0 ||
           sum_enemy_city_factors(n, area) > 0;
}

bool capital_unsafe(int n, int area)
{
    return fighting_or_besieged(area) || area_has_enemy_of(n, area) > 0;
}

// A neighbour the nation may try at all: a passable land border, no enemy
// forces, and its capital only while it is safe.
bool admissible(int n, int from, int to)
{
    if (!ainfo.valid_index(to) || !passable(border_type(from, to))) return false;
    if (is_sea(to) && !is_sea(from)) return false;
    if (holds_enemy_forces(n, to)) return false;
    return !(nation_info.valid_index(n) && to == nation_info[n].capital_area && capital_unsafe(n, to));
}

// The qualifying test of a land neighbour: quiet, open by its owner,
// across a plain or difficult border, and no enemy facing its field boxes.
bool land_neighbour_qualifies(int n, int from, int to, bool broad)
{
    if (fighting_or_besieged(to) || area_has_enemy_of(n, to) > 0 || is_sea(to)) return false;
    if (!may_enter_owner(n, ainfo[to].nation, broad)) return false;
    const int border = border_type(from, to);
    if (border != BORDER_PLAIN && border != BORDER_DIFFICULT) return false;
    return enemy_faces_box(n, to, AREALOC_FIELD_FIRST, 0) == 0 && enemy_faces_box(n, to, AREALOC_FIELD_OPPOSING, 0) == 0;
}

// A depot fleet of the nation beside the neighbour lets the force fall back
// to the coast where the fleet can carry on supplying it.
bool depot_fleet_beside(int n, int a, int nb)
{
    if (area_has_sea_neighbour(nb) != 1) return false;
    const int owner = ainfo[a].nation;
    const bool may_leave = nation_kind_of(owner) == NATION_KIND_MAJOR || !at_war(n, owner) || ainfo[nb].nation == owner;
    for (int unit : unit_info.used_indices()) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        const int depot = get_carried_depot(unit);
        if (depot == -1 || unit_info[depot].nation != n) continue;
        const int area = unit_info[unit].area;
        if (ainfo.valid_index(area) && passable(border_type(area, nb))) return may_leave;
    }
    return false;
}

// Where a land retreat heads for: the nation's depot, or its capital when it
// has no depot, stands on its own ground or beside its home areas.
void land_target(int n, int a, int& target, int& limit)
{
    target = -1;
    limit = kFarthestTarget;
    int depot_area = -1;
    const bool depot = nearest_depot_route(n, a, -1, depot_area) >= 0 && ainfo.used(depot_area);
    if (depot) {
        target = depot_area;
        limit = area_distance(a, depot_area);
    }
    const int capital = nation_info.valid_index(n) ? nation_info[n].capital_area : -1;
    if (!ainfo.used(capital) || capital == a || fighting_or_besieged(capital)) return;
    if (!depot || ainfo[a].nation == n || area_borders_home_nation(a, n) == 1) {
        target = capital;
        limit = area_distance(a, capital);
    }
}

// A port the nation's fleets may enter and lie in.
bool friendly_open_port(int n, const AINFO& p)
{
    if (p.portblockade != 0) return false;
    const int cc = p.city_controller;
    const bool city_open = cc == n || relation_of(cc, n) == RELATION_FREE_STATE || has_access(n, cc) == 1;
    const bool area_open =
        p.controller == n || relation_of(p.nation, n) == RELATION_FREE_STATE || has_access(n, p.controller) == 1;
    return city_open && area_open;
}

// The naval measure of port i from a: the naval route's length, or 1 across
// the link of a port and its sea; -1 when there is no route.
int naval_measure(int n, int a, int i)
{
    if (border_type(a, i) == BORDER_PORT_LINK) return 1;
    path_clear();
    int length = 0;
    return find_path(a, i, PATH_NAVAL_TO_PORT, n, -1, length);
}

int nearest_sea_neighbour(int area)
{
    int best = -1;
    int best_distance = INT_MAX;
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[area].neighbours[i];
        if (!ainfo.valid_index(nb) || !is_sea(nb)) continue;
        const int d = area_distance(area, nb);
        if (d < best_distance) {
            best = nb;
            best_distance = d;
        }
    }
    return best;
}

// A port search whose answer is the battle area itself finds nothing: the
// fleet must leave the area it was beaten in.
int port_other_than(int port, int area) { return port == area ? -1 : port; }

}  // namespace

int find_naval_retreat_area(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return -1;
    const int n = battle_side_nation(battles[area][slot], side);
    int best = -1;
    int best_value = kFarthestPort;
    for (int i : ainfo.used_indices()) {
        const AINFO& p = ainfo[i];
        if (i == area || p.port == PORT_NONE || at_war(p.city_controller, n)) continue;
        int value = -1;
        if (friendly_open_port(n, p)) {
            if (winter_sea_neighbour(i) >= 0 || count_enemy_corps_in_area(n, i) > 0) continue;
            value = naval_measure(n, area, i);
        } else if (nation_kind_of(p.nation) != NATION_KIND_MAJOR && has_access(n, controlling_power(p.nation)) == 1) {
            value = area_distance(area, i);
        }
        if (value >= 0 && value < best_value) {
            best = i;
            best_value = value;
        }
    }
    return best != -1 ? best : nearest_sea_neighbour(area);
}

int find_retreat_neighbour(int n, int a)
{
    if (!ainfo.valid_index(a) || !is_land_battle_type(battles[a][0].type)) return -1;
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[a].neighbours[i];
        if (admissible(n, a, nb) && land_neighbour_qualifies(n, a, nb, false)) return nb;
    }
    return -1;
}

int find_retreat_area(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return -1;
    if (area_all_borders_special(area) == 1) return -1;
    const BATTLE& b = battles[area][slot];
    const int n = retreating_nation(area, slot, side);
    const bool fleets = b.type == BATTLE_TYPE_NAVAL || b.type == BATTLE_TYPE_INTERCEPTION ||
                        b.type == BATTLE_TYPE_FLEET_ENTRY || (b.type == BATTLE_TYPE_PORT_ATTACK && side == 0);
    if (fleets) {
        int port = port_other_than(find_nearest_controlled_port(n, area), area);
        if (port == -1) port = port_other_than(find_nearest_home_port(n, area), area);
        return port != -1 ? port : find_naval_retreat_area(area, slot, side);
    }

    int target = -1;
    int limit = kFarthestTarget;
    land_target(n, area, target, limit);
    const bool sea_depot = find_sea_depot_near_port(n, area) != -1;
    int kept = -1;
    int kept_distance = INT_MAX;
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[area].neighbours[i];
        // Even the target is not entered across a strait or into enemy forces.
        if (!admissible(n, area, nb)) continue;
        if (nb == target) return nb;
        if (sea_depot) {
            if (depot_fleet_beside(n, area, nb)) return nb;
            continue;
        }
        if (fighting_or_besieged(nb) || area_has_enemy_of(n, nb) > 0) continue;
        if (is_naval_battle_type(b.type)) return find_naval_retreat_area(area, slot, side);
        if (!land_neighbour_qualifies(n, area, nb, true)) continue;
        if (target == -1) {
            if (kept == -1) kept = nb;
            continue;
        }
        const int d = area_distance(nb, target);
        if (d < limit && d < kept_distance) {
            kept = nb;
            kept_distance = d;
        }
    }
    if (kept != -1) return kept;
    const int chosen = ai_find_retreat_area(n, area);
    return chosen != -1 ? chosen : find_retreat_neighbour(n, area);
}

}  // namespace ardensk
