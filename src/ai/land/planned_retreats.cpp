/*
 * Plans one nation's retreats and supplies the small steps its passes share. A planning call fills
 * a fresh RetreatPlan and hands it to the forced, homeland and odds passes in that order, so the
 * marks of ordered units carry from pass to pass but end with the call. Ordering a unit takes it
 * out of a city box at once where needed, while the march itself is only written into its record.
 */
#include "ai/land/planned_retreats.h"

#include "ai/land/ineffective_corps.h"
#include "ai/land/planned_retreat_steps.h"
#include "combat/ai_retreat_area.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_record.h"
#include "model/areas/sieges.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/units/unit_names.h"
#include "rules/movement/city_exits.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

bool hard_ground(int area)
{
    // A failed step arrives here as -1 and counts as easy ground, so the terrain is never read for
    // it.
    if (!ainfo.valid_index(area)) return false;
    const int terrain = ainfo[area].terrain;
    return terrain == TERRAIN_MOUNTAINS || terrain == TERRAIN_MARSH;
}

bool city_box(int slot) { return slot == AREALOC_CITY_FIRST || slot == AREALOC_CITY_OPPOSING; }

// A besieger of the nation, or a unit in a city nobody besieges, steps out
// of the city box into the field box on its side before it marches off.
// Only a unit in a city box moves: a field unit already stands outside.
void leave_city_box(int nation, int unit)
{
    COUNTER& u = unit_info[unit];
    const AINFO& a = ainfo[u.area];
    const int besieger = a.siege == 1 ? city_besieger(u.area) : -1;
    const bool besieges = a.siege == 1 && besieger != -1 && (besieger == nation || controlling_power(besieger) == nation);
    // A unit shut in a city by a foreign besieger passes neither test and stays in its box.
    if (!city_box(u.slot) || !(besieges || a.siege == 0)) return;
    bring_out_of_city(unit);
}

}  // namespace

bool ai_retreat_unit_of(int nation, int unit)
{
    if (!unit_info.used(unit) || !nation_info.valid_index(nation)) return false;
    const int owner = unit_info[unit].nation;
    return owner == nation || controlling_power(owner) == nation;
}

bool ai_retreat_depot_in(int nation, int area) { return find_depot_unit_in_area(nation, area) >= 0; }

int ai_retreat_capital(int nation) { return capital_area_of(nation); }

int ai_retreat_step_with_cost(int nation, int area, int anchor, int& cost)
{
    const int step = area == anchor ? anchor : ai_find_retreat_area(nation, area);
    // Adds to the caller's running cost without resetting it: from 0, a step onto open ground and
    // then one into marsh give 1 + 2 = 3.
    cost += hard_ground(step) ? 2 : 1;
    return step;
}

std::string ai_planned_retreat_line(const char* tag, int unit, int destination)
{
    const std::string name = get_unit_display_name(unit);
    return bounded_text("%s %s Is Retreating To %s", tag, name.c_str(), ainfo[destination].name);
}

// The destination must be a valid area, since it indexes the area table unchecked; a step of -1
// has to be dropped before this call.
void ai_order_planned_retreat(RetreatPlan& plan, int unit, int destination, const std::string& line)
{
    leave_city_box(plan.nation, unit);
    debug_log(line);
    COUNTER& u = unit_info[unit];
    u.order_target = ainfo[destination].nation;
    // For this order the field holds the destination's area index.
    u.intercept_mode = destination;
    u.order_kind = kAiGoalRetreat;
    plan.ordered[static_cast<std::size_t>(unit)] = true;
}

int ai_plan_retreats(int nation, int strategic_ratio, int operational_ratio, int /*enemy_ratio*/)
{
    if (!nation_info.valid_index(nation)) return 0;
    RetreatPlan plan;
    plan.nation = nation;
    plan.strategic_ratio = strategic_ratio;
    plan.operational_ratio = operational_ratio;
    ai_forced_retreats(plan);
    ai_homeland_retreats(plan);
    return ai_odds_retreats(plan);
}

}  // namespace ardensk
