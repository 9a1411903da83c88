// The small terms every supply rule speaks in: what a depot is and where,
// who counts as controlled or held, winter, and the short supply route.
#pragma once

#include "model/areas/area_record.h"
#include "model/areas/path_buffer.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/path_search.h"

namespace ardensk::supply_terms {

/// The unit is a depot in use.
inline bool is_depot(int unit) { return unit_is_kind(unit, UNIT_KIND_DEPOT); }

/// The unit stands in an area of the map.
inline bool placed(const COUNTER& u) { return ainfo.used(u.area); }

/// The unit rides aboard a carrier.
inline bool carried(const COUNTER& u) { return u.area == LOCATION_ABOARD; }

/// The depot came from the force pool this turn.
inline bool newly_bought(const COUNTER& u) { return u.start_area == LOCATION_FORCE_POOL; }

/// The area a depot supplies from: its own, or its carrier's while aboard;
/// -1 when neither is an area.
inline int depot_place(const COUNTER& u)
{
    if (!carried(u)) return placed(u) ? static_cast<int>(u.area) : -1;
    const COUNTER* c = unit_info.find(u.carrier);
    return c != nullptr && placed(*c) ? static_cast<int>(c->area) : -1;
}

/// x is the nation n itself or a nation n controls (false when either is
/// not a nation number).
inline bool controlled_by(int x, int n)
{
    return nation_info.valid_index(x) && nation_info.valid_index(n) && (x == n || controlling_power(x) == n);
}

/// n holds x as conquered or as a free state.
inline bool holds(int n, int x)
{
    const int r = relation_of(n, x);
    return r == RELATION_CONQUERED || r == RELATION_FREE_STATE;
}

/// December, January or February.
inline bool winter() { return game_state.month == 11 || game_state.month == 0 || game_state.month == 1; }

/// A winter month and an area of weather zone 1.
inline bool zone1_winter(int area) { return winter() && ainfo[area].weather_zone == WEATHER_ZONE_1; }

/// A winter month and an area of weather zone 1 or 2.
inline bool cold_winter(int area)
{
    return winter() && (ainfo[area].weather_zone == WEATHER_ZONE_1 || ainfo[area].weather_zone == WEATHER_ZONE_2);
}

/// The area's port is closed by winter: a port of weather zone 1 in a winter month.
inline bool port_frozen(int area) { return ainfo[area].port != PORT_NONE && zone1_winter(area); }

/// The length of the supply route the nation has from one area to another
/// (an emptied path buffer, then the supply route search); -1 or -2 when
/// there is none.
inline int supply_route(int from, int to, int nation)
{
    path_clear();
    int length = 0;
    return find_path(from, to, PATH_SUPPLY, nation, -1, length);
}

/// The unit foraged, failed to forage or lived off an enemy depot this turn.
inline bool forage_settled(int state) { return state == 2 || state == 3 || state == 4; }

/// Marks the unit in supply, its forage flag cleared.
inline void set_in_supply(COUNTER& u)
{
    u.supply_state = 1;
    u.forage_flag = 0;
}

/// The access the holder grants the nation into its lands (NATION.access);
/// 0 when either is not a nation number.
inline int access_of(int holder, int nation)
{
    return nation_info.valid_index(holder) && nation_info.valid_index(nation) ? nation_info[holder].access[nation] : 0;
}

}  // namespace ardensk::supply_terms
