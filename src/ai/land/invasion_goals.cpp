// The last offensive goals: the armies of enemy minors while the nation
// fights few majors, the enemy's provincial capitals (tried even when
// empty) and the invasion along the route to the nearest enemy capital.
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/offensive_goal_steps.h"
#include "ai/land/target_filters.h"
#include "model/areas/area_enemy_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/areas/ai_routes.h"

namespace ardensk {

namespace {

constexpr int kMajorEnemiesForMinors = 3;  ///< at war with this many majors, minor armies are left alone
// For these two areas provincial_capital_attack raises a measured strength of 0 to 1, as long as
// the nation does not control them.
constexpr int kAlwaysTakenCapitals[] = {171, 410};
constexpr int kAnyFactors = -1;  ///< the corps assignment sends whatever it finds

constexpr AiGoalTexts kMinorArmyTexts{"9", "Moving To Attack Minor Armies At:", "Attack",
                                      "Cannot Muster Enough Forces, Aborting Attack:", true, "is"};
constexpr AiGoalTexts kProvincialTexts{"10", "Moving To Attack Provincial Capital At:", "Attack",
                                       "Cannot Find Prep Area For", true, "is"};

// An area's owner and its controller can be different nations, and war with either one is enough
// to make the area a target.
bool at_war_with_holder(int nation, int owner, int area)
{
    return at_war(nation, owner) || at_war(nation, ainfo[area].controller);
}

void minor_army(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    if (!rival_distance_filter(nation, area)) return;
    const int owner = ainfo[area].nation;
    // The negative owner has to be ruled out first, because the owner is passed on to the war,
    // capital and major-power queries that follow.
    if (owner < 0 || !at_war_with_holder(nation, owner, area)) return;
    if (area == capital_area_of(owner) || is_major_power(owner)) return;
    // The limit is exclusive: with two major enemies the minor armies are still attacked, with
    // three they are not.
    if (count_major_enemies(nation) >= kMajorEnemiesForMinors || !ai_may_attack(plan, area)) return;
    const int base = ai_with_reach(nation, area, ai_enemy_held_factors(nation, area));
    // Nothing to beat means no attack here, unlike the provincial capitals, which pass a base of 0
    // on to goal_procedure.
    if (base <= 0) return;
    AiAttackGoal attack = ai_offensive_attack(kMinorArmyGoal, kMinorArmyTexts, area, owner, base);
    goal_procedure(plan, attack);
}

bool always_taken(int area)
{
    for (int capital : kAlwaysTakenCapitals)
        if (area == capital) return true;
    return false;
}

bool provincial_capital(int area)
{
    // The province is checked before its record is read, so an area without a valid province
    // simply counts as no provincial capital.
    const int province = ainfo[area].province;
    return province_info.used(province) && province_info[province].capital_area == area;
}

void provincial_capital_attack(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    if (!rival_distance_filter(nation, area)) return;
    france_ratio_lift(plan, area, false);
    const int owner = ainfo[area].nation;
    if (owner < 0 || !at_war_with_holder(nation, owner, area)) return;
    // The owner's national capital is left out even when it is also the capital of its province.
    if (!provincial_capital(area) || area == capital_area_of(owner)) return;
    if (!ai_may_attack(plan, area) || ainfo[area].siege == 1) return;
    int base = sum_enemy_land_factors_in_area(nation, area);
    // An empty area 171 that the nation does not control enters ai_with_reach with 1 instead of 0;
    // an empty area outside the list keeps its 0.
    if (base == 0 && always_taken(area) && !ai_controls(nation, area)) base = 1;
    // An empty provincial capital is still tried, with nothing needed.
    const int measured = ai_with_reach(nation, area, base);
    goal_procedure(plan, ai_offensive_attack(kProvincialCapitalGoal, kProvincialTexts, area, owner, measured));
}

}  // namespace

void ai_minor_army_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, minor_army);
}

void ai_provincial_capital_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, provincial_capital_attack);
}

void ai_invasion_goal(AiLandPlan& plan)
{
    const int nation = plan.nation;
    // When no route is found the index is not a used area, and the goal ends before the area's
    // record is read.
    const int start = ai_route_to_enemy_capital(nation, -1);
    if (!ainfo.used(start)) return;
    const int owner = ainfo[start].nation;
    // This goal goes straight to the corps assignment without goal_procedure, so no odds are
    // weighed here: any positive number of assigned factors starts the invasion.
    const int assigned = ai_assign_corps_to_operation(nation, owner, start, kAnyFactors, kInvasionGoal);
    if (assigned <= 0) return;
    debug_log(bounded_text("11. Forces Invading %s At %s (%d Factors Assigned)",
                           nation_info.used(owner) ? nation_info[owner].name : "", ai_area_name(start), assigned));
    // The area is claimed only after factors were really assigned, since goals that test this
    // flag, such as those against invaders, pass over a claimed area.
    plan.committed_areas[start] = 1;
}

}  // namespace ardensk
