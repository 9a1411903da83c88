#include "ai/ai_offensive_goals.h"

#include "ai/ai_land_plan.h"
#include "ai/ai_planning_checks.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

// Least form: the warnings and the status line; the goals are still to come.
void ai_offensive_goals(AiLandPlan& plan)
{
    // A winter campaign the nation cannot pay for, or an empty treasury,
    // holds back the attack on the major capitals.
    constexpr int kMoneyWarningLimit = 10;
    plan.weather_warning = ai_weather_warning(plan.nation) == 1 ? 1 : 0;
    if (plan.weather_warning != 0) debug_log("Weather Warning!");
    plan.money_warning = nation_info[plan.nation].money <= kMoneyWarningLimit ? 1 : 0;
    if (plan.money_warning != 0) debug_log("Money Warning!");
    show_status(bounded_text("%s Playing Land Moves... Offensive Maneuvers", nation_info[plan.nation].name));
}

}  // namespace ardensk
