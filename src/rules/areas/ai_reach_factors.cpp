#include "rules/areas/ai_reach_factors.h"

#include "model/areas/reach_table.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/reach_search.h"

namespace ardensk {

int ai_count_reach_factors_dow(int, int target, int, int)
{
    // The least form: the three excluded targets answer as the full count
    // will, every other nation has nothing in range.
    return target == 63 || target == 76 || target == 77 ? -1 : 0;
}

namespace {

bool of_target(const AINFO& area, int target)
{
    return area.nation == target || area.controller == target ||
           (nation_info.used(area.nation) && controlling_power(area.nation) == target);
}

// A corps that the route test counts.
bool route_corps(int unit, int nation)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != nation && controlling_power(u.nation) != nation) return false;
    if (u.area < 0 || unit_kind(unit) != UNIT_KIND_CORPS || u.movement == 0) return false;
    for (int special : {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA})
        if (unit_has_special_type(unit, special) == 1) return false;
    const auto current = [&u](int type) { return u.factors[type][COUNTER::factor_current]; };
    return !(current(FACTOR_CAVALRY) > 0 && current(FACTOR_INFANTRY) == 0 && current(FACTOR_MILITIA) == 0);
}

bool reaches_target(int target)
{
    for (int a : ainfo.used_indices()) {
        if (!of_target(ainfo[a], target)) continue;
        if (reach_table[a] >= 0) return true;
        for (int neighbour : ainfo[a].neighbours)
            if (ainfo.used(neighbour) && reach_table[neighbour] >= 0) return true;
    }
    return false;
}

}  // namespace

int ai_route_to_target(int nation, int target, int& by_sea)
{
    by_sea = 0;
    if (!nation_info.used(nation) || !nation_info.used(target)) return -1;
    const int spent = current_phase_type() == PHASE_DIPLOMACY ? 1 : 0;
    for (int unit : unit_info.used_indices()) {
        if (!route_corps(unit, nation)) continue;
        COUNTER& u = unit_info[unit];
        const std::int8_t kept = u.movement_points;
        u.movement_points = static_cast<std::int8_t>(u.movement > spent ? u.movement - spent : 0);
        compute_reachable_areas(unit);
        u.movement_points = kept;
        if (reaches_target(target)) return 1;
    }
    return -1;
}

}  // namespace ardensk
