#include "ai/land/ineffective_corps.h"

#include <string>

#include "ai/knowledge/unit_odds.h"
#include "combat/ai_retreat_area.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/depot_routes.h"
#include "model/queries/relation_reads.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

using namespace area_scan;


bool candidate(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area) || unit_kind(unit) != UNIT_KIND_CORPS || is_special(unit)) return false;
    return u.nation == nation || (!is_major_power(u.nation) && controlling_power(u.nation) == nation);
}

// At most a fifth of what it can hold (its militia aside).
bool combat_ineffective(const COUNTER& u)
{
    const int full = maximum_factor(u, FACTOR_GUARD) + maximum_factor(u, FACTOR_INFANTRY) +
                     maximum_factor(u, FACTOR_CAVALRY) + maximum_factor(u, FACTOR_ARTILLERY);
    return land_factors(u) <= full / 5;
}

bool at_or_beside_home(const COUNTER& u, int home)
{
    return ainfo[u.area].nation == home || province_borders_nation(ainfo[u.area].province, home) == 1;
}

// Where the corps falls back to: home when it stands there or beside it,
// else (or when nothing threatens it) the nearest depot.
int anchor_of(int nation, const COUNTER& u)
{
    const bool own = u.nation == nation;
    int anchor = -1;
    if (own ? at_or_beside_home(u, nation) : at_or_beside_home(u, u.nation))
        anchor = capital_area_of(own ? nation : u.nation);
    if (anchor == -1 || ai_friendly_factors_in_range(nation, u.area) == 0) {
        int depot = -1;
        (void)nearest_depot_route(nation, u.area, u.area, depot);
        anchor = depot != -1 ? depot : capital_area_of(is_major_power(u.nation) ? nation : u.nation);
    }
    return anchor;
}

// The area the order names: the anchor when the corps stands in it or one
// step reaches it, else two retreat steps on (one when the second finds
// nothing); -1 when it cannot step back at all.
int destination_of(int nation, int area, int anchor)
{
    if (area == anchor) return anchor;
    const int first = ai_find_retreat_area(nation, area);
    if (first == -1) return -1;
    if (first == anchor) return anchor;
    const int second = ai_find_retreat_area(nation, first);
    return second != -1 ? second : first;
}

}  // namespace

int ai_retreat_ineffective_corps(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int ordered = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !candidate(nation, unit)) continue;
        if (get_unit_area_if_enemy(unit) != -1 || ai_unit_odds(nation, unit) < 2) continue;
        const COUNTER& u = unit_info[unit];
        if (!combat_ineffective(u) || u.area == capital_area_of(u.nation)) continue;
        const int dest = destination_of(nation, u.area, anchor_of(nation, u));
        if (!ainfo.used(dest)) continue;
        const std::string name = get_unit_display_name(unit);
        debug_log(bounded_text("<COMBAT INEFFECTIVE UNIT> %s Is Retreating To %s", name.c_str(), ainfo[dest].name));
        set_unit_operation(unit, ainfo[dest].nation, dest, kAiGoalRetreat);
        ++ordered;
    }
    return ordered;
}

}  // namespace ardensk
