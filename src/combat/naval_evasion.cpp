/*
 * Condenses the orders of the units in a box into one interception and one evasion order, and
 * applies the evasion order to the defender of a naval battle. The interception rolls read the
 * same condensed orders. The evasion roll itself leaves its outcome in the shared combat_block.
 */
#include "combat/naval_evasion.h"

#include <algorithm>

#include "model/areas/area_scan.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

bool valid_box(int area, int box) { return ainfo.used(area) && box >= 0 && box < AREALOC_BOX_COUNT; }

bool is_warship(const COUNTER& u)
{
    // Maximum factors are tested, so a fleet whose current ships are reduced still counts as a
    // warship.
    return area_scan::maximum_factor(u, FACTOR_HEAVY_SHIPS) > 0 || area_scan::maximum_factor(u, FACTOR_LIGHT_SHIPS) > 0;
}

// Calls visit(record) for every unit listed in the box.
template <typename Visit>
void each_box_unit(int area, int box, Visit visit)
{
    for (int unit : ainfo[area].loc_units[box])
        if (unit_info.used(unit)) visit(unit_info[unit]);
}

}  // namespace

// The highest order among the warships speaks for the whole box: orders 1 and 2 give 2. A box
// outside or without warships leaves both at their lowest settings.
int get_interception_need(int area, int box, int& intercept_order, int& evasion_order)
{
    intercept_order = INTERCEPT_NONE;
    evasion_order = EVASION_NEVER;
    if (!valid_box(area, box)) return intercept_order;
    each_box_unit(area, box, [&](const COUNTER& u) {
        if (!is_warship(u)) return;
        intercept_order = std::max<int>(intercept_order, u.standing_orders);
        // 255 is a fleet without an evasion order.
        if (u.defense_chit <= EVASION_ALWAYS) evasion_order = std::max<int>(evasion_order, u.defense_chit);
    });
    return intercept_order;
}

int box_intercept_mode(int area, int box)
{
    if (!valid_box(area, box)) return -1;
    int mode = -1;
    bool any = false;
    each_box_unit(area, box, [&](const COUNTER& u) {
        // The first unit's mode is taken as it is and later ones can only raise it; here units
        // other than warships count too.
        mode = any ? std::max<int>(mode, u.intercept_mode) : u.intercept_mode;
        any = true;
    });
    return mode;
}

int naval_evasion_possible(int area, int slot)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || b->type != BATTLE_TYPE_NAVAL || current_phase_type() != PHASE_NAVAL_COMBAT) return -1;
    int last = -1;
    // The last defending unit found decides which box is asked for its evasion order.
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (b->units[1][unit] != -1 && unit_info.used(unit)) last = unit;
    if (last == -1) return -1;
    int intercept = 0, evasion = 0;
    get_interception_need(area, unit_info[last].slot, intercept, evasion);
    if (evasion == EVASION_ALWAYS) return 1;
    // Equal totals do not count as outnumbered: 4 against 5 may evade, 5 against 5 may not.
    if (evasion == EVASION_IF_OUTNUMBERED && b->side_total[1] < b->side_total[0]) return 1;
    return -1;
}

int roll_evasion_die(int /*area*/, int /*slot*/)
{
    const int die = roll_dice(1, 6);
    // A 1 or 2 evades; the caller gets only the die and finds the outcome here.
    combat_block.evaded = die <= 2 ? 1 : 0;
    return die;
}

}  // namespace ardensk
