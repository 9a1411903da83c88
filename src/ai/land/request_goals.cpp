/*
 * Turns allied requests and the nation's naval plans into corps orders for one nation's land plan.
 * ai_request_goals fixes the order: requests are answered and their orders executed, then the
 * naval target and fleet-base steps gather corps and a second execution follows, and the invasion
 * points come last. All steps share the AiLandPlan, whose nation, ratios and level multiplier they
 * read. Answering a request also marks its area in committed_areas or clears the mark again. Corps
 * are gathered in two ways, by assignment to an area under goal 12 and by amphibious meeting at a
 * port, and the staging steps skip a place where ai_friendly_factors_in_range is not 0.
 */
#include "ai/land/request_goals.h"

#include <initializer_list>
#include <utility>

#include "ai/knowledge/land_plan.h"
#include "ai/knowledge/request_codes.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/prep_area.h"
#include "ai/land/request_goal_steps.h"
#include "ai/moves/unit_orders.h"
#include "ai/naval/embarkation.h"
#include "ai/naval/fleet_bases.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/naval_searches.h"

namespace ardensk {

namespace {

constexpr AiGoalTexts kRequestTexts{"12", "Answering Request To Attack", "Attack", nullptr};
constexpr double kRequestPrepShare = 0.85;
constexpr int kNavalStrategy = 4;  ///< the grand strategy that stages corps at the fleet base
constexpr int kFreeStateWatched = kPoland;     ///< France's free state that keeps Russia from Prussia and Austria
constexpr int kNavalTargetPort = 3;            ///< best_naval_target's kind for a port the corps can reach
constexpr int kStagingFieldLimit = 5;          ///< own field factors at the port below which more are sent
// The larger size goes to a naval target of the British side or France, the smaller to other
// nations' targets and to France's own fleet base.
constexpr int kLargeStaging = 10;
constexpr int kSmallStaging = 5;

// The pairs of majors that have no war worth fighting between them.
constexpr std::pair<int, int> kFrivolousPairs[] = {
    {MAJOR_FRANCE, MAJOR_TURKEY},        {MAJOR_TURKEY, MAJOR_FRANCE},   {MAJOR_GREAT_BRITAIN, MAJOR_TURKEY},
    {MAJOR_TURKEY, MAJOR_GREAT_BRITAIN}, {MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA}, {MAJOR_RUSSIA, MAJOR_GREAT_BRITAIN},
    {MAJOR_SPAIN, MAJOR_PRUSSIA},        {MAJOR_PRUSSIA, MAJOR_SPAIN},   {MAJOR_SPAIN, MAJOR_RUSSIA},
    {MAJOR_RUSSIA, MAJOR_SPAIN},         {MAJOR_SPAIN, MAJOR_AUSTRIA},   {MAJOR_AUSTRIA, MAJOR_SPAIN},
    {MAJOR_PRUSSIA, MAJOR_TURKEY},       {MAJOR_TURKEY, MAJOR_PRUSSIA},
};

bool one_of(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

int reach(int nation, int area) { return ai_friendly_factors_in_range(nation, area); }

void log_line(const char* text, const char* area_name) { debug_log(bounded_text("12. %s%s", text, area_name)); }

// The failure of an answered request: the assignment is given back and a
// preparation area beside the target is tried with 85 % of the enemy there.
void fall_back_from_request(AiLandPlan& plan, int area, int owner, int base, int assigned)
{
    log_line("Cannot Muster Enough Forces, Aborting Attack: ", ai_area_name(area));
    // The mark and the orders are cleared before the preparation step, so that corps held for the
    // failed attack can be drawn on again for the area beside it.
    plan.committed_areas[area] = 0;
    if (assigned > 0) ai_clear_orders_for_target(plan.nation, owner, area);
    // The enemy count is used here without level multiplier or surcharge: 10 enemy factors ask for
    // 8. A single factor gives 0.85, cut to 0, and an empty area gives 0 as well, so the need is
    // raised to 1.
    int needed = truncated_product(base, kRequestPrepShare);
    if (needed == 0) needed = 1;
    const AiPrepResult prep =
        ai_goal_prep_step(plan, kRequestTexts, kAiGoalRequests, area, needed, AiPrepTheatre::area_owner, -1);
    // An area below 1 means that no preparation area was found, and the request ends here with a
    // log line only.
    if (prep.area < 1) log_line("Cannot Muster Enough Forces, Aborting Attack:", ai_area_name(area));
}

void answer_request(AiLandPlan& plan, int area, bool attack)
{
    // Handles one request from refusal to commitment. A frivolous one, or one the supply check
    // rejects, ends before corps are assigned. Otherwise corps are assigned first and judged
    // afterwards, so a failure has to be undone by fall_back_from_request. Attack and defence
    // differ only in the logged words; the enemy in the area sets the need for both.
    const int nation = plan.nation;
    const int owner = ainfo[area].nation;
    const char* asked = attack ? "Attack" : "Defend";
    if (ai_request_is_frivolous(nation, owner)) {
        debug_log(bounded_text("12. Refusing Frivolous Request To %s %s", asked, ai_area_name(area)));
        return;
    }
    const AiTargetSupply supply = ai_target_supply(nation, area);
    // Without supply the request is dropped quietly: no preparation area is tried, since that
    // fallback is kept for a shortage of corps.
    if (!supply.attackable) return;
    const int base = sum_enemy_land_factors_in_area(nation, area);
    const int needed = ai_attack_need(base, plan.level_multiplier, supply.surcharge);
    const int assigned = ai_assign_corps_to_operation(nation, owner, area, needed, kAiGoalRequests);
    ai_log_goal_move(kRequestTexts, attack ? "Answering Request To Attack" : "Answering Request To Defend", area,
                     needed, assigned);
    // The request is judged against the enemy alone, without the supply
    // surcharge and without the odds an attack of its own would weigh.
    const int against = plan.strategic_ratio != 0
                            ? truncated_product(base, plan.level_multiplier)
                            : truncated_product(base, plan.level_multiplier, plan.level_multiplier);
    if (ai_force_ratio(assigned, against) > 0) {
        plan.committed_areas[area] = 1;
        return;
    }
    fall_back_from_request(plan, area, owner, base, assigned);
}

void amphib(int nation, int area, int factors) { ai_amphibious_meeting(nation, area, factors); }

// The fleet base a controlled minor's corps gather at: Turkey gathers the
// Barbary coast at nation 41's, Great Britain and Russia nation 36 at 35's.
int minor_fleet_base(int nation, int minor)
{
    if (nation == MAJOR_TURKEY && (minor == 41 || minor == 42)) return ai_fleet_base(41);
    if ((nation == MAJOR_GREAT_BRITAIN || nation == MAJOR_RUSSIA) && minor == 36) return ai_fleet_base(35);
    return ai_fleet_base(minor);
}

// Minors a nation stages at their fleet base although the minor
// eligibility would not admit them.
bool staged_regardless(int nation, int minor)
{
    // This list replaces the eligibility test alone. The minor must still be controlled by the
    // nation and not be held back for Spain.
    switch (nation) {
    case MAJOR_GREAT_BRITAIN: return one_of(minor, {7, 33, 35});
    case MAJOR_SPAIN: return one_of(minor, {7, 30});
    case MAJOR_TURKEY: return minor == 30;
    case MAJOR_RUSSIA: return one_of(minor, {33, 35});
    default: return false;
    }
}

bool british_side(int nation) { return nation == MAJOR_GREAT_BRITAIN || controlling_power(nation) == MAJOR_GREAT_BRITAIN; }

// While the allies fight France in Spain, Great Britain keeps the Iberian
// forces where they stand.
bool held_in_spain(int nation, int minor)
{
    // The hold lasts only while French strength remains in Spain and Great Britain and Spain are
    // allied; once either ends, these minors are staged like others.
    return british_side(nation) && one_of(minor, {2, 7, 47}) && at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE) &&
           at_war(MAJOR_SPAIN, MAJOR_FRANCE) && relation_of(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) == RELATION_ALLIED &&
           enemy_strength_in_nation(MAJOR_FRANCE, MAJOR_SPAIN) > 0;
}

void stage_controlled_minor(const AiLandPlan& plan, int minor)
{
    const int nation = plan.nation;
    // These three majors gather no corps from controlled minors. France's own fleet base is
    // handled apart in stage_at_fleet_base.
    if (nation == MAJOR_FRANCE || nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA) return;
    if (ai_minor_allowed(nation, minor) < 1 && !staged_regardless(nation, minor)) return;
    if (controlling_power(minor) != nation || held_in_spain(nation, minor)) return;
    const int base = minor_fleet_base(nation, minor);
    int strength = strength_in_nation_territory(nation, minor);
    // For Turkey the strength of nation 42 in these lands is taken off, so 12 factors with 5 of
    // nation 42 leave 7. A result of 0 or less stops the staging below.
    if (nation == MAJOR_TURKEY && one_of(minor, {40, 41, 42})) strength -= strength_in_nation_territory(42, minor);
    // This gives goal 12 assignments, not an amphibious meeting, so it relies on the execution
    // that follows the fleet-base step.
    if (base >= 1 && reach(nation, base) == 0 && strength > 0)
        ai_assign_corps_to_operation(nation, minor, base, strength, kAiGoalRequests);
}

void stage_at_fleet_base(const AiLandPlan& plan, int z)
{
    // Called once for each nation number z. The first two blocks act only when z is the planning
    // nation itself, and the later ones when z is a minor.
    const int nation = plan.nation;
    if (z == MAJOR_GREAT_BRITAIN && nation == MAJOR_GREAT_BRITAIN &&
        ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy == kNavalStrategy) {
        const int base = ai_fleet_base(MAJOR_GREAT_BRITAIN);
        const int strength = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_GREAT_BRITAIN);
        if (base > 0 && reach(nation, base) == 0 && strength > 0) amphib(MAJOR_GREAT_BRITAIN, base, strength);
    }
    // Both invasion bases must be negative, so a base set against either Prussia or Austria keeps
    // France's corps away from the coast.
    if (z == MAJOR_FRANCE && nation == MAJOR_FRANCE &&
        ai_nation[MAJOR_FRANCE].grand_strategy == kNavalStrategy &&
        ai_nation[MAJOR_FRANCE].invasion_base[MAJOR_PRUSSIA] < 0 &&
        ai_nation[MAJOR_FRANCE].invasion_base[MAJOR_AUSTRIA] < 0) {
        const int base = ai_fleet_base(MAJOR_FRANCE);
        // Unlike Great Britain, which sends its whole home strength, France sends a fixed 5, and
        // only while fewer than 5 of its own field factors stand at the base.
        if (base > 0 && reach(nation, base) == 0 && sum_own_field_land_factors(nation, base) < kStagingFieldLimit)
            amphib(MAJOR_FRANCE, base, kSmallStaging);
    }
    if (z >= kMajorPowerCount && nation_info.used(z)) stage_controlled_minor(plan, z);
    // In 1805 these minors are staged without a test of control or eligibility, by amphibious
    // meeting with all the British strength in their land.
    if (nation == MAJOR_GREAT_BRITAIN && game_state.year == 1805 && one_of(z, {37, 38, 39})) {
        const int base = ai_fleet_base(z);
        const int strength = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, z);
        if (base > 0 && reach(nation, base) == 0 && strength > 0) amphib(MAJOR_GREAT_BRITAIN, base, strength);
    }
}

}  // namespace

bool ai_request_is_frivolous(int nation, int owner)
{
    // The table names each pair in both directions, so one ordered comparison is enough; a new
    // pair needs both entries.
    for (const auto& [asked, against] : kFrivolousPairs)
        if (asked == nation && against == owner) return true;
    // This refusal works one way only: Prussia or Austria asked against Russia is not refused
    // here.
    return nation == MAJOR_RUSSIA && (owner == MAJOR_PRUSSIA || owner == MAJOR_AUSTRIA) &&
           relation_of(MAJOR_FRANCE, kFreeStateWatched) == RELATION_FREE_STATE;
}

void ai_answer_requests(AiLandPlan& plan)
{
    if (!nation_info.used(plan.nation)) return;
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area) || ainfo[area].is_sea != 0) continue;
        // An area holds one request kind, so at most one of the two calls runs; other kinds are
        // passed over.
        const int kind = ai_nation[plan.nation].requests[area].kind;
        if (kind == AI_REQUEST_ATTACK) answer_request(plan, area, true);
        if (kind == AI_REQUEST_DEFEND) answer_request(plan, area, false);
    }
}

void ai_naval_target_step(AiLandPlan& plan)
{
    if (plan.weather_warning != 0 || plan.money_warning != 0) return;
    const int nation = plan.nation;
    // These start values stand for no target: kind 0 fails the port test below and the step ends.
    int area = -1;
    int kind = 0;
    best_naval_target(nation, area, kind);
    if (kind != kNavalTargetPort || plan.strategic_ratio <= 0 || plan.operational_ratio <= 0 || !ainfo.used(area))
        return;
    if (reach(nation, area) != 0) return;
    // Held factors are read once, before corps are sent: 4 already there still bring a full 10
    // more, while 5 bring none.
    const int held = sum_own_field_land_factors(nation, area);
    if (british_side(nation) && held < kStagingFieldLimit) amphib(nation, area, kLargeStaging);
    // France goes to sea only with fewer than two major enemies and more fleet strength than Great
    // Britain; equal fleets are not enough.
    if (nation == MAJOR_FRANCE && count_major_enemies(MAJOR_FRANCE) < 2 &&
        sum_forces(MAJOR_GREAT_BRITAIN, kForceFleets) < sum_forces(MAJOR_FRANCE, kForceFleets) &&
        held < kStagingFieldLimit)
        amphib(MAJOR_FRANCE, area, kLargeStaging);
    // The other nations send 5 whatever they already hold at the port.
    if (nation != MAJOR_FRANCE && nation != MAJOR_GREAT_BRITAIN) amphib(nation, area, kSmallStaging);
}

void ai_fleet_base_step(AiLandPlan& plan)
{
    if (!nation_info.used(plan.nation)) return;
    for (int z = 0; z < kNationCount; ++z) stage_at_fleet_base(plan, z);
}

void ai_request_goals(AiLandPlan& plan)
{
    if (!nation_info.used(plan.nation)) return;
    ai_answer_requests(plan);
    // Requests are carried out before the naval steps read the forces at ports and bases, so those
    // steps judge the position after these orders.
    ai_execute_unit_orders(plan.nation);
    ai_naval_target_step(plan);
    ai_fleet_base_step(plan);
    // One execution serves both the naval target and the fleet-base step.
    ai_execute_unit_orders(plan.nation);
    ai_invasion_point_goals(plan);
}

}  // namespace ardensk
