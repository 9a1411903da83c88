// The forced retreats of the computer player's planned retreats: its corps
// leave the lands of a nation whose access they hold on terms that force
// them out, and France and Russia leave each other's lands when their
// German flanks are open.
#include "ai/land/planned_retreat_steps.h"

#include "combat/ai_retreat_area.h"
#include "model/areas/area_record.h"
#include "model/areas/strength_sums.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/province_record.h"

namespace ardensk {

namespace {

constexpr int kLastYearOfRussianGermanRetreats = k1812;
constexpr int kForcedAccess = 2;
constexpr int kVoluntaryAccess = 1;
constexpr int kShortPeace = 3;          // months of enforced peace below which a German power may rejoin
constexpr int kFrenchRussianMinor = kPoland;  // the creatable state France treats as part of the Russian front

int access_held(int nation, int other) { return nation_info[nation].access[other]; }

int months_of_peace(int nation, int other) { return nation_info[nation].enforced_peace[other]; }

// Prussia or Austria may fall on France's flank while it fights in Russia.
bool french_flank_open()
{
    return months_of_peace(MAJOR_PRUSSIA, MAJOR_FRANCE) < kShortPeace || at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) ||
           months_of_peace(MAJOR_AUSTRIA, MAJOR_FRANCE) < kShortPeace || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
}

bool french_russian_source(int nation, int source)
{
    return nation == MAJOR_FRANCE && (source == MAJOR_RUSSIA || source == kFrenchRussianMinor) &&
           at_war(MAJOR_FRANCE, MAJOR_RUSSIA) && french_flank_open() &&
           strength_in_nation_territory(MAJOR_FRANCE, MAJOR_RUSSIA) > 0;
}

// Russia in France with neither German power beside it.
bool russian_french_source(int nation, int source)
{
    return nation == MAJOR_RUSSIA && source == MAJOR_FRANCE && at_war(MAJOR_RUSSIA, MAJOR_FRANCE) &&
           relation_of(MAJOR_RUSSIA, MAJOR_PRUSSIA) != RELATION_ALLIED &&
           relation_of(MAJOR_RUSSIA, MAJOR_AUSTRIA) != RELATION_ALLIED &&
           strength_in_nation_territory(MAJOR_RUSSIA, MAJOR_FRANCE) > 0;
}

bool skipped_source(int nation, int source)
{
    if ((nation == MAJOR_FRANCE || nation == MAJOR_GREAT_BRITAIN) && source == MAJOR_SPAIN) return true;
    return nation == MAJOR_RUSSIA && (source == MAJOR_PRUSSIA || source == MAJOR_AUSTRIA) &&
           game_state.year > kLastYearOfRussianGermanRetreats;
}

bool forces_retreat(int nation, int source)
{
    if (skipped_source(nation, source)) return false;
    const int access = access_held(nation, source);
    if (access >= kForcedAccess || (access == kVoluntaryAccess && get_zone(source) <= 0)) return true;
    return french_russian_source(nation, source) || russian_french_source(nation, source);
}

// The area is the source's, one of its controlled nations', or in a
// province it controls.
bool area_of_source(int area, int source)
{
    const AINFO& a = ainfo[area];
    if (a.nation == source || (a.nation >= 0 && controlling_power(a.nation) == source)) return true;
    return province_info.valid_index(a.province) && province_info[a.province].controller == source;
}

bool leaves(int nation, int unit, int source)
{
    if (!ai_retreat_unit_of(nation, unit) || unit_kind(unit) != UNIT_KIND_CORPS) return false;
    const COUNTER& u = unit_info[unit];
    return ainfo.used(u.area) && area_of_source(u.area, source) && ainfo[u.area].nation != u.nation;
}

// Two steps back, three out of the source's own lands; a step that finds
// nothing leaves the unit where the last one ended.
int forced_destination(int nation, int area, int source)
{
    const int first = ai_find_retreat_area(nation, area);
    if (first == -1) return -1;
    const int after_first = ai_find_retreat_area(nation, first);
    const int second = after_first != -1 ? after_first : first;
    const int after_second = ai_find_retreat_area(nation, second);
    const int third = after_second != -1 ? after_second : second;
    return ainfo[area].nation == source ? third : second;
}

}  // namespace

void ai_forced_retreats(RetreatPlan& plan)
{
    for (int source = 0; source < kNationCount; ++source) {
        if (!forces_retreat(plan.nation, source)) continue;
        for (int unit : unit_info.used_indices()) {
            if (!leaves(plan.nation, unit, source)) continue;
            const int destination = forced_destination(plan.nation, unit_info[unit].area, source);
            if (destination == -1) continue;
            ai_order_planned_retreat(plan, unit, destination,
                                     ai_planned_retreat_line("<FORCED RETREAT>", unit, destination));
        }
    }
}

}  // namespace ardensk
