// The fixed moves the scenario gives Spain and Turkey: Spain's armies
// gathered at its port area 79 while its neighbours are quiet, Turkey's
// move to area 522, and Spain's surplus sent to area 37 once France holds
// the city of area 70.
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/invader_goal_steps.h"
#include "ai/land/prep_area.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kSpanishPort = kCadiz;    ///< Spain's port area the armies gather at
constexpr int kSpanishWatchArea = kTangier;  ///< enemies near it keep Spain's second gathering back
constexpr int kSpanishFieldArea = kSeville;  ///< Spain's field army there counts toward the surplus
constexpr int kSpanishReliefArea = kBadajoz;  ///< where the surplus goes
constexpr int kFrontierCity = kMadrid;  ///< its city French or besieged opens the relief
constexpr int kTurkishTarget = kAcre;   ///< Turkey's target area
constexpr int kSpainsNeighbour = kPortugal;  ///< the minor whose fate opens Spain's first gathering in 1805
constexpr int kSpainsQuietMinors[] = {kMorocco, 12, 37};
constexpr int kTurkeysNeighbour = kEgypt;  ///< held by another power, it opens Turkey's move
constexpr int kTurkeysTarget = kSyria;  ///< whose territory Turkey's forces in it are sent from
constexpr int kSpainsGathering = 5;     ///< factors of the first gathering
constexpr int kSpainsFullPort = 15;     ///< Spanish field factors at the port that make it enough
constexpr int kReliefKeeps = 5;         ///< field factors Spain keeps back from the relief

constexpr const char* kNoUnits = "No Units In Range Of";
constexpr const char* kTooFew = "Insufficient Units In Range Of";

bool controls(int nation, int area) { return ainfo.used(area) && ainfo[area].controller == nation; }
bool blockaded(int area) { return ainfo[area].portblockade == 1; }
bool quiet_toward(int nation, int other)
{
    const int relation = relation_of(nation, other);
    return relation == RELATION_NEUTRAL || relation == RELATION_INFLUENCED;
}
int reach(int nation, int area) { return ai_friendly_factors_in_range(nation, area); }

// One fixed move: the need is asked for at the area and logged; short, the
// redeployment muster is asked too (when `muster` is set); still short, the
// orders are given back and the failure logged (nothing for no `failure`).
void fixed_move(int nation, const char* label, int area, int needed, bool muster, const char* failure)
{
    int assigned = ai_assign_corps_to_operation(nation, nation, area, needed, kInvaderGoal);
    const AiGoalTexts texts{label, "Moving Army To", "Move", nullptr};
    ai_log_goal_move(texts, texts.moving, area, needed, assigned);
    if (assigned >= needed || failure == nullptr) return;
    if (muster) assigned = ai_assign_army(nation, nation, area, needed, kInvaderGoal);
    if (assigned >= needed) return;
    if (assigned > 0) ai_clear_orders_for_target(nation, nation, area);
    debug_log(bounded_text("%s. %s %s.", label, failure, ai_area_name(area)));
}

// Spain's first gathering waits for 1805's neighbour: at war with nation 7
// and holding its capital, or holding it conquered or as a free state.
bool spains_year_allows_gathering()
{
    const int year = game_state.year;
    if (year > k1805) return true;
    if (year < k1805) return false;
    const int relation = relation_of(MAJOR_SPAIN, kSpainsNeighbour);
    if (at_war(MAJOR_SPAIN, kSpainsNeighbour) && controls(MAJOR_SPAIN, capital_area_of(kSpainsNeighbour))) return true;
    return relation == RELATION_CONQUERED || relation == RELATION_FREE_STATE;
}

bool spain_at_peace_by_sea()
{
    return !blockaded(kSpanishPort) && count_major_enemies(MAJOR_SPAIN) == 0;
}

void first_gathering()
{
    if (!spain_at_peace_by_sea() || !spains_year_allows_gathering()) return;
    bool quiet = false;
    for (int minor : kSpainsQuietMinors) quiet = quiet || quiet_toward(MAJOR_SPAIN, minor);
    if (!quiet || reach(MAJOR_SPAIN, kSpanishPort) != 0) return;
    if (sum_own_field_land_factors(MAJOR_SPAIN, kSpanishPort) >= kSpainsFullPort) return;
    fixed_move(MAJOR_SPAIN, "4E", kSpanishPort, kSpainsGathering, true, kNoUnits);
}

// Spain's forces standing in a quiet Portugal come half of them home.
void second_gathering()
{
    if (!quiet_toward(MAJOR_SPAIN, kMorocco) || reach(MAJOR_SPAIN, kSpanishPort) != 0 ||
        reach(MAJOR_SPAIN, kSpanishWatchArea) != 0)
        return;
    const int abroad = strength_in_nation_territory(MAJOR_SPAIN, kMorocco);
    if (abroad > 0) fixed_move(MAJOR_SPAIN, "4E", kSpanishPort, abroad / 2, false, nullptr);
}

// At war with Portugal alone, Spain gathers what its forces there lack
// against Portugal's defenders.
void third_gathering()
{
    if (!spain_at_peace_by_sea() || !at_war(MAJOR_SPAIN, kMorocco)) return;
    const int defenders = defender_strength(kMorocco);
    const int abroad = strength_in_nation_territory(MAJOR_SPAIN, kMorocco);
    if (defenders <= 0 || abroad <= 0) return;
    const int needed = defenders - abroad;
    if (needed > 0) fixed_move(MAJOR_SPAIN, "4E", kSpanishPort, needed, true, kNoUnits);
}

bool turkeys_season()
{
    return game_state.year > k1805 || (game_state.year == k1805 && current_season() > SEASON_SPRING);
}

}  // namespace

void ai_spain_port_moves(AiLandPlan& plan)
{
    if (plan.nation != MAJOR_SPAIN || !controls(MAJOR_SPAIN, kSpanishPort)) return;
    first_gathering();
    second_gathering();
    third_gathering();
}

void ai_turkey_border_move(AiLandPlan& plan)
{
    if (plan.nation != MAJOR_TURKEY || !turkeys_season()) return;
    if (!controls(MAJOR_TURKEY, kTurkishTarget) || blockaded(kTurkishTarget)) return;
    if (at_war_either_way(MAJOR_TURKEY, kTurkeysNeighbour)) return;
    const int holder = controlling_power(kTurkeysNeighbour);
    if (holder == -1 || holder == MAJOR_TURKEY) return;
    const int abroad = strength_in_nation_territory(MAJOR_TURKEY, kTurkeysTarget);
    if (abroad > 0) fixed_move(MAJOR_TURKEY, "4F", kTurkishTarget, abroad, false, kTooFew);
}

void ai_spain_relief_move(AiLandPlan& plan)
{
    if (plan.nation != MAJOR_SPAIN) return;
    if (!controls(MAJOR_SPAIN, kSpanishPort) || !controls(MAJOR_SPAIN, kSpanishReliefArea)) return;
    if (relation_of(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) != RELATION_ALLIED || !at_war(MAJOR_SPAIN, MAJOR_FRANCE)) return;
    if (!ainfo.used(kFrontierCity)) return;
    const AINFO& frontier = ainfo[kFrontierCity];
    if (frontier.city_controller != MAJOR_FRANCE && frontier.siege != 1) return;
    if (reach(MAJOR_SPAIN, kSpanishPort) != 0) return;
    const int field = sum_own_field_land_factors(MAJOR_SPAIN, kSpanishPort) +
                      sum_own_field_land_factors(MAJOR_SPAIN, kSpanishFieldArea);
    if (field > kReliefKeeps)
        fixed_move(MAJOR_SPAIN, "4G", kSpanishReliefArea, (field - kReliefKeeps) / 2, false, kTooFew);
}

}  // namespace ardensk
