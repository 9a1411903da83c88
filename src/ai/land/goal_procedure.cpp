/*
 * Decides whether a nation's corps go to a target area, gather at a preparation area instead, or
 * stay free. goal_procedure assigns corps first and judges afterwards, so an attack that fails has
 * its orders taken back before prep_step looks for a preparation area with a reduced need. Marks
 * in the plan's committed_areas record the areas chosen, and a goal may ask to skip a target
 * already marked. The need, odds and preparation steps can also be called singly, and there are
 * shorter forms for defence and for judging a retake.
 */
#include "ai/land/goal_procedure.h"

#include <string>

#include "ai/land/corps_to_operation.h"
#include "ai/land/prep_area.h"
#include "ai/moves/army_muster.h"
#include "games/player_record.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/supply/area_supply.h"

namespace ardensk {

namespace {

constexpr long double kSupplySurcharge = 1.25L;
constexpr double kPrepShare = 0.85;
constexpr double kMediumCount = 1.1;
constexpr double kHardCount = 1.2;
constexpr int kForageToAttack = 1;    ///< without a supply source, forage must exceed this
constexpr int kForageWithoutCost = 4; ///< and below this the need is raised
// Odds are whole numbers with the fraction dropped, so 2.9 to 1 still passes and 3 to 1 is
// refused.
constexpr int kOddsRefused = 3;

// The factor by which the seat counts what it was assigned; 1 for seats
// that take no level terms.
long double assigned_count(int seat_type)
{
    if (seat_type == PLAYER_TYPE_HARD_AI) return kHardCount;
    if (seat_type == PLAYER_TYPE_MED_AI) return kMediumCount;
    return 1.0L;
}

bool counts_level(int seat_type) { return seat_type == PLAYER_TYPE_HARD_AI || seat_type == PLAYER_TYPE_MED_AI; }

// The text is passed through %s and not as the format, so a percent sign inside it is printed as
// it stands.
void log_line(const AiGoalTexts& texts, const std::string& text)
{
    debug_log(bounded_text("%s. %s", texts.label, text.c_str()));
}

void log_aborting(const AiGoalTexts& texts, int area)
{
    log_line(texts, bounded_text("Cannot Muster Enough Forces, Aborting %s: %s", texts.aborting, ai_area_name(area)));
}

int prep_theatre_of(const AiLandPlan& plan, AiPrepTheatre kind, int prep, int theatre)
{
    switch (kind) {
    case AiPrepTheatre::own: return plan.nation;
    case AiPrepTheatre::area_owner: return ainfo.used(prep) ? ainfo[prep].nation : -1;
    case AiPrepTheatre::given: return theatre;
    }
    return plan.nation;
}

void commit(AiLandPlan& plan, int area, bool taken)
{
    if (ainfo.valid_index(area)) plan.committed_areas[area] = taken ? 1 : 0;
}

void set_battle_pending_at_used(int area)
{
    if (ainfo.used(area)) set_battle_pending(area);
}

// The preparation step shared by both forms, with the theatre of the
// preparation area's assignment already chosen.
// A goal may name its preparation area itself (`chosen`, -1 searches one).
AiPrepResult prep_step(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int target, int needed,
                       AiPrepTheatre kind, int theatre, bool keep, int chosen)
{
    AiPrepResult result;
    if (texts.logs_reach)
        log_line(texts, bounded_text("Cannot Reach %s. Looking For Closer Area...", ai_area_name(target)));
    const int prep = chosen >= 0 ? chosen : ai_find_prep_area(plan.nation, target, needed);
    if (prep < 1) {
        if (texts.no_prep != nullptr) log_line(texts, bounded_text("%s %s", texts.no_prep, ai_area_name(target)));
        return result;
    }
    result.area = prep;
    log_line(texts,
             bounded_text("Good Prep Area For %s %s %s", ai_area_name(target), texts.prep_is, ai_area_name(prep)));
    // The same theatre must serve the assignment and the later clearing, or the orders given here
    // would not be the ones taken back.
    const int prep_theatre = prep_theatre_of(plan, kind, prep, theatre);
    const int assigned = ai_assign_corps_to_operation(plan.nation, prep_theatre, prep, needed, goal);
    commit(plan, prep, true);
    if (assigned < needed) {
        result.short_of_need = true;
        log_aborting(texts, prep);
        // With keep set, a short force bound for the nation's own capital stays: its mark and
        // orders stand and its factors are reported, with short_of_need still true. Otherwise mark
        // and orders are withdrawn and assigned is left unfilled, though result.area still names
        // the place.
        const bool stays = keep && prep == nation_info[plan.nation].capital_area;
        if (!stays) {
            commit(plan, prep, false);
            if (assigned > 0) ai_clear_orders_for_target(plan.nation, prep_theatre, prep);
            return result;
        }
    } else {
        ai_log_goal_move(texts, "Moving Army To", prep, needed, assigned);
    }
    result.assigned = assigned;
    return result;
}

// Whether the assignment at the target stands, with the goal's variants of
// the judgement.
bool attack_stands(const AiAttackGoal& attack, const AiAttackOdds& odds, int nation)
{
    if (attack.forced_success) return true;
    // plain_ratio takes the level terms out of the ratio only; ai_attack_odds below still applies
    // them.
    int ratio = attack.plain_ratio ? ai_force_ratio(odds.assigned, odds.needed) : ai_attack_force_ratio(odds);
    // Own field factors already in the area lift a failing ratio to 1, but the odds must still
    // pass.
    if (ratio < 1 && attack.field_holds && sum_own_field_land_factors(nation, attack.area) > 0) ratio = 1;
    return ratio > 0 && ai_attack_odds(odds) < kOddsRefused;
}

}  // namespace

const char* ai_area_name(int area) { return ainfo.used(area) ? ainfo[area].name : ""; }

int ai_seat_type(int nation) { return player_info.valid_index(nation) ? player_info[nation].type : -1; }

AiTargetSupply ai_target_supply(int nation, int area)
{
    AiTargetSupply supply;
    if (!ainfo.used(area)) return supply;
    const bool source = find_supply_source_for_area(nation, area) != -1;
    const int forage = ainfo[area].forage;
    // Without a source, forage 2 or 3 allows the attack at a raised need, and 4 or more allows it
    // at the plain need. At 1 or less the area is not attackable, yet the surcharge is still set
    // for goals that go in with supplied_anyway.
    supply.attackable = source || forage > kForageToAttack;
    supply.surcharge = !source && forage < kForageWithoutCost;
    return supply;
}

// Each product is truncated by itself: base 7 at multiplier 1.5 gives 10, and the surcharge makes
// that 12, where a single product of 13.125 would give 13.
int ai_attack_need(int base, float level_multiplier, bool surcharge)
{
    const int needed = truncated_product(base, level_multiplier);
    return surcharge ? truncated_product(needed, kSupplySurcharge) : needed;
}

// A need of 10 becomes 8. A need of 1 would truncate to 0, so a positive base keeps it at 1 and
// the preparation still asks for a force.
int ai_prep_need(int needed, int base)
{
    const int prep = truncated_product(needed, kPrepShare);
    return prep == 0 && base > 0 ? 1 : prep;
}

// On a medium seat 15 assigned factors count as 16. If the strategic ratio is 0, a need of 10 at
// multiplier 1.5 is weighed as 15, even when the multiplier already went into that need.
int ai_attack_force_ratio(const AiAttackOdds& odds)
{
    if (!counts_level(odds.seat_type)) return ai_force_ratio(odds.assigned, odds.needed);
    const int counted = truncated_product(odds.assigned, assigned_count(odds.seat_type));
    // Without the strategic upper hand the need is weighed at the level too.
    const int against = odds.strategic_ratio != 0 ? odds.needed : truncated_product(odds.needed, odds.level_multiplier);
    return ai_force_ratio(counted, against);
}

// A third of enemy_reach is added to the enemy in the area: 4 there and 11 in reach make 7. With
// 30 enemy factors against 10 assigned, a hard seat gets 2 and may attack, while a seat without
// level terms gets 3 and is refused. No enemy or nothing assigned gives 1, which leaves the
// decision to the force ratio.
int ai_attack_odds(const AiAttackOdds& odds)
{
    const int enemy = odds.enemy_here + odds.enemy_reach / 3;
    if (enemy < 1 || odds.assigned < 1) return 1;
    if (!counts_level(odds.seat_type)) return enemy / odds.assigned;
    const long double counted = static_cast<long double>(odds.assigned) * assigned_count(odds.seat_type);
    return static_cast<int>(static_cast<long double>(enemy) / counted);
}

bool ai_attack_holds(const AiAttackOdds& odds)
{
    return ai_attack_force_ratio(odds) > 0 && ai_attack_odds(odds) < kOddsRefused;
}

void ai_log_goal_move(const AiGoalTexts& texts, const char* moving, int area, int needed, int assigned)
{
    log_line(texts, bounded_text("%s %s (%d Factors Needed, %d Factors Assigned)", moving, ai_area_name(area), needed,
                                 assigned));
}

AiGoalOutcome goal_procedure(AiLandPlan& plan, const AiAttackGoal& attack)
{
    const int area = attack.area;
    if (!ainfo.used(area) || (attack.skips_committed && plan.committed_areas[area] != 0))
        return AiGoalOutcome::skipped;
    const AiTargetSupply supply = ai_target_supply(plan.nation, area);
    if (!supply.attackable && !attack.supplied_anyway) return AiGoalOutcome::skipped;

    AiAttackOdds odds;
    // A fixed need of 0 or more is taken as it is, without level multiplier or surcharge; a
    // negative one means none was set.
    odds.needed = attack.fixed_need >= 0 ? attack.fixed_need
                                         : ai_attack_need(attack.base, plan.level_multiplier, supply.surcharge);
    odds.assigned = ai_assign_corps_to_operation(plan.nation, attack.theatre, area, odds.needed, attack.goal);
    ai_log_goal_move(attack.texts, attack.texts.moving, area, odds.needed, odds.assigned);
    odds.enemy_here = sum_enemy_land_factors_in_area(plan.nation, area);
    odds.enemy_reach = ai_friendly_factors_in_range(plan.nation, area);
    odds.strategic_ratio = plan.strategic_ratio;
    odds.level_multiplier = plan.level_multiplier;
    odds.seat_type = ai_seat_type(plan.nation);
    if (attack_stands(attack, odds, plan.nation)) {
        commit(plan, area, true);
        set_battle_pending_at_used(area);
        return AiGoalOutcome::succeeded;
    }

    log_aborting(attack.texts, area);
    commit(plan, area, false);
    // Orders toward the target are given back before the preparation step assigns its own.
    if (odds.assigned > 0) ai_clear_orders_for_target(plan.nation, attack.theatre, area);
    const AiPrepResult prep = prep_step(plan, attack.texts, attack.goal, area, ai_prep_need(odds.needed, attack.base),
                                        attack.prep_theatre, attack.theatre, attack.keep_capital_prep,
                                        attack.prep_area);
    return prep.area >= 0 && prep.assigned > 0 ? AiGoalOutcome::prepared : AiGoalOutcome::failed;
}

AiPrepResult ai_goal_prep_fallback(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int target, int theatre,
                                   int needed, bool keep)
{
    return prep_step(plan, texts, goal, target, needed, AiPrepTheatre::given, theatre, keep, -1);
}

AiPrepResult ai_goal_prep_step(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int target, int needed,
                               AiPrepTheatre kind, int theatre)
{
    return prep_step(plan, texts, goal, target, needed, kind, theatre, false, -1);
}

// The need is used in full here, without the cut of ai_prep_need. When the preparation area falls
// short, prep_step has already given its orders back, so the army muster starts afresh toward the
// target or that area, and its count replaces prep.assigned.
AiPrepResult goal_procedure_defence(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int area, int theatre,
                                    int needed, int assigned, bool redeploy_without_prep, AiShortRedeploy on_short)
{
    commit(plan, area, false);
    if (assigned > 0) ai_clear_orders_for_target(plan.nation, theatre, area);
    AiPrepResult prep = ai_goal_prep_fallback(plan, texts, goal, area, theatre, needed, false);
    if (prep.area < 1) {
        if (redeploy_without_prep) prep.assigned = ai_assign_army(plan.nation, theatre, area, needed, goal);
        return prep;
    }
    if (!prep.short_of_need || on_short == AiShortRedeploy::none) return prep;
    const int toward = on_short == AiShortRedeploy::to_target ? area : prep.area;
    prep.assigned = ai_assign_army(plan.nation, theatre, toward, needed, goal);
    return prep;
}

// A ratio of 0 or less changes neither marks nor orders, so the caller must act on the returned
// value.
int ai_judge_retake(AiLandPlan& plan, int area, int assigned, int needed)
{
    const int ratio = ai_force_ratio(assigned, needed);
    if (ratio > 0) {
        commit(plan, area, true);
        set_battle_pending_at_used(area);
    }
    return ratio;
}

}  // namespace ardensk
