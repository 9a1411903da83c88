#include "rules/nations/naval_searches.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_corps_reach.h"
#include "rules/economy/nation_port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kNavalTargetLanding = 1;  ///< the fleets stand with troops in a friendly port
constexpr int kNavalTargetPort = 2;     ///< the fleets make for a friendly port
constexpr int kNavalTargetNone = 3;     ///< no port found for the fleets
constexpr int kNeedUnitsInPort = 1;  ///< nearest_friendly_port: the nation must have units in the port
constexpr int kAnyPort = 0;          ///< nearest_friendly_port: any usable port

// A port controller the computer's fleets may lean on: a major power or a
// free state in good standing.
bool friendly_port_controller(int nation)
{
    return nation_kind_of(nation) == NATION_KIND_MAJOR || (nation_info.valid_index(nation) && free_state_status(nation) >= 0);
}

// The nation itself or a free state of it in good standing.
bool nation_or_free_state(int nation, int holder)
{
    return holder == nation ||
           (nation_info.valid_index(holder) && controlling_power(holder) == nation && free_state_status(holder) >= 0);
}

// The port nearest the fleets where the nation's corps could meet them this
// turn: held (city and area) by the nation or a free state of it, with
// corps able to come there by land. -1 when there is none.
int port_to_meet_corps(int nation, int sea)
{
    const int port = nearest_friendly_port(nation, sea, kAnyPort, 1);
    if (!ainfo.used(port)) return -1;
    const AINFO& a = ainfo[port];
    if (!nation_or_free_state(nation, a.city_controller) || !nation_or_free_state(nation, a.controller)) return -1;
    return ai_send_corps_to_area(nation, port, -1, 1) > 0 ? port : -1;
}

bool provinces_owner_is(int area, int nation)
{
    const PROVINCE* p = province_info.find(ainfo[area].province);
    return p != nullptr && p->owner == nation;
}

// A port the nation controls, not blockaded, in (or, with `own_provinces`
// false, outside) its own provinces; `garrisoned` adds its garrison, and
// in its own provinces no enemy land factors may stand there.
bool port_fits_pass(int nation, int area, bool own_provinces, bool garrisoned)
{
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE || a.controller != nation || a.portblockade != 0 || a.harbor_defense <= 0) return false;
    if (provinces_owner_is(area, nation) != own_provinces) return false;
    if (!own_provinces) return true;
    if (garrisoned && find_nation_garrison_in_area(nation, area) == -1) return false;
    return sum_enemy_land_factors_in_area(nation, area) == 0 && sum_enemy_city_factors(nation, area) == 0;
}

int best_port_of_pass(int nation, bool own_provinces, bool garrisoned)
{
    int best = -1;
    for (int area : ainfo.used_indices())
        if (port_fits_pass(nation, area, own_provinces, garrisoned) &&
            (best == -1 || ainfo[area].harbor_defense > ainfo[best].harbor_defense))
            best = area;
    return best;
}

}  // namespace

int find_enemy_troop_fleet_at_sea(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].is_sea == 0) continue;
        for (const auto& box : ainfo[area].loc_units)
            for (int unit : box)
                if (unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_FLEET && at_war(nation, unit_info[unit].nation) &&
                    carries_units(unit) == 1)
                    return area;
    }
    return -1;
}

int best_port_for_nation(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    int port = best_port_of_pass(nation, true, true);
    if (port == -1) port = best_port_of_pass(nation, true, false);
    if (port == -1 && nation_kind_of(nation) == NATION_KIND_MAJOR) port = best_port_of_pass(nation, false, false);
    return port;
}

void best_naval_target(int nation, int& area, int& kind)
{
    area = -1;
    kind = kNavalTargetNone;
    if (!nation_info.valid_index(nation)) return;
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].port == PORT_NONE || count_nation_fleets_in_area(nation, a) <= 0) continue;
        if (count_nation_units_all_boxes(nation, a, 1) > 0 && friendly_port_controller(ainfo[a].controller)) {
            kind = kNavalTargetLanding;
            return;
        }
    }
    int sea = 0;
    int most = 0;
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].is_sea == 0) continue;
        const int fleets = count_nation_fleets_in_area(nation, a);
        if (fleets > most) {
            most = fleets;
            sea = a;
        }
    }
    const int port = nearest_friendly_port(nation, sea, kNeedUnitsInPort, 1);
    if (ainfo.used(port) && friendly_port_controller(ainfo[port].controller)) {
        kind = kNavalTargetPort;
        area = port;
        return;
    }
    area = port_to_meet_corps(nation, sea);
}

}  // namespace ardensk
