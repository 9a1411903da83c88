#include "combat/battle_setup.h"

#include "combat/battle_records.h"
#include "model/store/store.h"

namespace ardensk {

// Least form until the combat round is built: the side's picks are freed.
void apply_pending_casualties(int side)
{
    if (side != 0 && side != 1) return;
    COMBAT_BLOCK& c = combat_block;
    for (int pick = 0; pick < 100; ++pick) {
        c.pick_type[side][pick] = -1;
        c.pick_unit[side][pick] = -1;
        c.pick_count[side][pick] = -1;
        c.pick_owed[side][pick] = -1;
        c.pick_cavalry_rule[side][pick] = -1;
    }
}

// Least form until naval contact is built: the gauge stays as it is.
int roll_wind_gauge(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    return b == nullptr ? -1 : b->wind_gauge;
}

// Least form until combat is built: nobody intercepts.
int try_interception(int /*nation*/, int /*area*/, int& intercepting_nation, int& from_area)
{
    intercepting_nation = -1;
    from_area = -1;
    return -1;
}

// Least form until combat is built: both sides fight.
int pre_battle_captures(int /*area*/, int /*slot*/) { return 2; }

// Least form until combat is built: no transports are taken.
int resolve_unescorted_transports(int /*area*/, int /*slot*/, int /*side*/) { return 0; }

}  // namespace ardensk
