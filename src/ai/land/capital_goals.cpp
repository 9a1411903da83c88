/*
 * Works through a nation's goals for its capital, retaking before defending, and holds the sizing
 * and mustering helpers that the defence goals share. A retake need starts as a sum of enemy
 * factors, is scaled by the plan's level multiplier and truncated, and is then judged against what
 * could be assigned; a failed judgement can lead on to a preparation area. The AiLandPlan carries
 * the state from step to step, so the danger must be found before ai_defend_capital, which returns
 * at once when there is none. Unit orders are executed after the retakes and again after each
 * defence.
 */
#include "ai/land/capital_goals.h"

#include "ai/knowledge/land_plan.h"
#include "ai/land/capital_goal_steps.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/moves/army_muster.h"
#include "ai/moves/unit_orders.h"
#include "games/player_record.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr double kHardNeedShare = 0.8;
constexpr double kMediumNeedShare = 0.9;
constexpr long double kRetakeCount = 1.2L;  ///< what a defence already sent counts for against an enemy inside

constexpr AiGoalTexts kRetakeTexts{"1", "Moving Army To Retake Capital:", "Move", "Cannot Find Prep Area For:"};
constexpr AiGoalTexts kRetakeAltTexts{"1B", "Moving Army To Retake Alt Capital:", "Move",
                                      "Cannot Find Prep Area For:"};

// Any one of the three is enough: an enemy in the field counts even while the nation holds the
// city unbesieged.
bool lost_or_threatened(int nation, int area)
{
    const AINFO& a = ainfo[area];
    return a.city_controller != nation || a.siege == 1 || sum_enemy_land_factors_in_area(nation, area) > 0;
}

// Spain sends its armies home after a failed preparation only while the
// British and its own defenders outweigh the French in Spain.
bool spain_sends_home(int capital)
{
    const AINFO& a = ainfo[capital];
    if (a.city_controller == MAJOR_SPAIN && a.siege != 1) return false;
    // The comparison is strict: 20 French factors against 12 of Spain's and 8 of Britain's do not
    // send the army home.
    return enemy_strength_in_nation(MAJOR_FRANCE, MAJOR_SPAIN) <
           defender_strength(MAJOR_SPAIN) + strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN);
}

// A preparation area's assignment that fell short: the army is sent to the
// capital from farther away, but Great Britain never and Spain only while
// it holds the upper hand at home.
void after_short_preparation(const AiLandPlan& plan, int capital, int needed)
{
    const int nation = plan.nation;
    if (nation != MAJOR_GREAT_BRITAIN && nation != MAJOR_SPAIN)
        ai_assign_army(nation, nation, capital, needed, kRetakeCapitalGoal);
    if (nation == MAJOR_SPAIN && spain_sends_home(capital))
        ai_assign_army(nation, nation, capital, needed, kRetakeCapitalGoal);
}

}  // namespace

int ai_seat_need_reduction(int needed, int seat_type)
{
    if (seat_type == PLAYER_TYPE_HARD_AI) return truncated_product(needed, kHardNeedShare);
    if (seat_type == PLAYER_TYPE_MED_AI) return truncated_product(needed, kMediumNeedShare);
    return needed;
}

// Truncated twice: a danger of 23 at multiplier 1 and share 0.5 gives 11, and a Hard seat cuts
// that to 8, where a single truncation would give 9. A danger of 1 gives 0, which the callers take
// as no defence to raise.
int ai_capital_defence_need(int danger_factors, float level_multiplier, double share, int seat_type)
{
    return ai_seat_need_reduction(truncated_product(danger_factors, level_multiplier, share), seat_type);
}

bool ai_enemy_at_capital(int nation, int area)
{
    return sum_enemy_land_factors_in_area(nation, area) > 0 || sum_enemy_city_factors(nation, area) > 0;
}

void ai_muster_twice_the_need(int nation, int area, int needed)
{
    // ai_enemy_factors_in_range is counted as the nation's own strength here, whatever its name
    // suggests. With a need of 10 and 13 factors held, 7 more are asked for; at 20 or above, none.
    const int held = sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area) +
                     ai_enemy_factors_in_range(nation, area);
    if (held < 2 * needed) ai_assign_army(nation, nation, area, 2 * needed - held, kDefendCapitalGoal);
}

void ai_retake_defended_capital(AiLandPlan& plan, const AiGoalTexts& texts, int area, int needed, int assigned)
{
    ai_log_goal_move(texts, texts.moving, area, needed, assigned);
    // An assignment of 12 counts as 14. The need only reaches the log; the enemy's field factors
    // take its place in the judgement and in the fallback.
    const int counted = truncated_product(assigned, kRetakeCount);
    const int enemy = sum_enemy_land_factors_in_area(plan.nation, area);
    if (ai_judge_retake(plan, area, counted, enemy) < 1)
        goal_procedure_defence(plan, texts, kDefendCapitalGoal, area, plan.nation, enemy, counted, true,
                               AiShortRedeploy::to_prep);
}

void ai_retake_capital(AiLandPlan& plan)
{
    const int nation = plan.nation;
    const int capital = nation_info[nation].capital_area;
    if (!ainfo.used(capital) || !lost_or_threatened(nation, capital)) return;
    // Set before any corps are assigned, so it stands even when the retake succeeds;
    // ai_defend_capital may overwrite it later.
    plan.defence_emergency = 1;
    const int base = sum_enemy_land_factors_in_area(nation, capital) + ai_friendly_factors_in_range(nation, capital);
    const int needed = truncated_product(base, plan.level_multiplier);
    int assigned = ai_assign_corps_to_operation(nation, nation, capital, needed, kRetakeCapitalGoal);
    ai_log_goal_move(kRetakeTexts, kRetakeTexts.moving, capital, needed, assigned);
    const int ratio = ai_judge_retake(plan, capital, assigned, needed);
    if (ratio >= 1) return;

    // Corps already at the capital decide: enough of them there, and the
    // rest is mustered to them; too few, and a nearer area is prepared.
    const int held = sum_own_field_land_factors(nation, capital);
    // With a need of 10, 7 held musters the missing 3 and stops, exactly 5 held stops without
    // mustering, and 3 held goes on to the preparation area.
    if (needed / 2 < held) assigned = ai_assign_army(nation, nation, capital, needed - held, kRetakeCapitalGoal);
    if (held >= needed / 2) return;
    const AiPrepResult prep = goal_procedure_defence(plan, kRetakeTexts, kRetakeCapitalGoal, capital, nation, needed,
                                                     assigned, true, AiShortRedeploy::none);
    // The procedure was called with no redeploy of its own; the follow-up is chosen here, where
    // Great Britain and Spain are treated apart.
    if (prep.area >= 1 && prep.short_of_need) after_short_preparation(plan, capital, needed);
}

void ai_retake_alt_capital(AiLandPlan& plan)
{
    if (plan.nation != MAJOR_RUSSIA || !ainfo.used(kStPetersburg)) return;
    const int nation = plan.nation;
    // Only a field army that outweighs the enemy around area 279 goes back.
    if (ai_friendly_factors_in_range(nation, kAltCapitalGateArea) >=
        sum_own_field_land_factors(nation, kAltCapitalGateArea))
        return;
    if (!lost_or_threatened(nation, kStPetersburg)) return;
    plan.defence_emergency = 1;
    // Unlike goal 1, the enemy's city factors are part of the need.
    const int base = sum_enemy_land_factors_in_area(nation, kStPetersburg) +
                     sum_enemy_city_factors(nation, kStPetersburg) +
                     ai_friendly_factors_in_range(nation, kStPetersburg);
    const int needed = truncated_product(base, plan.level_multiplier);
    const int assigned = ai_assign_corps_to_operation(nation, nation, kStPetersburg, needed, kRetakeCapitalGoal);
    ai_log_goal_move(kRetakeAltTexts, kRetakeAltTexts.moving, kStPetersburg, needed, assigned);
    if (ai_judge_retake(plan, kStPetersburg, assigned, needed) >= 1) return;
    goal_procedure_defence(plan, kRetakeAltTexts, kRetakeCapitalGoal, kStPetersburg, nation, needed, assigned, true,
                           AiShortRedeploy::to_target);
}

void ai_capital_goals(AiLandPlan& plan)
{
    if (!nation_info.used(plan.nation)) return;
    ai_retake_capital(plan);
    ai_retake_alt_capital(plan);
    ai_execute_unit_orders(plan.nation);
    ai_find_capital_danger(plan);
    ai_defend_capital(plan);
    ai_execute_unit_orders(plan.nation);
    // Comes last because it writes area 272's danger over the fields that ai_defend_capital reads.
    if (plan.nation == MAJOR_RUSSIA && ainfo.used(kStPetersburg) &&
        ainfo[kStPetersburg].city_controller == MAJOR_RUSSIA) {
        ai_defend_alt_capital(plan);
        ai_execute_unit_orders(plan.nation);
    }
}

}  // namespace ardensk
