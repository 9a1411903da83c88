// The offensive step of the land planner: goals 5 and 6, the weather and
// money warnings with the status line, then goals 7 to 11, with the orders
// carried out after each; and the measures the offensive goals share.
#include "ai/land/offensive_goals.h"

#include <algorithm>

#include "ai/knowledge/land_plan.h"
#include "ai/land/offensive_goal_steps.h"
#include "ai/land/planning_checks.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_enemy_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/areas/ai_threat_range.h"

namespace ardensk {

namespace {

// A winter campaign the nation cannot pay for, or an empty treasury, holds
// back the attack on the major capitals.
void take_warnings(AiLandPlan& plan)
{
    constexpr int kMoneyWarningLimit = 10;
    plan.weather_warning = ai_weather_warning(plan.nation) == 1 ? 1 : 0;
    if (plan.weather_warning != 0) debug_log("Weather Warning!");
    plan.money_warning = nation_info[plan.nation].money <= kMoneyWarningLimit ? 1 : 0;
    if (plan.money_warning != 0) debug_log("Money Warning!");
    show_status(bounded_text("%s Playing Land Moves... Offensive Maneuvers", nation_info[plan.nation].name));
}

}  // namespace

int ai_enemy_held_factors(int nation, int area)
{
    return std::max(sum_enemy_land_factors_in_area(nation, area), sum_enemy_city_factors(nation, area));
}

int ai_with_reach(int nation, int area, int base)
{
    return base > 0 ? base + ai_friendly_factors_in_range(nation, area) / 3 : base;
}

bool ai_may_attack(const AiLandPlan& plan, int area)
{
    return plan.strategic_ratio != 0 && plan.defence_emergency == 0 && plan.committed_areas[area] == 0;
}

AiAttackGoal ai_offensive_attack(int goal, const AiGoalTexts& texts, int area, int owner, int base)
{
    AiAttackGoal attack;
    attack.goal = goal;
    attack.texts = texts;
    attack.area = area;
    attack.theatre = owner;
    attack.base = base;
    return attack;
}

void ai_for_each_area(AiLandPlan& plan, void (*step)(AiLandPlan& plan, int area))
{
    for (int area = 0; area < kAreaCount; ++area)
        if (ainfo.used(area)) step(plan, area);
}

void ai_offensive_goals(AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.used(nation)) return;
    ai_dominated_capital_goal(plan);
    ai_execute_unit_orders(nation);
    ai_home_border_goal(plan);
    ai_execute_unit_orders(nation);
    take_warnings(plan);
    if (plan.weather_warning == 0 && plan.money_warning == 0) ai_major_capital_goal(plan);
    ai_execute_unit_orders(nation);
    ai_major_area_goal(plan);
    ai_execute_unit_orders(nation);
    ai_minor_capital_goal(plan);
    ai_execute_unit_orders(nation);
    ai_hostile_border_goal(plan);
    ai_execute_unit_orders(nation);
    ai_minor_army_goal(plan);
    ai_execute_unit_orders(nation);
    ai_provincial_capital_goal(plan);
    ai_invasion_goal(plan);
    ai_execute_unit_orders(nation);
}

}  // namespace ardensk
