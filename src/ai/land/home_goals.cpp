// The land planner's steps for the home front: the guards of allied and
// minors' capitals, the threat test that may pull the whole front back,
// France's late withdrawal, and the home provinces retaken.
#include "ai/land/home_goals.h"

#include <algorithm>

#include "ai/knowledge/land_plan.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/home_goal_steps.h"
#include "ai/land/planned_retreats.h"
#include "ai/land/prep_area.h"
#include "ai/land/withdrawal.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kVoluntaryAccess = 1;
constexpr int kPeaceStillBinding = 4;      ///< months of enforced peace that keep a German power out
constexpr long double kDefendersShare = 1.1L;
constexpr int kHomeProvinceGoal = 3;

constexpr AiGoalTexts kHomeTexts{"3", "Attempting To Take Home Prov Back", "Attack", nullptr};

bool holds_access_threat(int nation, int other)
{
    const int access = nation_info[nation].access[other];
    return access > kVoluntaryAccess || (access == kVoluntaryAccess && get_zone(nation) == 0);
}

bool in_territory(int nation, int other) { return strength_in_nation_territory(nation, other) > 0; }

bool forced_in(int host, int guest) { return nation_info[host].access[guest] > kVoluntaryAccess; }

// France fears Russia while a German power is free to join it, and its
// armies in Prussia and Austria once forced access there lapses into war.
bool france_threatened()
{
    const bool german_power_free =
        nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] < kPeaceStillBinding ||
        at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) ||
        nation_info[MAJOR_AUSTRIA].enforced_peace[MAJOR_FRANCE] < kPeaceStillBinding ||
        at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
    if (at_war(MAJOR_FRANCE, MAJOR_RUSSIA) && german_power_free && in_territory(MAJOR_FRANCE, MAJOR_RUSSIA))
        return true;
    return (forced_in(MAJOR_PRUSSIA, MAJOR_FRANCE) && in_territory(MAJOR_FRANCE, MAJOR_PRUSSIA)) ||
           (forced_in(MAJOR_AUSTRIA, MAJOR_FRANCE) && in_territory(MAJOR_FRANCE, MAJOR_AUSTRIA));
}

// Russia fears France alone in the west, and its armies in Prussia and
// Austria under forced access.
bool russia_threatened()
{
    if (at_war(MAJOR_RUSSIA, MAJOR_FRANCE) && relation_of(MAJOR_RUSSIA, MAJOR_PRUSSIA) != RELATION_ALLIED &&
        relation_of(MAJOR_RUSSIA, MAJOR_AUSTRIA) != RELATION_ALLIED && in_territory(MAJOR_RUSSIA, MAJOR_FRANCE))
        return true;
    return (forced_in(MAJOR_PRUSSIA, MAJOR_RUSSIA) && in_territory(MAJOR_RUSSIA, MAJOR_PRUSSIA)) ||
           (forced_in(MAJOR_AUSTRIA, MAJOR_RUSSIA) && in_territory(MAJOR_RUSSIA, MAJOR_AUSTRIA));
}

// Goal 3 for one province's capital: the enemy there (field or city, 1 at
// least) at m; a failed attack falls back on a closer area with 85 %.
void retake_home_province(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    int base = std::max(sum_enemy_land_factors_in_area(nation, area), sum_enemy_city_factors(nation, area));
    if (base == 0) base = 1;
    const float m = plan.level_multiplier;
    const int needed = truncated_product(base, m);
    const int assigned = ai_assign_corps_to_operation(nation, nation, area, needed, kHomeProvinceGoal);
    ai_log_goal_move(kHomeTexts, kHomeTexts.moving, area, needed, assigned);
    // Without the strategic upper hand the enemy is weighed at m twice.
    const int against = plan.strategic_ratio != 0 ? needed : truncated_product(base, m, m);
    if (ai_judge_retake(plan, area, assigned, against) >= 0) return;
    plan.committed_areas[area] = 0;
    if (assigned > 0) ai_clear_orders_for_target(nation, nation, area);
    const AiPrepResult prep = ai_goal_prep_fallback(plan, kHomeTexts, kHomeProvinceGoal, area, nation,
                                                    ai_prep_need(needed, base), false);
    if (prep.area < 1)
        debug_log(bounded_text("3. Cannot Muster Enough Forces, Aborting Attack:%s", ai_area_name(area)));
}

}  // namespace

bool ai_threat_flag(int nation)
{
    for (int other = 0; other < kNationCount; ++other)
        if (nation_info.used(other) && holds_access_threat(nation, other)) return true;
    if (nation == MAJOR_FRANCE) return france_threatened();
    if (nation == MAJOR_RUSSIA) return russia_threatened();
    return false;
}

bool ai_skips_first_retreat(const AiLandPlan& plan, bool threat)
{
    const bool lenient = plan.nation == MAJOR_FRANCE && game_state.year < k1813;
    const int strategic_floor = lenient ? 1 : 2;
    return plan.operational_ratio > 1 && plan.enemy_ratio <= 1 && !threat &&
           plan.strategic_ratio > strategic_floor;
}

void ai_after_first_retreat(AiLandPlan& plan, int retreated)
{
    if (retreated <= 0) return;
    const long double defenders = static_cast<long double>(plan.enemy_in_territory) * kDefendersShare;
    if (static_cast<long double>(sum_forces(plan.nation, kForceCorps)) >= defenders) return;
    plan.defence_emergency = 1;
    plan.strategic_ratio = 0;
    plan.operational_ratio = 0;
}

void ai_retake_home_provinces(AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (plan.operational_ratio == 0) return;
    for (int province = 0; province < kProvinceCount; ++province) {
        if (!province_info.used(province)) continue;
        const PROVINCE& p = province_info[province];
        if (p.owner != nation || p.controller == nation || !at_war(nation, p.controller)) continue;
        const int area = p.capital_area;
        if (!ainfo.used(area) || plan.committed_areas[area] != 0) continue;
        if (!ai_target_supply(nation, area).attackable) continue;
        retake_home_province(plan, area);
    }
}

void ai_allied_capital_goals(AiLandPlan& plan)
{
    if (!nation_info.used(plan.nation)) return;
    ai_guard_allied_capitals(plan);
    ai_execute_unit_orders(plan.nation);
    ai_guard_minor_capitals(plan);
    ai_execute_unit_orders(plan.nation);
}

void ai_home_province_goals(AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.used(nation)) return;
    const bool threat = ai_threat_flag(nation);
    if (!ai_skips_first_retreat(plan, threat)) {
        const int retreated =
            ai_plan_retreats(nation, plan.strategic_ratio, plan.operational_ratio, plan.enemy_ratio);
        ai_after_first_retreat(plan, retreated);
    }
    if (nation == MAJOR_FRANCE && game_state.year >= k1813) ai_withdraw_units(nation);
    ai_retake_home_provinces(plan);
    ai_execute_unit_orders(nation);
}

}  // namespace ardensk
