// Where the fleets of an interception lie once it is fought: the winning
// interceptor takes the port box and lifts the blockade; otherwise the
// port's fleets go back off the port and the interceptors fall back.
#include "combat/battle_conclusion.h"

#include "combat/retreat.h"
#include "model/areas/geography.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/port_captures.h"
#include "rules/nations/port_losses.h"

namespace ardensk {

namespace {

bool fleet_of(int unit, int nation)
{
    if (!unit_is_kind(unit, UNIT_KIND_FLEET)) return false;
    const int owner = unit_info[unit].nation;
    return owner == nation || controlling_power(owner) == nation;
}

// Takes the fleet off its place and puts it into the box, as the rule says
// and not as the placement rules would choose.
void place_fleet(int unit, int area, int box)
{
    COUNTER& u = unit_info[unit];
    const int from_area = u.area;
    const int from_box = u.slot;
    if (from_area == area && from_box == box) return;
    remove_from_area(from_area, from_box, unit);
    ForcedPlacementScope forced;
    if (add_to_area(unit, area, box) != kPlacementDone) add_to_area(unit, from_area, from_box);
    mark_unit_changed(unit);
}

void interceptor_won(int a, const BATTLE& b)
{
    for (int unit : unit_info.used_indices()) {
        if (!fleet_of(unit, b.attacker)) continue;
        const COUNTER& u = unit_info[unit];
        const bool in_port = u.area == a && u.slot == AREALOC_PORT;
        const bool off_port = ainfo.valid_index(u.area) && border_type(u.area, a) == BORDER_PORT_LINK;
        if (!in_port && !off_port) continue;
        place_fleet(unit, a, AREALOC_PORT);
    }
    ainfo[a].portblockade = 0;
    mark_area_changed(a);
}

void interceptor_held_off(int a, int s, const BATTLE& b)
{
    for (int unit : unit_info.used_indices())
        if (fleet_of(unit, b.defender) && unit_info[unit].area == a && unit_info[unit].slot == AREALOC_PORT)
            place_fleet(unit, a, AREALOC_BLOCKADE);
    int fallback = -2;  // sought once, when a fleet needs it
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[0][unit] == -1 || !unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        COUNTER& u = unit_info[unit];
        if (u.area != a || (u.slot != AREALOC_PORT && u.slot != AREALOC_BLOCKADE)) continue;
        int destination = a;
        if (u.movement_points < u.movement) {
            if (fallback == -2) fallback = find_retreat_area(a, s, 0);
            destination = fallback;
        }
        if (ainfo.valid_index(destination)) place_fleet(unit, destination, AREALOC_PORT);
        u.intercept_mode = -1;
        u.movement_points = 0;
        mark_unit_changed(unit);
    }
    if (find_port_to_evacuate_in_area(b.attacker, a) != -1) capture_units_in_area(b.attacker, a, b.defender);
}

}  // namespace

void settle_port_fleets_after_battle(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    if (b.winner != kBattleNoWinner && b.winner == b.attacker) interceptor_won(area, b);
    else interceptor_held_off(area, slot, b);
}

}  // namespace ardensk
