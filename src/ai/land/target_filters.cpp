#include "ai/land/target_filters.h"

#include <initializer_list>

#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr long double kRivalDistanceMargin = 1.1L;

// rivals[nation][owner]: 1 when the nation keeps its campaigns against the
// owner within the distance to the owner's capital.
constexpr int kRivals[kMajorPowerCount][kMajorPowerCount] = {
    {0, 0, 1, 1, 0, 1, 1},  // France: Spain, Prussia, Russia, Austria
    {0, 0, 0, 0, 0, 0, 0},  // Great Britain: none
    {1, 0, 0, 0, 1, 0, 1},  // Spain: France, Turkey, Austria
    {1, 0, 0, 0, 1, 1, 1},  // Prussia: France, Turkey, Russia, Austria
    {0, 0, 1, 1, 0, 1, 1},  // Turkey: Spain, Prussia, Russia, Austria
    {1, 0, 0, 1, 1, 0, 1},  // Russia: France, Prussia, Turkey, Austria
    {1, 0, 1, 1, 1, 1, 0},  // Austria: France, Spain, Prussia, Turkey, Russia
};

bool is_rival(int nation, int owner)
{
    return nation >= 0 && nation < kMajorPowerCount && owner >= 0 && owner < kMajorPowerCount && kRivals[nation][owner] == 1;
}

bool lifts_against(int rival, int controller)
{
    return controller == rival && at_war(MAJOR_FRANCE, rival) &&
           sum_forces(rival, kForceCorps) < sum_forces(MAJOR_FRANCE, kForceCorps);
}

}  // namespace

bool rival_distance_filter(int nation, int area)
{
    if (!ainfo.used(area) || !nation_info.valid_index(nation)) return true;
    const int owner = ainfo[area].nation;
    if (!at_war(nation, owner) || !is_rival(nation, owner)) return true;
    const int capital = nation_info[nation].capital_area;
    const int rival_capital = nation_info[owner].capital_area;
    const long double limit = static_cast<long double>(area_distance(capital, rival_capital)) * kRivalDistanceMargin;
    return static_cast<long double>(area_distance(capital, area)) <= limit;
}

void france_ratio_lift(AiLandPlan& plan, int area, bool by_controlling_power)
{
    if (plan.nation != MAJOR_FRANCE || plan.strategic_ratio != 0 || !ainfo.used(area)) return;
    const int controller = by_controlling_power ? controlling_power(ainfo[area].controller) : ainfo[area].controller;
    for (int rival : {static_cast<int>(MAJOR_PRUSSIA), static_cast<int>(MAJOR_AUSTRIA)})
        if (lifts_against(rival, controller)) plan.strategic_ratio = 1;
}

}  // namespace ardensk
