// Where the odds send a retreating corps, one area back or two, Russia's
// deeper retreats into its wide lands, the garrison a corps leaves in a
// city of its own, and the corps that follow it.
#include "ai/land/planned_retreat_steps.h"

#include <cstring>

#include "ai/land/withdrawal.h"
#include "combat/ai_retreat_area.h"
#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kLastRussianDepthYear = k1812;
constexpr int kMostRouteCost = 3;
constexpr int kNearDepth = 300;
constexpr int kFarDepth = 600;

// The percentile at or below which the odds send a corps the farther way.
constexpr int kFarAtOddsTwo = 40;
constexpr int kFarAtOddsThree = 60;
constexpr int kFrenchFarAtOddsThree = 40;

// Russia's third step at the near and far depths, by the odds: 2 and 3.
struct DepthDraw {
    int near;
    int far;
};
constexpr DepthDraw kRussianDepthDraws[] = {{50, 66}, {66, 75}};

// The step after a first: the anchor when the first reached it, the next
// retreat area, or the first again when there is none.
int second_step(int nation, int first, int anchor)
{
    if (first == anchor) return anchor;
    const int next = ai_find_retreat_area(nation, first);
    return next != -1 ? next : first;
}

bool russian_depth(const RetreatPlan& plan, int unit)
{
    if (plan.nation != MAJOR_RUSSIA || game_state.year > kLastRussianDepthYear ||
        !at_war(MAJOR_RUSSIA, MAJOR_FRANCE))
        return false;
    const AINFO& a = ainfo[unit_info[unit].area];
    return a.nation == MAJOR_RUSSIA || province_borders_nation(a.province, MAJOR_RUSSIA) != 0;
}

// A step counted in route cost that stays where it was when it finds
// nothing or the way grows too hard.
int costed_step(int nation, int from, int anchor, int& cost)
{
    const int next = ai_retreat_step_with_cost(nation, from, anchor, cost);
    return next == -1 || cost > kMostRouteCost ? from : next;
}

// Russia trades space for time: up to three steps, the third the likelier
// the deeper the corps stands from Moscow.
int russian_destination(int nation, int area, int anchor, int odds, int percentile)
{
    int cost = 0;
    const int first = ai_retreat_step_with_cost(nation, area, -1, cost);
    if (first == -1) return -1;
    const int second = costed_step(nation, first, anchor, cost);
    const int third = costed_step(nation, second, anchor, cost);
    const int depth = area_distance(area, ai_retreat_capital(MAJOR_RUSSIA));
    if (odds >= 4) return depth > kNearDepth ? third : second;
    const DepthDraw& draw = kRussianDepthDraws[odds - 2];
    const bool deeper = (percentile <= draw.near && depth > kNearDepth) || (percentile <= draw.far && depth > kFarDepth);
    return deeper ? third : second;
}

bool has_city(int area) { return std::strcmp(ainfo[area].city_name, "None") != 0; }

// A corps leaving a city of its own nation with no garrison of the nation
// there leaves one behind.
void leave_garrison(int nation, int area, int unit)
{
    if (has_city(area) && ainfo[area].nation == nation && find_nation_garrison_in_area(nation, area) == -1)
        (void)ai_create_retreat_garrison(nation, area, unit);
}

bool follows(const RetreatPlan& plan, int unit, int leader, int area)
{
    if (unit == leader || unit_info[unit].area != area || !ai_retreat_unit_of(plan.nation, unit)) return false;
    if (unit_kind(unit) != UNIT_KIND_CORPS || plan.ordered[static_cast<std::size_t>(unit)]) return false;
    if (unit_has_special_type(unit, SPECIAL_COSSACK) == 1 || unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1)
        return false;
    const int own = unit_info[unit].nation;
    const bool besieged_minor_at_home =
        !is_major_power(own) && area == ai_retreat_capital(own) && ainfo[area].siege == 1;
    return !besieged_minor_at_home;
}

std::string odds_line(int odds, int unit, int destination)
{
    const std::string tag = bounded_text("<RETREAT %d:1>", odds);
    return ai_planned_retreat_line(tag.c_str(), unit, destination);
}

}  // namespace

int ai_odds_retreat_destination(const RetreatPlan& plan, int unit, int anchor, int odds, int percentile)
{
    if (odds < 2 || !unit_info.used(unit) || !ainfo.used(unit_info[unit].area)) return -1;
    const int nation = plan.nation;
    const int area = unit_info[unit].area;
    const int first = ai_find_retreat_area(nation, area);
    if (first == -1) return -1;
    const int second = second_step(nation, first, anchor);
    const bool france = nation == MAJOR_FRANCE;
    if (russian_depth(plan, unit)) return russian_destination(nation, area, anchor, odds, percentile);
    if (odds >= 4) return second;
    if (odds == 3) return percentile <= (france ? kFrenchFarAtOddsThree : kFarAtOddsThree) ? second : first;
    if (france) return -1;  // France holds at odds of 2
    if (ai_retreat_depot_in(nation, first) && !ai_retreat_depot_in(nation, second)) return first;
    return percentile <= kFarAtOddsTwo ? second : first;
}

int ai_retreat_with_followers(RetreatPlan& plan, int unit, int destination, int odds)
{
    const int area = unit_info[unit].area;
    leave_garrison(plan.nation, area, unit);
    ai_order_planned_retreat(plan, unit, destination, odds_line(odds, unit, destination));
    int ordered = 1;
    for (int other : unit_info.used_indices()) {
        if (!follows(plan, other, unit, area)) continue;
        leave_garrison(plan.nation, area, other);
        ai_order_planned_retreat(plan, other, destination, odds_line(odds, other, destination));
        ++ordered;
    }
    return ordered;
}

}  // namespace ardensk
