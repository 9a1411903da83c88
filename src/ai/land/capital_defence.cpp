// The defence of the nation's own capital: how near and how strong the
// danger is (French armies count for the nations at peace with France),
// and the corps sent to hold or retake it.
#include <algorithm>

#include "ai/land/capital_goal_steps.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/prep_area.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kPotentialDangerDistance = 600;
constexpr int kSpainsOwnAlly = kPortugal;  ///< whose corps Spain does not fear in 1805
constexpr int kFranceAtEaseUntil = k1813;  ///< France weighs the danger lightly before this year
constexpr int kFranceGuardsFrom = k1806;   ///< France covers two outlying areas from this year
constexpr int kFranceGuardsUntil = k1813;  ///< to this one
constexpr int kFranceGuardedAreas[] = {404, 117};
constexpr int kFranceGuardGoal = 5;
constexpr double kFarShareAtHome = 0.1;    ///< France and Russia with few enemies at home
constexpr int kFewEnemiesAtHome = 2;
constexpr double kFranceAhead = 0.5;
constexpr double kFranceBehind = 0.67;

constexpr AiGoalTexts kDefendTexts{"2", "Moving Army To Defend Capital:", "Move", nullptr};
constexpr AiGoalTexts kRetakeTexts{"2", "Moving Army To Retake Capital:", "Move", "Cannot Find Prep Area For:"};

bool fears_france(int nation)
{
    const int year = game_state.year;
    switch (nation) {
    case MAJOR_SPAIN:
        return year > k1805 && (!at_war(nation, MAJOR_FRANCE) || !at_war(nation, MAJOR_GREAT_BRITAIN));
    case MAJOR_PRUSSIA:
    case MAJOR_AUSTRIA: return !at_war(nation, MAJOR_FRANCE);
    default: return false;
    }
}

bool french_corps(int nation, const COUNTER& u)
{
    if (u.nation != MAJOR_FRANCE && controlling_power(u.nation) != MAJOR_FRANCE) return false;
    return !(nation == MAJOR_SPAIN && game_state.year == k1805 && u.nation == kSpainsOwnAlly);
}

// A third of every land factor of the French corps in the field within 600
// of the capital.
int french_factors_near(int nation, int capital)
{
    int sum = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area < 0 || unit_kind(unit) != UNIT_KIND_CORPS || !french_corps(nation, u)) continue;
        if (u.slot != AREALOC_FIELD_FIRST && u.slot != AREALOC_FIELD_OPPOSING) continue;
        if (area_distance(capital, u.area) > kPotentialDangerDistance) continue;
        for (int type = FACTOR_GUARD; type <= FACTOR_ARTILLERY; ++type)
            sum += u.factors[type][COUNTER::factor_current] / 3;
    }
    return sum;
}

bool britain_watches_home()
{
    return get_option_value("Use Lille Sea Crossing") > 0 || count_enemy_corps_in_homeland(MAJOR_GREAT_BRITAIN) != 0;
}

bool french_ally_at_war()
{
    return at_war(MAJOR_PRUSSIA, MAJOR_FRANCE) || at_war(MAJOR_AUSTRIA, MAJOR_FRANCE);
}

// The share of the danger a capital is defended with two or three turns
// ahead.
double far_share(int nation)
{
    const bool home_power = nation == MAJOR_FRANCE || nation == MAJOR_RUSSIA;
    const bool few_at_home = count_enemy_corps_in_homeland(nation) <= kFewEnemiesAtHome;
    return home_power && few_at_home ? kFarShareAtHome : kCapitalFarShare;
}

// Nothing assigned at the capital: a nearer area is prepared, and whatever
// it gives, corps from farther away make up twice the need at the capital.
void prepare_defence(AiLandPlan& plan, int capital, int needed)
{
    const int nation = plan.nation;
    ai_goal_prep_fallback(plan, kDefendTexts, kDefendCapitalGoal, capital, nation, needed, false);
    ai_muster_twice_the_need(nation, capital, needed);
    const int year = game_state.year;
    if (nation != MAJOR_FRANCE || year < kFranceGuardsFrom || year > kFranceGuardsUntil) return;
    for (int area : kFranceGuardedAreas) {
        const int gap = sum_enemy_land_factors_in_area(nation, area) + sum_enemy_city_factors(nation, area) +
                        ai_friendly_factors_in_range(nation, area) - ai_enemy_factors_in_range(nation, area);
        if (gap > 0) ai_assign_army(nation, nation, area, gap, kFranceGuardGoal);
    }
}

void hold_capital(AiLandPlan& plan, int capital, int needed, int assigned)
{
    const int nation = plan.nation;
    ai_log_goal_move(kDefendTexts, kDefendTexts.moving, capital, needed, assigned);
    int ratio = ai_force_ratio(assigned, needed);
    // A third of the danger in hand is enough to hold the city.
    if (ratio < 1 && plan.danger_factors / 3 < assigned) ratio = 1;
    if (ratio > 0) {
        plan.committed_areas[capital] = 1;
        return;
    }
    plan.committed_areas[capital] = 0;
    if (assigned > 0) ai_clear_orders_for_target(nation, nation, capital);
    debug_log(bounded_text("2. Cannot Muster Enough Forces, Aborting Move: %s", ai_area_name(capital)));
    ai_assign_army(nation, nation, capital, needed, kDefendCapitalGoal);
}

}  // namespace

void ai_find_capital_danger(AiLandPlan& plan)
{
    const int nation = plan.nation;
    const int capital = nation_info[nation].capital_area;
    plan.capital_danger = ai_capital_danger(nation, plan.danger_turns, plan.danger_from, plan.danger_factors);
    if (plan.capital_danger != -1) {
        const bool watched = nation != MAJOR_GREAT_BRITAIN || britain_watches_home();
        const int threat = watched ? ai_friendly_factors_in_range(nation, capital) : 0;
        plan.danger_factors = std::max(plan.danger_factors, threat);
    }
    if (ainfo.used(capital) && ainfo[capital].siege != 1 && fears_france(nation)) {
        // A danger of none counts as no factors before the French are added.
        const int factors = std::max(plan.danger_factors, 0) + french_factors_near(nation, capital);
        if (factors > 0) {
            plan.danger_factors = factors;
            plan.capital_danger = 1;
            plan.danger_turns = 1;
            plan.danger_from = nation_info[MAJOR_FRANCE].capital_area;
            debug_log(bounded_text("<CAPITAL IN POTENTIAL DANGER> %s (FROM)%s (FACTORS)%d", ai_area_name(capital),
                                   nation_info[MAJOR_FRANCE].name, factors));
        }
    }
    if (nation == MAJOR_FRANCE && game_state.year < kFranceAtEaseUntil) {
        if (plan.strategic_ratio > 0 && plan.operational_ratio > 0)
            plan.danger_factors = truncated_product(plan.danger_factors, kFranceAhead);
        else if (plan.strategic_ratio == 0 && plan.operational_ratio == 0)
            plan.danger_factors = truncated_product(plan.danger_factors, kFranceBehind);
    }
    if (nation == MAJOR_FRANCE && game_state.year == k1805) plan.capital_danger = -1;
    if (nation == MAJOR_RUSSIA) {
        if (plan.capital_danger != -1 && french_ally_at_war()) --plan.danger_turns;
        if (plan.strategic_ratio > 1 && plan.operational_ratio > 1 &&
            ai_friendly_factors_in_range(nation, kRussianHeartlandArea) == 0)
            plan.capital_danger = -1;
    }
}

void ai_defend_capital(AiLandPlan& plan)
{
    if (plan.capital_danger == -1 || plan.danger_factors <= 0) return;
    const int nation = plan.nation;
    const int capital = nation_info[nation].capital_area;
    if (!ainfo.used(capital)) return;
    debug_log(bounded_text("2. %s In Danger. Turns: %d From: %s Enemy Factors: %d", ai_area_name(capital),
                           plan.danger_turns, ai_area_name(plan.danger_from), plan.danger_factors));
    const int seat = ai_seat_type(nation);
    const float m = plan.level_multiplier;
    // A danger outside the next three turns (an enemy already in the city,
    // or a count taken below 0) asks for no defence here.
    int needed = 0;
    int assigned = 0;
    if (plan.danger_turns == 0 || plan.danger_turns == 1) {
        plan.danger_factors = std::max(plan.danger_factors, ai_friendly_factors_in_range(nation, capital));
        needed = ai_capital_defence_need(plan.danger_factors, m, kCapitalNearShare, seat);
        assigned = ai_assign_corps_to_operation(nation, nation, capital, needed, kDefendCapitalGoal);
        if (assigned < needed) plan.strategic_ratio = 0;
    } else if (plan.danger_turns >= 2 && plan.danger_turns <= kLastDangerTurn) {
        needed = ai_capital_defence_need(plan.danger_factors, m, far_share(nation), seat);
        const bool quiet_1805 = game_state.year == k1805 && nation != MAJOR_FRANCE &&
                                nation != MAJOR_GREAT_BRITAIN && count_major_enemies(nation) == 0;
        if (sum_own_city_land_factors(nation, capital) >= needed || quiet_1805) needed = 0;
        plan.danger_factors = needed;
        if (needed > 0) assigned = ai_assign_corps_to_operation(nation, nation, capital, needed, kDefendCapitalGoal);
    }

    if (needed > 0 && assigned > 0 && !ai_enemy_at_capital(nation, capital)) {
        hold_capital(plan, capital, needed, assigned);
    } else if (needed > 0 && assigned == 0 && !ai_enemy_at_capital(nation, capital)) {
        prepare_defence(plan, capital, needed);
    } else if (needed > 0 && assigned > 0) {
        ai_retake_defended_capital(plan, kRetakeTexts, capital, needed, assigned);
    }
    plan.defence_emergency = plan.strategic_ratio < 1 ? 1 : 0;
}

}  // namespace ardensk
