// The first two offensive goals: retaking the capitals of the nations the
// planning nation dominates (with Great Britain's redeployments to Lisbon
// and Gibraltar and Turkey's hold on its Balkan neighbours), and attacking
// enemy majors' forces that stand next to its home territory.
#include <string>

#include "ai/land/goal_procedure.h"
#include "ai/land/offensive_goal_steps.h"
#include "ai/land/target_filters.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kTurkishYear = k1805;
constexpr int kBalkanFirst = 40;   ///< Turkey's hold on nation 41 lasts while it leaves this one free
constexpr int kBalkanSecond = kSyria;  ///< and on nation 42 while it leaves this one free
constexpr int kBalkanThird = kArabia;

constexpr const char* kCannotMuster = "Cannot Muster Enough Forces, Aborting Attack:";
constexpr AiGoalTexts kHomeBorderTexts{"6", "Moving To Attack Enemy At:", "Attack", kCannotMuster};

bool dominates(int nation, int owner, int area)
{
    const int relation = relation_of(nation, owner);
    return ai_controls(nation, area) || controlling_power(owner) == nation || relation == RELATION_FREE_STATE ||
           relation == RELATION_CONQUERED || relation == RELATION_DEPENDANT;
}

bool held_by_britain(int area)
{
    if (!ainfo.used(area)) return false;
    const int holder = ainfo[area].city_controller;
    return holder == MAJOR_GREAT_BRITAIN || controlling_power(holder) == MAJOR_GREAT_BRITAIN;
}

bool holds_or_frees(int relation)
{
    return relation == RELATION_WAR || relation == RELATION_FREE_STATE || relation == RELATION_CONQUERED;
}

// Great Britain keeps its Spanish army at Lisbon (or, once Lisbon is lost,
// at Gibraltar) while France is at peace with Spain. True when it
// redeployed instead of attacking.
bool british_redeployment(const AiLandPlan& plan, int owner, int area, int base)
{
    if (plan.nation != MAJOR_GREAT_BRITAIN || base != 0) return false;
    if (at_war(MAJOR_FRANCE, MAJOR_SPAIN) || nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] != 0) return false;
    const int in_spain = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN);
    const bool lisbon = area == kLisbon && held_by_britain(kLisbon);
    const bool gibraltar =
        area == kGibraltar && in_spain > 0 && !held_by_britain(kLisbon) && held_by_britain(kGibraltar);
    if (!lisbon && !gibraltar) return false;
    const int assigned = ai_assign_army(plan.nation, owner, area, in_spain, kDominatedCapitalGoal);
    debug_log(bounded_text("5. Redeploying To %s Capital At: %s (%d Factors Needed, %d Factors Assigned)",
                           nation_info[owner].name, ai_area_name(area), in_spain, assigned));
    return true;
}

// Turkey after 1805 keeps a hold on nation 41's capital while it leaves
// nation 40 free, and on nation 42's while it leaves nation 41 free.
int turkish_base(int area, int base)
{
    if (game_state.year <= kTurkishYear) return base;
    if (area == capital_area_of(kBalkanSecond) && !holds_or_frees(relation_of(MAJOR_TURKEY, kBalkanFirst))) return 1;
    if (area == capital_area_of(kBalkanThird) && !holds_or_frees(relation_of(MAJOR_TURKEY, kBalkanSecond))) return 1;
    return base;
}

void dominated_capital(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    const int owner = ainfo[area].nation;
    if (owner == nation || !nation_info.used(owner) || capital_area_of(owner) != area) return;
    if (!dominates(nation, owner, area) || plan.committed_areas[area] != 0) return;
    int base = ai_enemy_held_factors(nation, area);
    if (british_redeployment(plan, owner, area, base)) return;
    if (nation == MAJOR_TURKEY) base = turkish_base(area, base);
    if (base <= 0) return;
    const std::string moving = bounded_text("Moving To Attack %s Capital At:", nation_info[owner].name);
    const AiGoalTexts texts{"5", moving.c_str(), "Attack", kCannotMuster, true, "is"};
    goal_procedure(plan, ai_offensive_attack(kDominatedCapitalGoal, texts, area, owner, base));
}

void home_border(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    if (!rival_distance_filter(nation, area)) return;
    france_ratio_lift(plan, area, false);
    const int owner = ainfo[area].nation;
    if (owner == nation || area_borders_home_nation(area, nation) != 1) return;
    if (plan.strategic_ratio == 0 || plan.operational_ratio == 0 || plan.committed_areas[area] != 0) return;
    const int base = ai_with_reach(nation, area, ai_enemy_held_factors(nation, area));
    if (base <= 0 || !is_major_power(find_enemy_occupant(nation, area))) return;
    AiAttackGoal attack = ai_offensive_attack(kHomeBorderGoal, kHomeBorderTexts, area, owner, base);
    attack.keep_capital_prep = true;
    goal_procedure(plan, attack);
}

}  // namespace

void ai_dominated_capital_goal(AiLandPlan& plan)
{
    if (plan.strategic_ratio == 0 || plan.operational_ratio == 0) return;
    ai_for_each_area(plan, dominated_capital);
}

void ai_home_border_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, home_border);
}

}  // namespace ardensk
