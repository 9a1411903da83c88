// Russia's defence of its alternate capital, area 272: the danger to it,
// raised by the enemy near area 269 and by an unsettled nation 35, the
// corps sent to hold or retake it, and the armies drawn there from the
// lands of a conquered nation 34.
#include <algorithm>

#include "ai/land/capital_goal_steps.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kBorderMinor = kFinland;  ///< the minor whose conquest draws Russia's armies to area 272
constexpr int kUnsettledMinor = kSweden;  ///< the free state whose unrest keeps area 272 guarded
constexpr int kBorderAreas[] = {273, 274};
// Both comparisons with this floor are strict: a danger of 5 is left alone, and so is a watch
// count of 5.
constexpr int kWatchFloor = 5;
constexpr int kUnrestFactors = 10;

constexpr AiGoalTexts kTexts{"2B", "Moving Army To Defend Alt Capital:", "Move", nullptr};
constexpr AiGoalTexts kRetakeTexts{"2B", "Moving Army To Retake Alt Capital:", "Move", "Cannot Find Prep Area For:"};
constexpr const char* kDrawnText = "Moving Army To Alt Capital:";

// The year test turns this off from 1812 on; before that, war with the state or Russian control of
// it is enough to do so.
bool unrest_in_free_state()
{
    return !at_war(MAJOR_RUSSIA, kUnsettledMinor) && free_state_status(kUnsettledMinor) == 1 &&
           controlling_power(kUnsettledMinor) != MAJOR_RUSSIA && game_state.year < k1812;
}

// The danger to area 272 in the plan's danger fields; false when none.
bool find_danger(AiLandPlan& plan)
{
    const int russia = MAJOR_RUSSIA;
    plan.capital_danger = ai_alt_capital_danger(russia, plan.danger_turns, plan.danger_from, plan.danger_factors);
    if (plan.capital_danger == -1) return false;
    // ai_friendly_factors_in_range is read here as the strength that threatens the area, whatever
    // its name suggests. It can raise the danger but not lower it.
    plan.danger_factors = std::max(plan.danger_factors, ai_friendly_factors_in_range(russia, kStPetersburg));
    // This comes before the turn count is shortened below: a danger two turns off with 0 factors
    // stays at 0 and fails the final test, even if the count then drops to 1.
    if (plan.danger_turns < 2 && plan.danger_factors == 0) plan.danger_factors = 1;
    if (game_state.year > k1812 && (at_war(MAJOR_PRUSSIA, MAJOR_FRANCE) || at_war(MAJOR_AUSTRIA, MAJOR_FRANCE)))
        --plan.danger_turns;
    if (plan.strategic_ratio > 1 && plan.operational_ratio > 1 &&
        ai_friendly_factors_in_range(russia, kStPetersburg) == 0)
        plan.capital_danger = -1;
    return plan.capital_danger != -1 && plan.danger_factors > 0;
}

void defend_against_danger(AiLandPlan& plan)
{
    const int russia = MAJOR_RUSSIA;
    const int area = kStPetersburg;
    debug_log(bounded_text("2B. %s In Danger. Turns: %d From: %s Enemy Factors: %d", ai_area_name(area),
                           plan.danger_turns, ai_area_name(plan.danger_from), plan.danger_factors));
    plan.danger_factors =
        std::max(plan.danger_factors, ai_friendly_factors_in_range(russia, nation_info[russia].capital_area));
    const int watched = ai_friendly_factors_in_range(russia, kAltCapitalWatchArea);
    // With a danger of 3 and 8 factors around the watch area, the danger becomes 8 at two turns,
    // which puts it in the far branch: at a multiplier of 1 the need is 8 x 0.25 = 2 before any
    // seat reduction.
    if (plan.danger_factors < kWatchFloor && watched > kWatchFloor) {
        plan.danger_factors = watched;
        plan.danger_turns = 2;
    }
    // Runs after the watch test so that it has the last word: a watch count of 8 is still raised
    // to 10 and brought to turn 0, while one of 12 is left at two turns.
    if (plan.danger_factors < kUnrestFactors && unrest_in_free_state()) {
        plan.danger_factors = kUnrestFactors;
        plan.danger_turns = 0;
    }

    const int seat = ai_seat_type(russia);
    // A danger outside the next three turns asks for no defence here.
    int needed = 0;
    int assigned = 0;
    if (plan.danger_turns == 0 || plan.danger_turns == 1) {
        needed = ai_capital_defence_need(plan.danger_factors, plan.level_multiplier, kCapitalNearShare, seat);
        assigned = ai_assign_corps_to_operation(russia, russia, area, needed, kDefendCapitalGoal);
        // Only a near danger that cannot be met in full zeroes the strategic ratio; a shortfall in
        // the far branch leaves it as it was.
        if (assigned < needed) plan.strategic_ratio = 0;
    } else if (plan.danger_turns >= 2 && plan.danger_turns <= kLastDangerTurn) {
        needed = ai_capital_defence_need(plan.danger_factors, plan.level_multiplier, kCapitalFarShare, seat);
        // From here on the field holds the need, no longer the enemy strength.
        plan.danger_factors = needed;
        if (needed > 0) assigned = ai_assign_corps_to_operation(russia, russia, area, needed, kDefendCapitalGoal);
    }

    if (needed > 0 && assigned > 0 && !ai_enemy_at_capital(russia, area)) {
        ai_log_goal_move(kTexts, kTexts.moving, area, needed, assigned);
        plan.committed_areas[area] = 1;
        ai_muster_twice_the_need(russia, area, needed);
    } else if (needed > 0 && assigned == 0 && !ai_enemy_at_capital(russia, area)) {
        const AiPrepResult prep =
            ai_goal_prep_fallback(plan, kTexts, kDefendCapitalGoal, area, russia, needed, false);
        if (prep.short_of_need) ai_muster_twice_the_need(russia, area, needed);
    } else if (needed > 0 && assigned > 0) {
        ai_retake_defended_capital(plan, kRetakeTexts, area, needed, assigned);
    }
    // A need of 5 with 9 factors in corps gives 10 - 9 = 1 and raises the emergency; with 10 it is
    // cleared. The result replaces whatever the earlier goals set.
    plan.defence_emergency = 2 * needed - sum_forces(russia, kForceCorps) >= 1 ? 1 : 0;
}

// Once nation 34 is conquered, the armies left in its lands and at its
// borders fall back on area 272.
void draw_armies_home()
{
    const int russia = MAJOR_RUSSIA;
    const int area = kStPetersburg;
    // The relation is tested in both directions, here and below, and each test that holds makes
    // its own draw.
    if (relation_of(russia, kBorderMinor) == RELATION_CONQUERED) {
        const int first = sum_own_field_land_factors(russia, kBorderAreas[0]);
        const int second = sum_own_field_land_factors(russia, kBorderAreas[1]);
        if (first > 0 || second > 0) {
            // Half the factors of both areas, rounded down: 7 and 4 ask for 5.
            const int needed = (first + second) / 2;
            int assigned = ai_assign_army(russia, russia, area, needed, kDefendCapitalGoal);
            bool enough = assigned >= needed;
            if (!enough) {
                // Corps are tried only when the army call falls short, and the line is logged only
                // if one of the two calls meets the need by itself.
                assigned = ai_assign_corps_to_operation(russia, russia, area, needed, kDefendCapitalGoal);
                enough = assigned >= needed;
            }
            if (enough) ai_log_goal_move(kTexts, kDrawnText, area, needed, assigned);
        }
    }
    if (relation_of(kBorderMinor, russia) == RELATION_CONQUERED) {
        const int needed = strength_in_nation_territory(russia, kBorderMinor) / 2;
        const int assigned = ai_assign_army(russia, russia, area, needed, kDefendCapitalGoal);
        // Unlike the draw above, a partial assignment is logged too, and no corps are tried.
        if (assigned > 0) ai_log_goal_move(kTexts, kDrawnText, area, needed, assigned);
    }
}

}  // namespace

void ai_defend_alt_capital(AiLandPlan& plan)
{
    if (plan.nation != MAJOR_RUSSIA || !ainfo.used(kStPetersburg)) return;
    // The draw home does not depend on the danger: it runs after the defence or without it.
    if (find_danger(plan)) defend_against_danger(plan);
    draw_armies_home();
}

}  // namespace ardensk
