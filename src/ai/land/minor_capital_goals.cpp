// The offensive goals against the minors' capitals and on hostile borders:
// which minor capitals each major leaves alone, Great Britain's smaller
// need for a minor it may muster in, and its sure attacks on the Baltic
// ports after 1812.
#include <iterator>

#include "ai/land/goal_procedure.h"
#include "ai/land/offensive_goal_steps.h"
#include "ai/land/target_filters.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr AiGoalTexts kCapitalTexts{"8", "Moving To Attack Minor Capital:", "Attack", "Cannot Find Prep Area For"};
constexpr AiGoalTexts kBorderTexts{"8B", "Moving To Attack Enemy At:", "Attack", "Cannot Find Prep Area For"};

constexpr double kBritishMinorShare = 0.75;  ///< of the base, for a minor Great Britain may muster in
constexpr int kCreatableState = kPoland;     ///< attacked only by France and Russia
constexpr int kFreeStates[] = {76, 77};      ///< free states that stand in for their provinces' previous owners
constexpr int kPreparedMinor = kDenmark;     ///< a minor prepared for from area 415 once its defenders are outweighed
constexpr int kPreparedMinorArea = kHolstein;
constexpr int kRussianRedeployMinor = kFinland;  ///< Russia musters against it after a failure
constexpr int kBritishLater = k1812;         ///< after this year Great Britain's Baltic attacks are sure
constexpr int kBalticPort = kDanzig;
constexpr int kBalticCoast[] = {146, 151};   ///< sure too while the port holds no enemy city
constexpr int kFrenchYear1812 = k1812;
constexpr int kFrenchSkips1812[] = {219, 582};

struct Protection {
    int minor;      ///< the minor left alone
    int protector;  ///< while this nation holds it conquered
};
constexpr Protection kProtections[] = {{31, 30}, {34, 35}, {36, 33}};

bool capital_of_one(int area, int first, int second)
{
    return area == capital_area_of(first) || area == capital_area_of(second);
}

bool corps_in_either(int nation, int first, int second)
{
    return count_friendly_mobile_corps(nation, first) > 0 || count_friendly_mobile_corps(nation, second) > 0;
}

// France leaves the German minors alone until its corps stand at their
// gates, Prussia until it holds nation 20 conquered.
bool excluded(int nation, int area)
{
    if (nation == MAJOR_FRANCE) {
        if (capital_of_one(area, 20, 67) && !corps_in_either(nation, 408, 409)) return true;
        if (capital_of_one(area, 66, 78) && !corps_in_either(nation, 411, 477)) return true;
    }
    return nation == MAJOR_PRUSSIA && capital_of_one(area, 66, 67) &&
           relation_of(MAJOR_PRUSSIA, 20) != RELATION_CONQUERED;
}

bool is_free_state(int owner)
{
    for (int state : kFreeStates)
        if (owner == state) return true;
    return false;
}

bool minor_capital(int owner, int area)
{
    if (area == capital_area_of(owner) && !is_major_power(owner)) return true;
    if (!is_free_state(owner)) return false;
    const int province = ainfo[area].province;
    if (province < 0 || province >= static_cast<int>(std::size(nation_info[owner].province_prev_owner))) return false;
    return area == capital_area_of(nation_info[owner].province_prev_owner[province]);
}

bool protected_minor(int nation, int owner)
{
    if (owner == kCreatableState && nation != MAJOR_FRANCE && nation != MAJOR_RUSSIA) return true;
    for (const Protection& p : kProtections)
        if (owner == p.minor && relation_of(p.protector, p.minor) == RELATION_CONQUERED) return true;
    return false;
}

void minor_capital_attack(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    const int owner = ainfo[area].nation;
    if (owner < 0 || excluded(nation, area)) return;
    france_ratio_lift(plan, area, true);
    const int controller = ainfo[area].controller;
    if (!at_war(nation, owner) && !at_war(nation, controller) && !at_war(nation, controlling_power(owner))) return;
    if (!minor_capital(owner, area) || !ai_may_attack(plan, area) || protected_minor(nation, owner)) return;

    int base = sum_enemy_land_factors_in_area(nation, area);
    if (base == 0 && !ai_controls(nation, area)) base = 1;
    base = ai_with_reach(nation, area, base);
    if (base <= 0) return;
    const AiTargetSupply supply = ai_target_supply(nation, area);
    const bool british = nation == MAJOR_GREAT_BRITAIN && ai_minor_allowed(MAJOR_GREAT_BRITAIN, owner) > 0;
    AiAttackGoal attack = ai_offensive_attack(kMinorCapitalGoal, kCapitalTexts, area, owner, base);
    attack.fixed_need = british ? truncated_product(base, kBritishMinorShare)
                                : ai_attack_need(base, plan.level_multiplier, supply.surcharge);
    attack.supplied_anyway = ai_minor_allowed(nation, owner) != -1;
    attack.plain_ratio = british;
    attack.field_holds = true;
    if (owner == kPreparedMinor &&
        strength_in_nation_territory(nation, kPreparedMinor) > defender_strength(kPreparedMinor))
        attack.prep_area = kPreparedMinorArea;
    if (goal_procedure(plan, attack) != AiGoalOutcome::failed) return;
    if (owner == MAJOR_GREAT_BRITAIN || (owner == kRussianRedeployMinor && nation == MAJOR_RUSSIA))
        ai_assign_army(nation, owner, area, attack.fixed_need, kMinorCapitalGoal);
}

bool holds_enemy(int nation, int area)
{
    return count_enemy_corps_in_area(nation, area) > 0 || sum_enemy_land_factors_in_area(nation, area) > 0 ||
           sum_enemy_city_factors(nation, area) > 0;
}

bool french_skip(int nation, int area)
{
    if (nation != MAJOR_FRANCE || game_state.year != kFrenchYear1812) return false;
    for (int skipped : kFrenchSkips1812)
        if (area == skipped) return true;
    return false;
}

// Great Britain's Baltic landings after 1812 stand whatever they face.
bool british_sure_attack(int nation, int area)
{
    if (nation != MAJOR_GREAT_BRITAIN || game_state.year <= kBritishLater) return false;
    if (area == kBalticPort) return true;
    for (int coast : kBalticCoast)
        if (area == coast) return sum_enemy_city_factors(MAJOR_GREAT_BRITAIN, kBalticPort) == 0;
    return false;
}

void hostile_border_attack(AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    if (!holds_enemy(nation, area) || french_skip(nation, area)) return;
    if (!rival_distance_filter(nation, area) || !ai_france_1805_gate(nation, area)) return;
    france_ratio_lift(plan, area, false);
    const int owner = ainfo[area].nation;
    if (owner < 0 || owner == nation || area_borders_hostile(area, nation) != 1) return;
    if (area == capital_area_of(owner) || !ai_may_attack(plan, area)) return;
    const int base = ai_with_reach(nation, area, ai_enemy_held_factors(nation, area));
    AiAttackGoal attack = ai_offensive_attack(kMinorCapitalGoal, kBorderTexts, area, owner, base);
    if (british_sure_attack(nation, area)) {
        attack.fixed_need = sum_enemy_city_factors(nation, area);
        attack.forced_success = true;
    }
    goal_procedure(plan, attack);
}

}  // namespace

void ai_minor_capital_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, minor_capital_attack);
}

void ai_hostile_border_goal(AiLandPlan& plan)
{
    ai_for_each_area(plan, hostile_border_attack);
}

}  // namespace ardensk
