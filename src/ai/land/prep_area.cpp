#include "ai/land/prep_area.h"

#include "ai/land/corps_to_operation.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/util/int_arrays.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/depot_routes.h"
#include "rules/nations/provinces.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

constexpr int kGoalBattles = 14;
constexpr int kOverwhelmingRatio = 6;  // a battle won this clearly needs no help, nor do the weaker ones


bool is_owners_capital(int area) { return area == capital_area_of(ainfo[area].nation); }

// An enemy city with nothing of either side in the field before it is no
// place to prepare an attack from.
bool lone_enemy_city(int nation, int area)
{
    return sum_enemy_city_factors(nation, area) >= 1 && sum_enemy_land_factors_in_area(nation, area) == 0 &&
           sum_own_field_land_factors(nation, area) == 0 && !is_owners_capital(area);
}

// Supply comes from the nearest depot of the nation's side, or from home
// when there is none or the target lies in the nation's own land.
int supply_anchor(int nation, int area)
{
    int depot_area = -1;
    nearest_depot_route(nation, area, area, depot_area);
    if (depot_area == -1 || (ainfo[area].nation == nation && area != capital_area_of(nation))) return capital_area_of(nation);
    return depot_area;
}

// The nation may gather in the neighbour: it is at war with its owner or
// controller, holds it, controls its owner or has access to its owner.
bool may_gather_in(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (at_war(nation, a.nation) || at_war(nation, a.controller)) return true;
    if (a.nation == nation || a.controller == nation || controlling_power(a.nation) == nation) return true;
    return nation_info.valid_index(a.nation) && nation_info[nation].access[a.nation] > 0;
}

int battle_ratio(int nation, int area)
{
    if (!ainfo.used(area) || ainfo[area].battle_pending == 0) return 0;
    const int enemy = sum_enemy_land_factors_in_area(nation, area) + sum_enemy_city_factors(nation, area);
    const int own = sum_own_field_land_factors(nation, area);
    return enemy != 0 && own != 0 ? ai_force_ratio(own, enemy) : 0;
}

// The factors a battle still needs: against a besieged city 1.5 times its
// defenders beyond what stands there already, less the allies inside;
// otherwise 2.5 times the enemy in the field beyond what stands there.
int support_needed(int nation, int area)
{
    const int own = sum_own_field_land_factors(nation, area);
    if (ainfo[area].siege == 1) {
        const int need = (3 * sum_enemy_city_factors(nation, area) - own) / 2 - sum_allied_city_land_factors(nation, area);
        return need < 0 ? 0 : need;
    }
    return (5 * sum_enemy_land_factors_in_area(nation, area) - own) / 2;
}

}  // namespace

int ai_find_prep_area(int nation, int area, int /*factors*/)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    if (lone_enemy_city(nation, area)) return -1;
    const int anchor = supply_anchor(nation, area);
    if (!ainfo.valid_index(anchor)) return -1;
    const int owner = ainfo[area].nation;
    // An enemy capital is approached from the owner's own land until a
    // corps of the nation stands in a province the owner still holds.
    const bool enemy_capital = at_war(nation, owner) && area == capital_area_of(owner) && unit_in_own_province(nation, owner) == -1;
    int best = area_distance(area, anchor);
    int chosen = -1;
    for (int nb : ainfo[area].neighbours) {
        if (!ainfo.used(nb)) continue;
        const int distance = area_distance(nb, anchor);
        if (distance >= best) continue;
        if (enemy_capital && ainfo[nb].nation != owner) continue;
        if (sum_enemy_land_factors_in_area(nation, nb) >= 1 || !may_gather_in(nation, nb)) continue;
        best = distance;
        chosen = nb;
    }
    return chosen;
}

int ai_clear_orders_for_target(int nation, int target_nation, int target_area)
{
    if (!nation_info.valid_index(nation)) return 0;
    int cleared = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area < 0 || !area_scan::belongs_to(u, nation)) continue;
        if (u.order_target != target_nation || u.intercept_mode != target_area || u.order_kind <= 0) continue;
        clear_unit_operation(unit);
        ++cleared;
    }
    return cleared;
}

void ai_reinforce_battles(int nation)
{
    debug_log("Scanning Unassigned Units For Battles...");
    if (!nation_info.valid_index(nation)) return;
    int ratios[kAreaCount];
    int areas[kAreaCount];
    for (int a = 0; a < kAreaCount; ++a) {
        ratios[a] = battle_ratio(nation, a);
        areas[a] = a;
    }
    sort_pairs(kAreaCount, ratios, areas, true);
    if (ratios[0] <= 0 || ratios[0] >= kOverwhelmingRatio) return;
    const int area = areas[0];
    const int sent = ai_assign_corps_to_operation(nation, ainfo[area].nation, area, support_needed(nation, area), kGoalBattles);
    debug_log(bounded_text(sent >= 1 ? "14. Moving Forces To Support Battle In %s" : "14. Aborting Support To Battle In %s",
                           ainfo[area].name));
}

}  // namespace ardensk
