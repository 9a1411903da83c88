// The offensive goals against the major powers: their capitals (and the
// capital of an ally the enemy stands in), then every other area of an
// enemy major, where France also goes for the empty areas of its road
// into Russia.
#include <initializer_list>

#include "ai/land/capital_goal_steps.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/offensive_goal_steps.h"
#include "ai/land/target_filters.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFrenchAttackYear = k1805;
constexpr int kCreatableState = kPoland;  ///< a state whose capital France and Russia treat as a major's

constexpr int kRussianRoadAreas[] = {214, 216, 244, 280};  ///< France attacks these even when empty

constexpr AiGoalTexts kCapitalTexts{"7", "Attempting To Take MP Capital At:", "Attack", "Cannot Find Prep Area For:"};
constexpr AiGoalTexts kAreaTexts{"7B", "Moving To Attack Enemy At:", "Attack", "Cannot Find Prep Area For"};

// A capital the nation goes for: an enemy's, or an ally's with the enemy
// in it.
bool capital_in_reach(int nation, int owner)
{
    if (at_war(nation, owner)) return true;
    return relation_of(nation, owner) == RELATION_ALLIED &&
           sum_enemy_land_factors_in_area(nation, capital_area_of(owner)) > 0;
}

bool is_capital_of(int owner, int area)
{
    return area == capital_area_of(owner) || (owner == MAJOR_RUSSIA && area == kStPetersburg);
}

bool counts_as_major(int nation, int owner)
{
    if (is_major_power(owner)) return true;
    return owner == kCreatableState && (nation == MAJOR_FRANCE || nation == MAJOR_RUSSIA);
}

void major_capital(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    const int owner = ainfo[area].nation;
    if (owner < 0 || !capital_in_reach(nation, owner)) return;
    if (!ai_france_1805_gate(nation, area)) return;
    france_ratio_lift(plan, area, false);
    if (!is_capital_of(owner, area) || !counts_as_major(nation, owner) || !ai_may_attack(plan, area)) return;
    int base = sum_enemy_land_factors_in_area(nation, area);
    if (base == 0) base = sum_enemy_city_factors(nation, area);
    if (base == 0 && !ai_controls(nation, area)) base = 1;
    if (base <= 0) return;
    AiAttackGoal attack = ai_offensive_attack(kMajorCapitalGoal, kCapitalTexts, area, owner, base);
    goal_procedure(plan, attack);
}

bool on_russian_road(int area)
{
    for (int road : kRussianRoadAreas)
        if (area == road) return true;
    return false;
}

// France takes the empty areas of its road into Russia while it neither
// controls them nor keeps a depot there.
int french_road_base(int nation, int area, int base)
{
    if (nation != MAJOR_FRANCE || base != 0 || !on_russian_road(area)) return base;
    if (ai_controls(nation, area) || find_depot_unit_in_area(MAJOR_FRANCE, area) >= 0) return base;
    return 1;
}

void major_area(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    if (!rival_distance_filter(nation, area) || !ai_france_1805_gate(nation, area)) return;
    france_ratio_lift(plan, area, false);
    const int owner = ainfo[area].nation;
    if (owner < 0 || !at_war(nation, owner) || !is_major_power(owner) || area == capital_area_of(owner)) return;
    if (!ai_may_attack(plan, area)) return;
    const int base = ai_with_reach(nation, area, french_road_base(nation, area, ai_enemy_held_factors(nation, area)));
    if (base <= 0) return;
    AiAttackGoal attack = ai_offensive_attack(kMajorCapitalGoal, kAreaTexts, area, owner, base);
    goal_procedure(plan, attack);
}

}  // namespace

bool ai_controls(int nation, int area) { return ainfo.used(area) && ainfo[area].controller == nation; }

bool ai_france_1805_gate(int nation, int area)
{
    if (nation != MAJOR_FRANCE || game_state.year != kFrenchAttackYear) return true;
    constexpr int kPrussianFront[] = {146, 147};
    constexpr int kPrussianGate = kMagdeburg;
    constexpr int kAustrianCapital = kVienna;
    constexpr int kAustrianGate = kLinz;
    const auto opened = [](int gate) {
        return (ainfo.used(gate) && ainfo[gate].city_controller == MAJOR_FRANCE) ||
               find_depot_unit_in_area(MAJOR_FRANCE, gate) >= 0;
    };
    for (int front : kPrussianFront)
        if (area == front) return opened(kPrussianGate);
    if (area == kAustrianCapital) return opened(kAustrianGate);
    return true;
}

void ai_major_capital_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, major_capital);
}

void ai_major_area_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, major_area);
}

}  // namespace ardensk
