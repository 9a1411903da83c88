#include "rules/units/unit_factors.h"

#include <algorithm>

#include "ai/answers/transport_fleet.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

int current_of(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

int maximum_of(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_maximum];
}

bool nation_has_fleet_in(int nation, int area)
{
    for (int i : unit_info.used_indices()) {
        if (unit_info[i].nation == nation && unit_info[i].area == area && unit_kind(i) == UNIT_KIND_FLEET) return true;
    }
    return false;
}

// In the port the computer player embarks from, the factors a unit may take
// are what the fleet there can still carry: 2 x transports + heavy ships +
// light ships / 2 less the unit's load (cavalry and artillery count double).
// A fleet able to carry more than 5 takes on no new guard, cavalry or
// artillery. Never below 0.
bool embarkation_limit(int nation, int unit, int factor_type, int& count)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.valid_index(u.area) || ainfo[u.area].port == PORT_NONE) return false;
    if (u.area != nation_info[nation].amphib_embark_area || !nation_has_fleet_in(nation, u.area)) return false;
    const COUNTER& fleet = unit_info[ai_pick_transport_fleet(nation, u.area, 1)];
    const int capacity = 2 * current_of(fleet, FACTOR_TRANSPORTS) + current_of(fleet, FACTOR_HEAVY_SHIPS) +
                         current_of(fleet, FACTOR_LIGHT_SHIPS) / 2;
    const int load = current_of(u, FACTOR_GUARD) + current_of(u, FACTOR_INFANTRY) + current_of(u, FACTOR_MILITIA) +
                     2 * current_of(u, FACTOR_CAVALRY) + 2 * current_of(u, FACTOR_ARTILLERY);
    const bool foot_soldiers = factor_type == FACTOR_INFANTRY || factor_type == FACTOR_MILITIA;
    count = capacity > 5 && !foot_soldiers ? 0 : std::max(0, capacity - load);
    return true;
}

int as_many_as_allowed(int nation, int factor_type, int current, int room, int pool)
{
    int count = room - current;
    if (factor_type == FACTOR_INFANTRY && nation_info[nation].kind == NATION_KIND_MAJOR) count /= 2;
    if (factor_type == FACTOR_MILITIA) count /= 3;
    return std::min(count, pool);
}

}  // namespace

void get_unit_factors(int unit, int factor_type, int& current, int& room)
{
    current = 0;
    room = 0;
    if (!unit_info.valid_index(unit) || factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return;
    const COUNTER& u = unit_info[unit];
    current = current_of(u, factor_type);
    room = maximum_of(u, factor_type);
    if (factor_type == FACTOR_INFANTRY) room -= current_of(u, FACTOR_MILITIA);
    if (factor_type == FACTOR_MILITIA) room -= current_of(u, FACTOR_INFANTRY);
}

int add_factors_from_pool(int nation, int unit, int factor_type, int count)
{
    if (!unit_info.used(unit) || !nation_info.valid_index(nation)) return 0;
    if (factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return 0;
    COUNTER& u = unit_info[unit];
    if (u.area == LOCATION_UNPLACED) return -1;

    const int turn = game_state.turn;
    int pool = force_pool_count(nation, turn, factor_type);
    bool from_port = false;
    if (pool <= 0) {
        if (factor_type < FACTOR_FIRST_SHIP) return 0;
        if (ainfo.valid_index(u.area) && u.nation == ainfo[u.area].nation && fleet_can_refit_in_port(u.area, unit) == 1) {
            pool = area_pool_count(u.area, turn, factor_type);
            if (pool <= 0) return 0;
            from_port = true;
        }
    }

    int current = 0;
    int room = 0;
    get_unit_factors(unit, factor_type, current, room);
    if (current >= room) return 0;
    if (!embarkation_limit(nation, unit, factor_type, count) && count == -1)
        count = as_many_as_allowed(nation, factor_type, current, room, pool);
    // A count asked is cut to the room left and to what the pool holds; a
    // unit over its shared infantry and militia capacity gets nothing,
    // rather than giving factors back.
    count = std::min({count, room - current, pool});
    if (count <= 0) return 0;
    if (maximum_of(u, factor_type) == 0) return 0;

    u.factors[factor_type][COUNTER::factor_current] = static_cast<std::int8_t>(std::min(current + count, 127));
    const int left = pool - count;
    if (from_port) (void)area_pool_set(u.area, turn, factor_type, left);
    else if (force_pool_set(nation, turn, factor_type, left) == 0) (void)force_pool_add(nation, turn, factor_type, left);
    mark_unit_changed(unit);
    mark_nation_changed(nation);
    return count;
}

}  // namespace ardensk
