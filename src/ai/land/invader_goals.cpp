// The attacks on enemy forces inside the nation's own areas and inside
// those of the minors it controls, and the order in which the invader,
// port and fixed-move goals run.
#include "ai/land/invader_goals.h"

#include <algorithm>

#include "ai/knowledge/land_plan.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/invader_goal_steps.h"
#include "ai/land/prep_area.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_enemy_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr AiGoalTexts kInvaderTexts{"4", "Moving To Attack Invaders At:", "Attack",
                                    "Cannot Muster Enough Forces, Aborting Attack:"};
constexpr AiGoalTexts kMinorInvaderTexts{"4B", "Moving To Attack Invaders At:", "Attack", nullptr};

// An area of a free-state minor the nation controls, held by a nation it
// controls too.
bool controlled_minors_area(int nation, const AINFO& a)
{
    return controlling_power(a.nation) == nation && controlling_power(a.controller) == nation &&
           relation_of(nation, a.nation) == RELATION_FREE_STATE;
}

// The minor's own corps are sent against the invader; the need is weighed
// at the seat's level as though the strategic upper hand were missing.
void attack_minor_invader(AiLandPlan& plan, int minor, int area)
{
    int base = sum_enemy_land_factors_in_area(minor, area);
    if (base <= 0) return;
    base += ai_friendly_factors_in_range(minor, area) / 3;
    if (!ai_target_supply(minor, area).attackable) return;
    AiAttackOdds odds;
    odds.needed = truncated_product(base, plan.level_multiplier);
    odds.assigned = ai_assign_corps_to_operation(minor, minor, area, odds.needed, kInvaderGoal);
    ai_log_goal_move(kMinorInvaderTexts, kMinorInvaderTexts.moving, area, odds.needed, odds.assigned);
    odds.enemy_here = sum_enemy_land_factors_in_area(minor, area);
    odds.enemy_reach = ai_friendly_factors_in_range(minor, area);
    odds.strategic_ratio = 0;
    odds.level_multiplier = plan.level_multiplier;
    // A minor has no seat of its own: the level is its controller's.
    odds.seat_type = ai_seat_type(plan.nation);
    if (ai_attack_holds(odds)) {
        plan.committed_areas[area] = 1;
        set_battle_pending(area);
        return;
    }
    // A minor's failed attack is logged under goal 4's number.
    debug_log(bounded_text("4. Cannot Muster Enough Forces, Aborting Attack: %s", ai_area_name(area)));
    plan.committed_areas[area] = 0;
    if (odds.assigned > 0) ai_clear_orders_for_target(minor, minor, area);
}

}  // namespace

void ai_attack_invaders(AiLandPlan& plan)
{
    const int nation = plan.nation;
    for (int area : ainfo.used_indices()) {
        if (plan.operational_ratio == 0) return;
        const AINFO& a = ainfo[area];
        if (a.nation != nation || a.controller != nation || plan.committed_areas[area] != 0) continue;
        int base = std::max(sum_enemy_land_factors_in_area(nation, area), sum_enemy_city_factors(nation, area));
        if (base <= 0) continue;
        base += ai_friendly_factors_in_range(nation, area) / 3;
        goal_procedure(plan, AiAttackGoal{.goal = kInvaderGoal,
                                          .texts = kInvaderTexts,
                                          .area = area,
                                          .theatre = nation,
                                          .base = base,
                                          .prep_theatre = AiPrepTheatre::own,
                                          .keep_capital_prep = true});
    }
}

void ai_attack_minor_invaders(AiLandPlan& plan)
{
    for (int area : ainfo.used_indices()) {
        const AINFO& a = ainfo[area];
        if (!controlled_minors_area(plan.nation, a) || plan.committed_areas[area] != 0) continue;
        attack_minor_invader(plan, a.nation, area);
    }
}

void ai_invader_goals(AiLandPlan& plan)
{
    if (!nation_info.used(plan.nation)) return;
    ai_attack_invaders(plan);
    ai_attack_minor_invaders(plan);
    ai_execute_unit_orders(plan.nation);
    ai_defend_own_ports(plan);
    ai_execute_unit_orders(plan.nation);
    ai_defend_minor_ports(plan);
    ai_spain_port_moves(plan);
    ai_turkey_border_move(plan);
    ai_spain_relief_move(plan);
    ai_execute_unit_orders(plan.nation);
}

}  // namespace ardensk
