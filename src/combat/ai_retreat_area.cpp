#include "combat/ai_retreat_area.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/areas/port_searches.h"
#include "rules/lookups/lookups_politics.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kNeighbours = 20;
constexpr int kAccessForced = 2;

bool holds(int nation, int area) { return ainfo.used(area) && ainfo[area].city_controller == nation; }

// The nation's access entry for the owner (the access it holds there).
int access_into(int nation, int owner)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(owner)) return 0;
    return nation_info[nation].access[owner];
}

// The place the retreat heads for.
int retreat_target(int nation, int area)
{
    const int capital = nation_info[nation].capital_area;
    const int owner = ainfo[area].nation;
    if ((owner == nation || area_borders_home_nation(area, nation) == 1) && holds(nation, capital)) return capital;
    if (nation_info.valid_index(owner) && holds(nation, nation_info[owner].capital_area))
        return nation_info[owner].capital_area;
    return find_nearest_controlled_port(nation, area);
}

bool holds_enemy_forces(int nation, int area)
{
    return count_enemy_corps_in_area(nation, area) > 0 || sum_enemy_land_factors_in_area(nation, area) > 0 ||
           sum_enemy_city_factors(nation, area) > 0;
}

bool fighting_or_besieged(int area) { return ainfo[area].battle_pending != 0 || ainfo[area].siege != 0; }

// Whether the owner of the area lets the nation in: its own ground, its
// partner's or an ally's, ground at war, or ground it holds access into.
bool open_to(int nation, int owner)
{
    if (!nation_info.valid_index(owner)) return false;
    int partner = owner;
    int code = relation_of(nation, owner);
    if (nation_kind_of(owner) != NATION_KIND_MAJOR) political_status(owner, partner, code);
    if (owner == nation || partner == nation || code == RELATION_ALLIED) return true;
    if (relation_of(nation, owner) == RELATION_ALLIED || relation_of(nation, partner) == RELATION_ALLIED) return true;
    if (at_war(partner, nation) || at_war(partner, owner) || at_war(nation, owner)) return true;
    if (access_into(nation, owner) >= kAccessForced || access_into(nation, partner) >= kAccessForced) return true;
    return access_into(nation, owner) == 1 && get_zone(owner) < 2;
}

bool clear_of_enemies(int nation, int area)
{
    return ainfo[area].is_sea == 0 && enemy_faces_box(nation, area, 0, 0) == 0 &&
           enemy_faces_box(nation, area, 2, 0) == 0 && !fighting_or_besieged(area) &&
           area_has_enemy_of(nation, area) <= 0;
}

int choose_neighbour(int nation, int area, int target)
{
    const int capital = nation_info[nation].capital_area;
    int best = -1;
    int best_distance = area_distance(area, target);
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[area].neighbours[i];
        if (!ainfo.valid_index(nb)) continue;
        const int border = border_type(area, nb);
        if (border == -1 || border == BORDER_STRAIT) continue;  // a strait holds a retreat up
        if (holds_enemy_forces(nation, nb)) continue;
        if (nb == capital && (fighting_or_besieged(nb) || area_has_enemy_of(nation, nb) > 0)) continue;
        if (nb == target) return target;
        const int d = area_distance(nb, target);
        if (d > best_distance || !open_to(nation, ainfo[nb].nation) || !clear_of_enemies(nation, nb)) continue;
        if (d < best_distance) {
            best = nb;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

int ai_find_retreat_area(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    const int target = retreat_target(nation, area);
    const int chosen = ainfo.used(target) ? choose_neighbour(nation, area, target) : -1;
    debug_log(bounded_text("%s Retreat From %s Toward %s: %s", nation_info[nation].name, ainfo[area].name,
                           ainfo.used(target) ? ainfo[target].name : "NONE",
                           chosen != -1 ? ainfo[chosen].name : "NONE"));
    return chosen;
}

}  // namespace ardensk
