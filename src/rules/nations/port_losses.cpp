#include "rules/nations/port_losses.h"

#include <array>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/movement/port_evacuation.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The nation whose units the fleet's nation must fear in the city: the
// first hostile unit's nation there (or the holder), raised to its
// controlling power unless it is a major itself; -1 when the fleet is safe
// from it (a nation the evacuating nation controls, or one that shares a
// controller with a minor fleet owner).
int city_threat_for(int nation, int owner, int area, int holder)
{
    int threat = find_hostile_city_unit_nation(area);
    if (threat == -1) threat = holder;
    if (nation_kind_of(threat) == NATION_KIND_MAJOR) return threat;
    if (controlling_power(threat) == nation) return -1;
    if (nation_kind_of(owner) != NATION_KIND_MAJOR && same_controller(threat, owner) == 1) return -1;
    return controlling_power(threat);
}

// The unit is a fleet of the nation (or a nation it controls) lying in the
// port of `area` that the nation may no longer use.
bool must_leave_port(int nation, int unit, int area)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.used(area) || u->area != area || u->slot != AREALOC_PORT) return false;
    const int owner = u->nation;
    if (owner != nation && controlling_power(owner) != nation) return false;
    const AINFO& a = ainfo[area];
    const int holder = a.city_controller;
    if (a.port == PORT_NONE || !nation_info.valid_index(holder) || holder == nation) return false;
    if (holder == u->lender || holder == controlling_power(owner)) return false;
    if (!at_war(owner, holder) && nation_info[nation].access[holder] != 0) return false;
    if (!at_war(owner, holder) && at_war(nation, holder)) return false;
    if (controlling_power(holder) == nation) return false;
    const int threat = city_threat_for(nation, owner, area, holder);
    return threat != -1 && at_war(owner, threat);
}

void evacuate_with_headline(int nation, int port)
{
    add_headline(bounded_text("%s Evacuating Port Of %s", nation_info[nation].name, ainfo[port].name));
    (void)evacuate_fleets_from_port(nation, port);
}

}  // namespace

void destroy_ships_building(int area)
{
    if (!ainfo.valid_index(area) || port_ship_build_state(area) <= 0) return;
    for (const int type : {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS})
        (void)area_pool_set(area, -1, type, 0);
    add_headline(bounded_text("All Ships Being Built In %s Destroyed!", ainfo[area].name));
}

void destroy_ships_in_nation_ports(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    const bool major = nation_kind_of(nation) == NATION_KIND_MAJOR;
    for (int area : ainfo.used_indices()) {
        const AINFO& a = ainfo[area];
        if (a.nation != nation || (major && a.controller != nation)) continue;
        destroy_ships_building(area);
    }
}

void clear_pool_infantry_and_cavalry(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    for (int e = 0; e < kNationPoolEntries; ++e)
        if (n.pool_type[e] == FACTOR_INFANTRY || n.pool_type[e] == FACTOR_CAVALRY) n.pool_qty[e] = 0;
    mark_nation_changed(nation);
}

int find_port_to_evacuate_in_area(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    for (int unit : unit_info.used_indices())
        if (must_leave_port(nation, unit, area)) return area;
    return -1;
}

int find_port_to_evacuate(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int unit : unit_info.used_indices())
        if (must_leave_port(nation, unit, unit_info[unit].area)) return unit_info[unit].area;
    return -1;
}

void evacuate_hostile_ports()
{
    for (int nation : nation_info.used_indices()) {
        if (nation_info[nation].kind != NATION_KIND_MAJOR) continue;
        // A port the evacuation could not clear would be found again for
        // ever: each port is evacuated at most once per call.
        std::array<bool, kAreaCount> tried{};
        for (int port = find_port_to_evacuate(nation); port != -1 && !tried[port];
             port = find_port_to_evacuate(nation)) {
            tried[port] = true;
            evacuate_with_headline(nation, port);
        }
    }
}

int count_corps_on_land(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int area : ainfo.used_indices())
        if (ainfo[area].is_sea == 0 && ainfo[area].nation >= 0) count += count_nation_units_all_boxes(nation, area, 0);
    return count;
}

int count_fleets_in_ports_and_seas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int area : ainfo.used_indices())
        if (ainfo[area].is_sea != 0 || ainfo[area].port != 0) count += count_nation_fleets_in_area(nation, area);
    return count;
}

void evacuate_fleets_from_lost_ports()
{
    // One evacuation per nation and port, however many of its fleets lie there.
    std::array<std::array<bool, kAreaCount>, kNationCount> done{};
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (unit_kind(unit) != UNIT_KIND_FLEET || u.slot != AREALOC_PORT || !ainfo.used(u.area)) continue;
        if (!nation_info.valid_index(u.nation) || ainfo[u.area].port == PORT_NONE) continue;
        const int nation = u.nation;
        const int area = u.area;
        if (done[nation][area]) continue;
        if (sum_own_city_land_factors(nation, area) != 0 || sum_enemy_city_factors(nation, area) <= 0) continue;
        if (find_port_to_evacuate_in_area(nation, area) == -1) continue;
        done[nation][area] = true;
        evacuate_with_headline(nation, area);
    }
}

}  // namespace ardensk
