/*
 * Decides what a nation's corps still do after the numbered goals of its land phase have run:
 * follow-up advances, redeployment or peace-time garrisons, and the final retreats.
 * ai_land_closing_steps drives the sequence, and orders given in one step are carried out before a
 * later step judges the map, so the order of the calls matters. The steps share the AiLandPlan,
 * whose ratios and emergency flag they read without changing. The local helpers answer the
 * political and strength questions on which each step depends.
 */
#include "ai/land/land_closing_steps.h"

#include "ai/knowledge/land_plan.h"
#include "ai/land/advance.h"
#include "ai/land/lapse.h"
#include "ai/land/planned_retreats.h"
#include "ai/land/prep_area.h"
#include "ai/land/redeploy.h"
#include "ai/land/special_units.h"
#include "ai/moves/army_muster.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFranceWaitsUntil = k1807;  ///< before it France holds back against Prussia and Austria in coalition
constexpr double kCoalitionShare = 0.75;  ///< of France's corps factors the coalition must not exceed
constexpr int kQuietYear = k1805;         ///< the year most nations keep no peace-time garrison
constexpr int kRussianGathering = kMinsk;  ///< Russia's peace-time gathering area
constexpr int kTurkishMusterArea = kBosnia;
// The muster in kTurkishMusterArea depends on this nation: it takes place only while no power
// controls it.
constexpr int kTurkishMusterNation = 65;
constexpr int kTurkishMusterFactors = 5;

// capital_safe reads this result as the threat to the capital, whatever the name of the called
// function suggests.
int reach(int nation, int area) { return ai_friendly_factors_in_range(nation, area); }

int own_field(int nation, int area) { return sum_own_field_land_factors(nation, area); }

// France in coalition war before 1807 does not push into Prussia or Austria
// while their corps, with Russia's beside them, outweigh three quarters of
// its own.
bool france_holds_back(int target)
{
    if (game_state.year >= kFranceWaitsUntil || (target != MAJOR_PRUSSIA && target != MAJOR_AUSTRIA)) return false;
    // All three wars are needed; if France is at peace with any one of these powers it does not
    // hold back.
    if (!at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || !at_war(MAJOR_FRANCE, MAJOR_AUSTRIA) ||
        !at_war(MAJOR_FRANCE, MAJOR_RUSSIA))
        return false;
    // Prussia and Austria count with all their corps, Russia only with what already stands in the
    // lands of those two, so a distant Russian army does not hold France back.
    const int coalition = sum_forces(MAJOR_PRUSSIA, kForceCorps) + sum_forces(MAJOR_AUSTRIA, kForceCorps) +
                          strength_in_nation_territory(MAJOR_RUSSIA, MAJOR_PRUSSIA) +
                          strength_in_nation_territory(MAJOR_RUSSIA, MAJOR_AUSTRIA);
    // With 200 French corps factors the limit is 150: a coalition of 150 still lets France
    // advance, one of 151 stops it.
    return coalition > kCoalitionShare * sum_forces(MAJOR_FRANCE, kForceCorps);
}

// The allies outweigh France in Spain and Portugal: Great Britain (allied
// with a Spain at war with France) or Spain (allied with Great Britain)
// advances against France.
bool allies_outweigh_france_in_spain(int nation, int partner)
{
    if (relation_of(nation, partner) != RELATION_ALLIED || !at_war(MAJOR_SPAIN, MAJOR_FRANCE)) return false;
    const int french = strength_in_nation_territory(MAJOR_FRANCE, MAJOR_SPAIN) +
                       strength_in_nation_territory(MAJOR_FRANCE, kPortugal);
    // Spain's strength at home comes from defender_strength, while the other sums count strength
    // inside a territory. Equal totals do not count as outweighing.
    const int allied = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) +
                       strength_in_nation_territory(MAJOR_GREAT_BRITAIN, kPortugal) + defender_strength(MAJOR_SPAIN) +
                       strength_in_nation_territory(MAJOR_SPAIN, kPortugal);
    return french < allied;
}

// The common gate of both rounds of advances: a war, some strategic strength and no defence
// emergency.
bool may_advance(const AiLandPlan& plan, int target)
{
    return at_war(plan.nation, target) && plan.strategic_ratio > 0 && plan.defence_emergency == 0;
}

bool capital_safe(int nation)
{
    const int capital = capital_area_of(nation);
    // The capital must be a used area before its siege flag is read; -1 from capital_held_by_enemy
    // means that no enemy holds it.
    if (!ainfo.used(capital) || ainfo[capital].siege == 1 || capital_held_by_enemy(nation) != -1) return false;
    const int threat = reach(nation, capital);
    // Equal strength is enough: a threat of 12 is met by 12 own factors in the field, but not by
    // 11.
    return threat == 0 || own_field(nation, capital) >= threat;
}

bool neither_at_war(int a, int b) { return !at_war_either_way(a, b); }

// France keeps redeploying against a rival under an enforced peace while
// another enemy of France stands in the rival's lands.
bool france_watches_enforced_peace(int target)
{
    if (nation_info[MAJOR_FRANCE].enforced_peace[target] == 0 || !neither_at_war(MAJOR_FRANCE, target)) return false;
    if (target == MAJOR_SPAIN) return strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) > 0;
    if (target == MAJOR_PRUSSIA || target == MAJOR_AUSTRIA)
        return at_war(MAJOR_FRANCE, MAJOR_RUSSIA) && strength_in_nation_territory(MAJOR_RUSSIA, target) > 0;
    return false;
}

// How far the nation is from peace: its major enemies, France's and Great
// Britain's usual wars discounted, and each rival it keeps an invasion
// point against counted as a war.
int wars_to_fight(int nation)
{
    int count = count_major_enemies(nation);
    // France loses 2 from its count, or only 1 when it fights Russia while at peace with both
    // German powers. War with Great Britain and Spain alone thus gives 2 - 2 = 0 and counts as
    // peace, while war with Great Britain and Russia gives 2 - 1 = 1 and does not. The result can
    // be negative, so callers test for less than 1 rather than for 0.
    if (nation == MAJOR_FRANCE)
        count += !at_war(MAJOR_FRANCE, MAJOR_RUSSIA) || at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) ||
                         at_war(MAJOR_FRANCE, MAJOR_AUSTRIA)
                     ? -2
                     : -1;
    if (nation == MAJOR_GREAT_BRITAIN) count -= 1;
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (major != nation && ai_nation[nation].invasion_base[major] > 0) ++count;
    return count;
}

// The defaults mean no garrison: with nothing needed, the caller does not go on to look up the
// area.
struct PeaceGarrison {
    int area = -1;
    int needed = 0;
};

PeaceGarrison peace_garrison(int nation)
{
    PeaceGarrison garrison;
    const int factors = sum_forces(nation, kForceCorps);
    const bool quiet = game_state.year == kQuietYear;
    switch (nation) {
    case MAJOR_FRANCE:
    case MAJOR_SPAIN:
    case MAJOR_PRUSSIA:
    case MAJOR_TURKEY:
    case MAJOR_AUSTRIA: garrison.area = capital_area_of(nation); break;
    case MAJOR_RUSSIA: garrison.area = kRussianGathering; break;
    default: return garrison;
    }
    if (!ainfo.used(garrison.area)) return PeaceGarrison{};
    const int share = nation == MAJOR_FRANCE ? factors / 2 : factors / 3;
    // Only the shortfall is asked for, and it is zero or negative when enough troops are there.
    // With 120 corps factors France wants 60 at its capital, so 45 already in the field leave 15
    // to send; Prussia with 120 wants 40.
    garrison.needed = share - own_field(nation, garrison.area);
    const bool waits = nation == MAJOR_FRANCE || nation == MAJOR_SPAIN || nation == MAJOR_TURKEY ||
                       nation == MAJOR_RUSSIA;
    // Prussia and Austria are not among the waiting nations and keep their garrisons in the quiet
    // year too.
    if (quiet && waits) garrison.needed = 0;
    return garrison;
}

}  // namespace

int ai_first_advances(const AiLandPlan& plan)
{
    const int nation = plan.nation;
    int advanced = 0;
    // The zone is read again before each target, so the loop ends as soon as it reaches 0.
    for (int target = 0; target < kMajorPowerCount && get_zone(nation) != 0; ++target) {
        if (target == MAJOR_GREAT_BRITAIN) continue;
        if (may_advance(plan, target) && !(nation == MAJOR_FRANCE && france_holds_back(target)))
            advanced += ai_advance(nation, target);
        if (target != MAJOR_FRANCE) continue;
        // The two allied advances do not pass through may_advance, so a low strategic ratio or a
        // defence emergency does not stop them. They come on top of an ordinary advance against
        // France made just above.
        if (nation == MAJOR_GREAT_BRITAIN && allies_outweigh_france_in_spain(nation, MAJOR_SPAIN))
            advanced += ai_advance(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE);
        if (nation == MAJOR_SPAIN && allies_outweigh_france_in_spain(nation, MAJOR_GREAT_BRITAIN))
            advanced += ai_advance(MAJOR_SPAIN, MAJOR_FRANCE);
    }
    return advanced;
}

int ai_second_advances(const AiLandPlan& plan)
{
    const int nation = plan.nation;
    int advanced = 0;
    for (int target = 0; target < kMajorPowerCount; ++target) {
        if (target == MAJOR_GREAT_BRITAIN || target == nation) continue;
        // Stricter than the first round, which goes on with any zone other than 0: here a zone of
        // 1 is already too low.
        if (get_zone(nation) <= 1 || !may_advance(plan, target)) continue;
        // France follows into Spain and Russia only while their own
        // counters say the campaign there is on.
        if (nation == MAJOR_FRANCE && (target == MAJOR_SPAIN || target == MAJOR_RUSSIA) &&
            nation_info[target].special_counter != 1)
            continue;
        advanced += ai_advance_special(nation, target);
    }
    return advanced;
}

bool ai_redeploy_toward_rivals(const AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (get_zone(nation) <= 0 || !capital_safe(nation)) return false;
    bool moved = false;
    for (int target = 0; target < kMajorPowerCount; ++target) {
        if (target == nation) continue;
        const bool rival =
            at_war_either_way(nation, target) || (nation == MAJOR_FRANCE && france_watches_enforced_peace(target));
        // ai_redeploy stands last so that it is called only when the other tests hold. A success
        // does not end the loop, and the remaining rivals still get their turn.
        if (rival && plan.operational_ratio >= 1 && plan.defence_emergency == 0 && ai_redeploy(nation, target) != 0)
            moved = true;
    }
    return moved;
}

bool ai_peace_time_muster(const AiLandPlan& plan)
{
    const int nation = plan.nation;
    bool moved = false;
    if (wars_to_fight(nation) < 1) {
        const PeaceGarrison garrison = peace_garrison(nation);
        if (garrison.needed > 0) {
            ai_assign_army(nation, ainfo[garrison.area].nation, garrison.area, garrison.needed, kAiGoalPeaceGarrison);
            ai_execute_unit_orders(nation);
            moved = true;
        }
    }
    // Separate from the garrison above, so Turkey can do both in one call, and it is not bound to
    // peace. The full 5 factors are requested whenever fewer than 5 are counted in reach, not just
    // the difference.
    if (nation == MAJOR_TURKEY && ainfo.used(kTurkishMusterArea) &&
        controlling_power(kTurkishMusterNation) == -1 &&
        ai_count_reach_factors(MAJOR_TURKEY, kTurkishMusterNation, 1, -1) < kTurkishMusterFactors) {
        ai_assign_army(MAJOR_TURKEY, ainfo[kTurkishMusterArea].nation, kTurkishMusterArea, kTurkishMusterFactors,
                       kAiGoalPeaceGarrison);
        // Carried out at once, so that the muster does not stand unmoved
        // until the month end when no retreat follows.
        ai_execute_unit_orders(MAJOR_TURKEY);
        moved = true;
    }
    return moved;
}

bool ai_final_retreats_due(const AiLandPlan& plan)
{
    bool strong = false;
    if (plan.nation == MAJOR_FRANCE)
        strong = plan.strategic_ratio > (game_state.year < k1813 ? 1 : 2);
    else
        strong = plan.first_strategic_ratio > 2;
    // Retreats are skipped only when all three conditions hold. For Austria first ratios of 2
    // operational, 1 enemy and 3 strategic skip them; a strategic ratio of 2 instead brings them
    // on.
    return !(plan.first_operational_ratio > 1 && plan.first_enemy_ratio < 2 && strong);
}

void ai_land_closing_steps(AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.used(nation)) return;
    ai_reinforce_battles(nation);
    if (get_zone(nation) != 0) ai_prevent_lapse(nation);
    if (ai_first_advances(plan) > 0) ai_execute_unit_orders(nation);
    ai_assign_special_units(nation);
    ai_execute_unit_orders(nation);
    if (ai_second_advances(plan) > 0) ai_execute_unit_orders(nation);

    // Tested after the advances have been carried out, so the safety of the capital is judged by
    // where the corps stand now.
    bool moved_home = ai_redeploy_toward_rivals(plan);
    if (moved_home) {
        ai_assign_special_units(nation);
        ai_execute_unit_orders(nation);
    } else {
        // The peace-time muster is tried only when no redeployment took place. It carries out its
        // own orders, so a further call is needed only when it mustered nothing.
        moved_home = ai_peace_time_muster(plan);
        if (!moved_home) ai_execute_unit_orders(nation);
    }
    if (ai_final_retreats_due(plan)) {
        ai_plan_retreats(nation, plan.first_strategic_ratio, plan.first_operational_ratio, plan.first_enemy_ratio);
        ai_execute_unit_orders(nation);
    }
    // Stays last and outside the conditions, so that the upkeep sees the map after the last
    // retreat, whichever steps were taken before.
    ai_land_closing_upkeep(nation);
}

}  // namespace ardensk
