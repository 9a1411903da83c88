// Transports caught without warships: taken by the other side, with their
// cargo, before or after a naval battle.
#include "combat/battle_setup.h"
#include "combat/capture.h"
#include "model/queries/battle_records.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/areas/port_searches.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/movement/carriers.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

// Works in two passes, because the total must be known for the pool before the units are emptied
// and sent away.
void surrender_side_transports(int area, int slot, int side, int port)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    BATTLE& b = battles[area][slot];
    const int captor = battle_side_nation(b, 1 - side);
    int transports = 0;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (b.units[side][unit] != -1 && unit_info[unit].in_use()) transports += unit_current_factors(unit, FACTOR_TRANSPORTS);
    // The port test comes first, so a negative port is never used as an index. When the transports
    // cannot be placed, the starting tally is set to the current one instead.
    if (port < 0 || area_pool_add(port, game_state.turn, FACTOR_TRANSPORTS, transports) < 0)
        b.start_tally[side][0][FACTOR_TRANSPORTS] = b.tally[side][0][FACTOR_TRANSPORTS];
    else
        mark_area_changed(port);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        if (unit_current_factors(unit, FACTOR_TRANSPORTS) <= 0) continue;
        // The cargo is handed to the captor while the carrier is still in place; the move and the
        // reset follow.
        release_carrier_cargo(captor, unit, 0);
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        reset_unit_to_pool(unit);
        mark_unit_changed(unit);
    }
}

int resolve_unescorted_transports(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return 0;
    const BATTLE& b = battles[area][slot];
    int heavy = 0, light = 0, transports = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        heavy += unit_current_factors(unit, FACTOR_HEAVY_SHIPS);
        light += unit_current_factors(unit, FACTOR_LIGHT_SHIPS);
        transports += unit_current_factors(unit, FACTOR_TRANSPORTS);
    }
    // One warship of either kind is enough to protect the transports: 0 heavy, 1 light and 4
    // transports gives 0, while 0, 0 and 4 goes on.
    if (heavy > 0 || light > 0 || transports <= 0) return 0;
    // The surrender happens here only where the area's port field is 0, and the captor's nearest
    // controlled port is offered the ships. Otherwise nothing is moved, yet the result is still 1,
    // which pre_battle_captures takes as this side having lost.
    if (ainfo[area].port == 0)
        surrender_side_transports(area, slot, side,
                                  find_nearest_controlled_port(battle_side_nation(b, 1 - side), area));
    return 1;
}

}  // namespace ardensk
