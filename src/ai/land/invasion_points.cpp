// Goal 13 of the land planner: the factors each nation keeps at its
// invasion points against its rivals, weighed by the pair and the wars the
// two are in, and against a minor by what the minor has in reinforcement.
#include <initializer_list>

#include "ai/knowledge/land_plan.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/request_goal_steps.h"
#include "ai/moves/army_muster.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The year from which France and Russia take invasion points against each other; takes_major
// applies it in both directions, so a change here moves both sides.
constexpr int kFranceFacesRussiaFrom = k1810;

bool one_of(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

// Counts the corps factors alone. Every share in this goal is taken from this number, and France
// also compares the two German powers by it.
int corps_factors(int nation) { return sum_forces(nation, kForceCorps); }

// The majors each major moves against from its invasion points.
bool takes_major(int nation, int target)
{
    // The table is not symmetric: Prussia moves against Russia and Russia against Prussia, but
    // Austria moves against Prussia and Turkey without facing Russia. Great Britain has no case
    // and falls to the default.
    switch (nation) {
    case MAJOR_FRANCE:
        return one_of(target, {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA}) ||
               (target == MAJOR_RUSSIA && game_state.year >= kFranceFacesRussiaFrom);
    case MAJOR_SPAIN: return target == MAJOR_FRANCE;
    case MAJOR_PRUSSIA: return one_of(target, {MAJOR_FRANCE, MAJOR_RUSSIA, MAJOR_AUSTRIA});
    case MAJOR_TURKEY: return one_of(target, {MAJOR_RUSSIA, MAJOR_AUSTRIA});
    case MAJOR_RUSSIA:
        return one_of(target, {MAJOR_PRUSSIA, MAJOR_TURKEY}) ||
               (target == MAJOR_FRANCE && game_state.year >= kFranceFacesRussiaFrom);
    case MAJOR_AUSTRIA: return one_of(target, {MAJOR_FRANCE, MAJOR_PRUSSIA, MAJOR_TURKEY});
    default: return false;
    }
}

// France's share against one German power, by whether it also fights Spain
// and the other German power, and which of the two is the weaker.
int france_against_german(int target, int other, int factors)
{
    const bool spain = at_war(MAJOR_FRANCE, MAJOR_SPAIN);
    const bool second = at_war(MAJOR_FRANCE, other);
    // The comparison is strict, so two German powers of equal strength both count as not the
    // weaker and both get the smaller share of 0.3.
    const bool weaker = corps_factors(target) < corps_factors(other);
    if (!spain && !second) return truncated_product(factors, 0.9);
    if (spain && !second) return truncated_product(factors, 0.7);
    // Reached only while France fights both German powers. With Prussia at 40 factors, Austria at
    // 60 and no war with Spain, Prussia draws 0.6 of France's factors and Austria 0.3; with Spain
    // at war too, Prussia's share falls to 0.4 and Austria's stays at 0.3.
    if (!spain) return truncated_product(factors, weaker ? 0.6 : 0.3);
    return truncated_product(factors, weaker ? 0.4 : 0.3);
}

int france_weight(int target, int factors)
{
    switch (target) {
    case MAJOR_SPAIN: {
        // War with any one of the three eastern majors is enough to cut the share kept against
        // Spain from 0.33 to 0.2.
        const bool busy = at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_RUSSIA) ||
                          at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
        return truncated_product(factors, busy ? 0.2 : 0.33);
    }
    case MAJOR_PRUSSIA: return france_against_german(MAJOR_PRUSSIA, MAJOR_AUSTRIA, factors);
    case MAJOR_AUSTRIA: return france_against_german(MAJOR_AUSTRIA, MAJOR_PRUSSIA, factors);
    case MAJOR_RUSSIA:
        // Russia gets nothing while France is at war with either German power; otherwise three
        // quarters of the corps factors go to its invasion point.
        if (at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA)) return 0;
        return truncated_product(factors, 0.75);
    default: return 0;
    }
}

// The share of a nation that fights a second war besides the one the
// invasion point is for: `busy` when it does, `free` when it does not.
int share_unless_at_war(int nation, int second, int factors, double busy, double free)
{
    return truncated_product(factors, at_war(nation, second) ? busy : free);
}

}  // namespace

// Decides by the pair alone whether a point is considered. Major targets go through the
// takes_major table, two groups of minors are reserved for certain majors, and every other minor
// in use is open to any nation but Great Britain. War, strength and the point itself are tested
// later, in ai_invasion_point_goals.
bool ai_takes_invasion_point(int nation, int target)
{
    if (nation == MAJOR_GREAT_BRITAIN || target == MAJOR_GREAT_BRITAIN || !nation_info.used(target)) return false;
    if (target < kMajorPowerCount) return takes_major(nation, target);
    if (one_of(target, {11, 12, 37, 38, 39, 40, 41, 42})) return nation == MAJOR_SPAIN || nation == MAJOR_TURKEY;
    if (one_of(target, {34, 35, 36})) return nation == MAJOR_RUSSIA;
    return true;
}

// Gives the factors wanted at the point against a major, as a share of the nation's corps factors.
// Spain with 80 factors wants 40 against France before 1813 and 60 from then on. Pairs without a
// share give 0, which includes the minors; the caller sets their number itself.
int ai_invasion_point_weight(int nation, int target)
{
    const int factors = corps_factors(nation);
    const bool late = game_state.year >= k1813;
    switch (nation) {
    case MAJOR_FRANCE: return france_weight(target, factors);
    case MAJOR_SPAIN: return target == MAJOR_FRANCE ? truncated_product(factors, late ? 0.75 : 0.5) : 0;
    case MAJOR_PRUSSIA:
        if (target == MAJOR_FRANCE) return truncated_product(factors, late ? 0.9 : 0.75);
        return one_of(target, {MAJOR_RUSSIA, MAJOR_AUSTRIA}) ? truncated_product(factors, 0.33) : 0;
    case MAJOR_TURKEY:
        // Turkey's two targets are each other's second war: while it fights both Russia and
        // Austria each share drops from 0.75 to 0.5, so the two together ask for as many factors
        // as Turkey has.
        if (target == MAJOR_RUSSIA) return share_unless_at_war(nation, MAJOR_AUSTRIA, factors, 0.5, 0.75);
        if (target == MAJOR_AUSTRIA) return share_unless_at_war(nation, MAJOR_RUSSIA, factors, 0.5, 0.75);
        return 0;
    case MAJOR_RUSSIA:
        if (target == MAJOR_TURKEY) return share_unless_at_war(nation, MAJOR_FRANCE, factors, 0.33, 0.5);
        if (target == MAJOR_FRANCE) return share_unless_at_war(nation, MAJOR_TURKEY, factors, 0.75, 0.9);
        return target == MAJOR_PRUSSIA ? truncated_product(factors, 0.33) : 0;
    case MAJOR_AUSTRIA:
        if (target == MAJOR_TURKEY) return share_unless_at_war(nation, MAJOR_FRANCE, factors, 0.33, 0.66);
        if (target == MAJOR_FRANCE) return share_unless_at_war(nation, MAJOR_TURKEY, factors, 0.75, 0.9);
        return target == MAJOR_PRUSSIA ? truncated_product(factors, 0.33) : 0;
    default: return 0;
    }
}

void ai_invasion_point_goals(AiLandPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.used(nation)) return;
    show_status(bounded_text("%s Playing Land Moves... Redeployments", nation_info[nation].name));
    for (int target = 0; target < kNationCount; ++target) {
        if (!ai_takes_invasion_point(nation, target)) continue;
        const int point = ai_nation[nation].invasion_base[target];
        // The point must be a used area before its sea flag is read, and a sea area cannot serve
        // as a gathering point for this goal.
        if (target == nation || !ainfo.used(point) || ainfo[point].is_sea != 0) continue;
        // Once the nation at war already has strength inside the target's territory, the gathering
        // point outside has served its turn and is skipped.
        if (at_war(nation, target) && strength_in_nation_territory(nation, target) != 0) continue;
        // Neither value changes inside the loop, so either condition rules out every target; the
        // orders at the end are still carried out.
        if (plan.strategic_ratio == 0 || plan.defence_emergency == 1) continue;
        int weight = ai_invasion_point_weight(nation, target);
        // Against a minor the share computed above is replaced by the reinforcement due to it,
        // with a minimum of 1 so that a point facing a minor without reinforcement is still
        // manned.
        if (target >= kMajorPowerCount) {
            weight = reinforcements_due(target);
            if (weight == 0) weight = 1;
        }
        const int assigned = ai_assign_army(nation, ainfo[point].nation, point, weight, kAiGoalInvasionPoints);
        if (assigned < 1) continue;
        debug_log(bounded_text("13. Moving %d Factors To %s Invasion Point (%s) (%d Factors Needed, %d Factors Assigned)",
                               assigned, nation_info[target].name, ai_area_name(point), weight, assigned));
        plan.committed_areas[point] = 1;
    }
    // Carried out once after the loop, so the assignments for all points are made before any of
    // their orders are executed here.
    ai_execute_unit_orders(nation);
}

}  // namespace ardensk
