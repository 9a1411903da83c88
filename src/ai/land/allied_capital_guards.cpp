// The guard of other nations' capitals: an allied major power's capital in
// danger while both fight France, and the capitals of the free-state minors
// the nation controls, each sized from the danger to it.
#include <algorithm>

#include "ai/land/capital_goal_steps.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/home_goal_steps.h"
#include "ai/land/prep_area.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr double kPressedShare = 1.0;      ///< an allied capital with the enemy in or around it
constexpr double kMinorShare = 0.25;
constexpr double kFranceAheadShare = 0.25;
constexpr double kFranceBehindShare = 0.33;
constexpr long double kBritishReachScale = 1.25L;
constexpr double kBritishReachShare = 0.5;
constexpr int kBritishFloor = 10;

constexpr AiGoalTexts kAllyTexts{"2C", "Defending Capital:", "Move", nullptr};
// A short guard of an allied capital falls back under goal 2's words,
// without looking for a closer area first.
constexpr AiGoalTexts kAllyPrepTexts{"2", "Moving Army To", "Move", "Cannot Find Prep Area For:", false};
constexpr AiGoalTexts kMinorTexts{"2D", "Defending Capital:", "Move", nullptr};

template <std::size_t N>
bool one_of(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

struct Danger {
    int turns = -1;
    int from = -1;
    int factors = -1;
};

// The danger to the nation's capital, with a danger a turn away counted at
// one factor at least; false when none stands, or none with factors.
bool capital_danger_of(int nation, const char* label, int capital, Danger& danger)
{
    if (ai_capital_danger(nation, danger.turns, danger.from, danger.factors) == -1) return false;
    if (danger.turns < 2 && danger.factors == 0) danger.factors = 1;
    if (danger.factors <= 0) return false;
    debug_log(bounded_text("%s. %s In Danger. Turns: %d From: %s Enemy Factors: %d", label, ai_area_name(capital),
                           danger.turns, ai_area_name(danger.from), danger.factors));
    return true;
}

// Assigns the guard of the capital for the theatre nation: one that
// reaches its need is logged as the defence, one short of it is logged,
// uncommitted and given back. True when the guard stands.
bool post_guard(AiLandPlan& plan, const AiGoalTexts& texts, int theatre, int capital, int needed)
{
    const int nation = plan.nation;
    const int assigned = ai_assign_corps_to_operation(nation, theatre, capital, needed, kDefendCapitalGoal);
    debug_log(bounded_text("%s. Moving Army To Guard Capital: %s (%d Factors Assigned)", texts.label,
                           ai_area_name(capital), assigned));
    plan.committed_areas[capital] = 1;
    if (assigned >= needed) {
        ai_log_goal_move(texts, texts.moving, capital, needed, assigned);
        return true;
    }
    debug_log(bounded_text("%s. Cannot Muster Enough Forces, Aborting Move: %s", texts.label, ai_area_name(capital)));
    plan.committed_areas[capital] = 0;
    if (assigned > 0) ai_clear_orders_for_target(nation, theatre, capital);
    return false;
}

// Great Britain's capital, and nations 34 and 47 for the powers nearest
// them, are also mustered for from farther away.
bool redeployed_for(int nation, int ally)
{
    return ally == MAJOR_GREAT_BRITAIN || (nation == MAJOR_RUSSIA && ally == kRussianGuardedMinor) ||
           ((nation == MAJOR_GREAT_BRITAIN || nation == MAJOR_SPAIN) && ally == kSouthernGuardedMinor);
}

void guard_allied_capital(AiLandPlan& plan, int ally)
{
    const int nation = plan.nation;
    const int capital = capital_area_of(ally);
    Danger danger;
    if (!ainfo.used(capital) || !capital_danger_of(ally, kAllyTexts.label, capital, danger)) return;
    // A danger that is no march away (the enemy holds the city, or it is
    // farther than three turns) asks for no guard.
    if (danger.turns < 0 || danger.turns > kLastDangerTurn) return;
    const bool pressed = sum_enemy_land_factors_in_area(nation, capital) > 0 || ainfo[capital].siege == 1;
    const double share = danger.turns <= 1 ? (pressed ? kPressedShare : kCapitalNearShare) : kCapitalFarShare;
    const int needed =
        std::max(0, ai_capital_defence_need(danger.factors, plan.level_multiplier, share, ai_seat_type(nation)));
    if (!post_guard(plan, kAllyTexts, ally, capital, needed)) {
        if (redeployed_for(nation, ally)) ai_assign_army(nation, ally, capital, needed, kDefendCapitalGoal);
        goal_procedure_defence(plan, kAllyPrepTexts, kDefendCapitalGoal, capital, ally, needed, 0, true,
                               AiShortRedeploy::to_prep);
        return;
    }
    if (sum_enemy_land_factors_in_area(nation, capital) > 0) {
        set_battle_pending(capital);
    }
}

bool guarded_minor(int nation, int minor)
{
    if (!nation_info.used(minor) || one_of(kMinorsNeverGuarded, minor)) return false;
    if (nation_kind_of(minor) == NATION_KIND_MAJOR || controlling_power(minor) != nation) return false;
    if (relation_of(nation, minor) != RELATION_FREE_STATE || count_nation_units(minor) <= 0) return false;
    if (free_state_status(minor) != 1) return false;
    // A capital already invaded or besieged is the invader goals' business.
    const int capital = capital_area_of(minor);
    return ainfo.used(capital) && sum_enemy_land_factors_in_area(nation, capital) == 0 && ainfo[capital].siege != 1;
}

void guard_minor_capital(AiLandPlan& plan, int minor)
{
    const int nation = plan.nation;
    const int capital = capital_area_of(minor);
    Danger danger;
    if (!capital_danger_of(minor, kMinorTexts.label, capital, danger)) return;
    const int reach = ai_friendly_factors_in_range(nation, capital);
    danger.factors = std::max(danger.factors, reach);
    const int year = game_state.year;
    if (ai_britain_guards_minor(nation, minor, year)) danger.turns = 1;
    // Only a danger a turn away (or already at the gates) is guarded.
    if (danger.turns != 0 && danger.turns != 1) return;
    AiMinorGuard guard;
    guard.nation = nation;
    guard.minor = minor;
    guard.factors = danger.factors;
    guard.reach = reach;
    guard.minor_forces = sum_forces(minor, kForceCorps);
    guard.strategic_ratio = plan.strategic_ratio;
    guard.year = year;
    guard.level_multiplier = plan.level_multiplier;
    guard.seat_type = ai_seat_type(nation);
    const int needed = ai_minor_capital_guard_need(guard);
    if (!post_guard(plan, kMinorTexts, minor, capital, needed) && one_of(kMinorRedeployedOnShort, minor))
        ai_assign_army(nation, minor, capital, reach, kDefendCapitalGoal);
}

}  // namespace

bool ai_britain_guards_minor(int nation, int minor, int year)
{
    return nation == MAJOR_GREAT_BRITAIN && one_of(kMinorsBritainGuards, minor) && year < k1813;
}

int ai_minor_capital_guard_need(const AiMinorGuard& guard)
{
    int needed = truncated_product(guard.factors, guard.level_multiplier, kMinorShare);
    needed = std::min(needed, guard.minor_forces);
    if (guard.nation == MAJOR_FRANCE && guard.year < k1813)
        needed = truncated_product(needed, guard.strategic_ratio != 0 ? kFranceAheadShare : kFranceBehindShare);
    if (ai_britain_guards_minor(guard.nation, guard.minor, guard.year))
        needed = std::max(truncated_product(guard.reach, kBritishReachScale, kBritishReachShare), kBritishFloor);
    if (guard.nation == MAJOR_FRANCE && guard.year == k1805) needed = 0;
    needed = ai_seat_need_reduction(needed, guard.seat_type);
    if (one_of(kMinorGuardedOnHalfReach, guard.minor)) needed = guard.reach / 2;
    return needed;
}

void ai_guard_allied_capitals(AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (!at_war(nation, MAJOR_FRANCE)) return;
    // Allies are guarded only while no enemy is within reach of home.
    if (ai_friendly_factors_in_range(nation, capital_area_of(nation)) != 0) return;
    for (int ally = 0; ally < kNationCount; ++ally) {
        if (ally == nation || !nation_info.used(ally) || nation_kind_of(ally) != NATION_KIND_MAJOR) continue;
        if (relation_of(nation, ally) != RELATION_ALLIED || !at_war(ally, MAJOR_FRANCE)) continue;
        guard_allied_capital(plan, ally);
    }
}

void ai_guard_minor_capitals(AiLandPlan& plan)
{
    for (int minor = 0; minor < kNationCount; ++minor)
        if (guarded_minor(plan.nation, minor)) guard_minor_capital(plan, minor);
}

}  // namespace ardensk
