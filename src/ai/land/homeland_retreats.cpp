// The special retreats of the computer player's planned retreats: while an
// enemy stands in the homeland, the corps besieging cities just across the
// border (and Turkey's feudal levies left unthreatened at home) come back.
#include "ai/land/planned_retreat_steps.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFirstFrenchHomelandYear = k1814;
constexpr int kMostRouteCost = 3;

bool homeland_invaded(int nation)
{
    if (nation == MAJOR_FRANCE && game_state.year < kFirstFrenchHomelandYear) return false;
    for (int area : ainfo.used_indices())
        if (ainfo[area].nation == nation && sum_enemy_land_factors_in_area(nation, area) > 0) return true;
    return false;
}

bool in_siege_box(const COUNTER& u)
{
    return (u.slot == AREALOC_CITY_FIRST && ainfo[u.area].siege == 1) || u.slot == AREALOC_CITY_OPPOSING;
}

// A corps of the nation at a siege across the border, on foreign ground.
bool border_besieger(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    const AINFO& a = ainfo[u.area];
    return in_siege_box(u) && ai_retreat_unit_of(nation, unit) && unit_kind(unit) == UNIT_KIND_CORPS &&
           a.nation != nation && province_borders_nation(a.province, nation) != 0;
}

// A Turkish feudal levy at home with no enemy in reach. Only Turkey's own
// units (and those of nations it controls) are ordered.
bool idle_feudal_levy(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    return nation == MAJOR_TURKEY && ainfo[u.area].nation == MAJOR_TURKEY && ai_retreat_unit_of(nation, unit) &&
           unit_has_special_type(unit, SPECIAL_FEUDAL) == 1 && ai_friendly_factors_in_range(MAJOR_TURKEY, u.area) == 0;
}

bool comes_home(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area)) return false;
    const int owner = ainfo[u.area].nation;
    if ((nation == MAJOR_FRANCE || nation == MAJOR_PRUSSIA) && owner == MAJOR_GREAT_BRITAIN) return false;
    if (ai_minor_allowed(nation, owner) > 0) return false;
    return border_besieger(nation, unit) || idle_feudal_levy(nation, unit);
}

// One step back, or two while the way is easy (a route cost of at most 3);
// a first step into the capital ends there.
int homeland_destination(int nation, int area)
{
    int cost = 0;
    const int first = ai_retreat_step_with_cost(nation, area, -1, cost);
    if (first == -1) return -1;
    if (first == ai_retreat_capital(nation)) return first;
    const int second = ai_retreat_step_with_cost(nation, first, -1, cost);
    return second == -1 || cost > kMostRouteCost ? first : second;
}

}  // namespace

void ai_homeland_retreats(RetreatPlan& plan)
{
    if (!homeland_invaded(plan.nation)) return;
    for (int unit : unit_info.used_indices()) {
        if (!comes_home(plan.nation, unit)) continue;
        const int destination = homeland_destination(plan.nation, unit_info[unit].area);
        if (destination == -1) continue;
        ai_order_planned_retreat(plan, unit, destination,
                                 ai_planned_retreat_line("<SPECIAL RETREAT>", unit, destination));
    }
}

}  // namespace ardensk
