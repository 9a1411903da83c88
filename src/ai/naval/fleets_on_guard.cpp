#include "ai/naval/fleets_on_guard.h"

#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

constexpr int kBalticMinor = kDenmark;  ///< the minor whose capital the Baltic stations guard
constexpr int kBlackSeaMinor = kSweden;
constexpr int kBritishStation = kKattegat;  ///< Great Britain's guard station
constexpr int kRussianStation = kTheSound;  ///< Russia's guard station

void post_on_guard(int unit)
{
    end_unit_movement(unit);
    debug_log(bounded_text("%s Staying On Guard In %s", get_unit_display_name(unit), ainfo[unit_info[unit].area].name));
}

// The fleet's postings for the straits its sea links to an enemy neighbour.
int strait_postings(int nation, int unit)
{
    const int sea = unit_info[unit].area;
    int posted = 0;
    for (int next : ainfo[sea].neighbours) {
        if (!ainfo.used(next) || ainfo[next].is_sea != 0) continue;
        if (find_sea_link_to_enemy_neighbour(nation, next) != sea) continue;
        post_on_guard(unit);
        ++posted;
    }
    return posted;
}

// Exactly one of the two minors' controllers is at war with the nation.
bool stations_contested(int nation)
{
    const int c33 = controlling_power(kBalticMinor);
    const int c35 = controlling_power(kBlackSeaMinor);
    if (c33 == -1 || c35 == -1) return false;
    return at_war(nation, c33) != at_war(nation, c35);
}

int station_of(int nation)
{
    if (nation == MAJOR_GREAT_BRITAIN) return kBritishStation;
    if (nation == MAJOR_RUSSIA) return kRussianStation;
    return -1;
}

// The nation holds the Baltic minor and its capital is threatened by more
// than the nation has in the field there.
bool baltic_capital_pressed(int nation)
{
    if (controlling_power(kBalticMinor) != nation || !nation_info.used(kBalticMinor)) return false;
    const int capital = nation_info[kBalticMinor].capital_area;
    return sum_own_field_land_factors(nation, capital) < ai_friendly_factors_in_range(nation, capital);
}

}  // namespace

int ai_fleets_on_guard(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    const int station = station_of(nation);
    const bool contested = station != -1 && stations_contested(nation);
    const bool pressed = station != -1 && baltic_capital_pressed(nation);
    int postings = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        if (unit_kind(unit) != UNIT_KIND_FLEET || !ainfo.used(u.area)) continue;
        if (postings == 0 && ainfo[u.area].is_sea != 0) postings += strait_postings(nation, unit);
        if (u.area != station) continue;
        const bool stays = nation == MAJOR_RUSSIA || nation_has_fleet_in_area(MAJOR_RUSSIA, kRussianStation) == -1;
        if (contested && stays) post_on_guard(unit);
        if (pressed) post_on_guard(unit);
    }
    return postings;
}

}  // namespace ardensk
