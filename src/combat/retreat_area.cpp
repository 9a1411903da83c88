// The retreat area of a beaten side: for fleets a friendly port or the
// nearest sea, for land forces the neighbour nearest to the nation's depot
// or capital that it may enter and that holds no enemy.
#include <climits>

#include "combat/retreat.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/geography.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFarthestTarget = 1800;
constexpr int kNeighbours = 20;

bool is_sea(int area) { return ainfo[area].is_sea != 0; }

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

// Whether the nation may fall back into an area of `owner`.
bool may_enter_owner(int n, int owner, bool broad)
{
    if (!nation_info.valid_index(owner)) return false;
    if (n == owner || controlling_power(owner) == n) return true;
    if (relation_of(n, owner) == RELATION_ALLIED) return true;
    if (at_war_either_way(n, owner)) return true;
    if (!broad) return false;
    if (controlling_power(owner) == controlling_power(n)) return true;
    return nation_kind_of(owner) != NATION_KIND_MAJOR && relation_of(owner, n) == RELATION_NEUTRAL;
}

// A neighbour whose border may be crossed by land and that holds no enemy of n.
bool land_neighbour_open(int n, int from, int to)
{
    if (!ainfo.valid_index(to) || is_sea(to)) return false;
    const int border = border_type(from, to);
    if (border != BORDER_PLAIN && border != BORDER_DIFFICULT) return false;
    if (ainfo[to].siege != 0) return false;
    return sum_enemy_land_factors_in_area(n, to) == 0 && sum_enemy_city_factors(n, to) == 0 &&
           area_has_enemy_of(n, to) == 0;
}

int capital_target(int n, int a)
{
    if (!nation_info.valid_index(n)) return -1;
    const int capital = nation_info[n].capital_area;
    if (!ainfo.valid_index(capital) || capital == a || ainfo[capital].siege != 0) return -1;
    return capital;
}

}  // namespace

int find_naval_retreat_area(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return -1;
    const int n = retreating_nation(area, slot, side);
    const int port = find_nearest_controlled_port(n, area);
    if (port >= 0 && port != area) return port;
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

int find_retreat_neighbour(int n, int a)
{
    if (!ainfo.valid_index(a) || !is_land_battle_type(battles[a][0].type)) return -1;
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[a].neighbours[i];
        if (land_neighbour_open(n, a, nb) && may_enter_owner(n, ainfo[nb].nation, false)) return nb;
    }
    return -1;
}

// Least form of the land and sea rules: the sea-depot escape by fleets and
// the computer player's own choice are not asked.
int find_retreat_area(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return -1;
    if (area_all_borders_special(area) == 1) return -1;
    const BATTLE& b = battles[area][slot];
    const int n = retreating_nation(area, slot, side);
    const bool naval = b.type == BATTLE_TYPE_NAVAL || b.type == BATTLE_TYPE_INTERCEPTION ||
                       b.type == BATTLE_TYPE_FLEET_ENTRY || (b.type == BATTLE_TYPE_PORT_ATTACK && side == 0);
    if (naval) return find_naval_retreat_area(area, slot, side);

    int target = -1;
    int limit = kFarthestTarget;
    int depot_area = -1;
    const bool depot = nearest_depot_route(n, area, -1, depot_area) >= 0 && ainfo.valid_index(depot_area);
    if (depot) {
        target = depot_area;
        limit = area_distance(area, depot_area);
    }
    const int capital = capital_target(n, area);
    if (capital != -1 && (!depot || ainfo[area].nation == n)) {
        target = capital;
        limit = area_distance(area, capital);
    }
    int kept = -1;
    int kept_distance = INT_MAX;
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[area].neighbours[i];
        if (!land_neighbour_open(n, area, nb) || !may_enter_owner(n, ainfo[nb].nation, true)) continue;
        if (nb == target) return nb;
        if (target == -1) return nb;
        const int d = area_distance(nb, target);
        if (d < limit && d < kept_distance) {
            kept = nb;
            kept_distance = d;
        }
    }
    return kept != -1 ? kept : find_retreat_neighbour(n, area);
}

}  // namespace ardensk
