/*
 * Compares the ships in an area's pool with a fleet's free room and with the current turn, without
 * changing either.
 */
#include "model/areas/fleet_refit.h"

#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

int fleet_can_refit_in_port(int area, int unit)
{
    if (!ainfo.used(area) || !unit_info.used(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    const AINFO& a = ainfo[area];
    if (u.nation != a.nation || u.nation != a.controller) return 0;
    for (int t = FACTOR_HEAVY_SHIPS; t <= FACTOR_TRANSPORTS; ++t) {
        // Room and supply must meet in the same type: space for heavy ships does not help when
        // only transports are ready.
        const bool room = u.factors[t][COUNTER::factor_current] < u.factors[t][COUNTER::factor_maximum];
        if (room && area_pool_count(area, game_state.turn, t) >= 1) return 1;
    }
    return 0;
}

int port_ship_build_state(int area)
{
    const AINFO* a = ainfo.find(area);
    if (a == nullptr) return 0;
    int state = 0;
    for (int i = 0; i < kAreaPoolEntries; ++i) {
        const int type = a->pool_type[i];
        if (type < FACTOR_HEAVY_SHIPS || type > FACTOR_TRANSPORTS) continue;
        // One earlier stamp settles the answer at once; 1 is returned only after the whole pool
        // has shown none.
        if (a->pool_turn[i] < game_state.turn) return 2;
        state = 1;
    }
    return state;
}

}  // namespace ardensk
