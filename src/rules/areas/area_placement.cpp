/*
 * Puts units into the boxes of areas, aboard carriers or into off-map places, and takes them out
 * again. add_to_area branches on the sign of the area: negative codes go to place_off_map, map
 * areas to place_on_map, where choose_area_loc picks the box. A unit's area and slot and the box's
 * loc_units list describe the same fact and are written together. Adding does not clear the box a
 * unit stood in before, so a move calls remove_from_area first. Placing can raise the battle,
 * siege and blockade flags, and removing can end a siege.
 */
#include "rules/areas/area_placement.h"

#include "model/areas/area_boxes.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/carried_depots.h"
#include "model/queries/carrier_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_location.h"
#include "platform/window_seam.h"
#include "rules/areas/area_box_choice.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

bool box_takes_units(int box)
{
    return (box >= AREALOC_FIELD_FIRST && box <= AREALOC_BLOCKADE) ||
           (box >= AREALOC_SEA_FLEET_FIRST && box <= AREALOC_SEA_FLEET_LAST);
}

// Gives the first entry holding the unit, or -1 if it is not aboard or the carrier number is
// outside the table.
int cargo_index_of(int carrier, int unit)
{
    if (!unit_info.valid_index(carrier)) return -1;
    for (int i = 0; i < kCargoEntries; ++i) {
        if (unit_info[carrier].cargo[i] == unit) return i;
    }
    return -1;
}

// Aboard a carrier: the first free cargo entry of a used carrier takes it.
// The carriers' own loading rules (capacity, what a fleet may carry) are
// applied by their callers before they place a unit aboard.
int load_onto_carrier(int unit, int carrier)
{
    if (load_unit(carrier, unit) >= 0) return kPlacementDone;
    show_message_box("Could Not Load Transport");
    return kPlacementRefused;
}

// The meaning of box depends on the code: the slot to keep for a captured unit, the carrier's
// number for one going aboard, and unused otherwise. Unlisted codes are refused with the unit
// untouched.
int place_off_map(int unit, int code, int box)
{
    COUNTER& u = unit_info[unit];
    switch (code) {
    case LOCATION_EXILE:
    case LOCATION_OUT_OF_GAME:
    case LOCATION_OFF_MAP:
    case LOCATION_FORCE_POOL:
        u.area = code;
        u.slot = code;
        return kPlacementDone;
    case LOCATION_CAPTURED:
        u.area = code;
        u.slot = box;
        return kPlacementDone;
    case LOCATION_PIRACY:
    case LOCATION_ANTI_PIRACY:
        u.area = code;
        u.slot = -1;
        return kPlacementDone;
    case LOCATION_UNPLACED:
        u.area = -1;
        u.slot = -1;
        return kPlacementDone;
    case LOCATION_ABOARD:
        return load_onto_carrier(unit, box);
    default:
        return kPlacementRefused;
    }
}

// Unloads every depot a carrier has aboard into the force pool.
void drop_carried_depots(int unit)
{
    if (get_carried_depot(unit) < 0) return;
    COUNTER& c = unit_info[unit];
    for (int i = 0; i < kCargoEntries; ++i) {
        const int depot = c.cargo[i];
        // Other cargo stays aboard; only depots leave.
        if (!unit_is_kind(depot, UNIT_KIND_DEPOT)) continue;
        mark_unit_changed(depot);
        mark_unit_changed(unit);
        c.cargo[i] = -1;
        COUNTER& d = unit_info[depot];
        d.area = LOCATION_FORCE_POOL;
        d.slot = LOCATION_FORCE_POOL;
        d.carrier = -1;
    }
}

// The unit is in contact only when an enemy faces both its nation and its lender.
bool hostile_to_unit(int unit, int area, int box)
{
    const COUNTER& u = unit_info[unit];
    const int facing = opposite_box(box);
    return enemy_faces_box(u.nation, area, facing, 0) == 1 && enemy_faces_box(u.lender, area, facing, 0) == 1;
}

// Opposing units in facing boxes: a battle is due, and in the city boxes a
// siege stands.
void set_contact_marks(int unit, int area, int box)
{
    AINFO& a = ainfo[area];
    // The old values are kept so that the area is marked only when a flag really changes; this
    // method raises flags and never clears them.
    const int before_battle = a.battle_pending;
    const int before_siege = a.siege;
    const bool facing = hostile_to_unit(unit, area, opposite_box(box));
    if ((box == AREALOC_FIELD_FIRST || box == AREALOC_FIELD_OPPOSING) && facing) a.battle_pending = 1;
    if (box == AREALOC_CITY_FIRST && facing) {
        a.battle_pending = 1;
        a.siege = 1;
    }
    // Unlike the first city box, this one asks whether the siege battle has been fought, so
    // reinforcing the besiegers does not call for it again.
    if (box == AREALOC_CITY_OPPOSING && facing && a.siege_battle_done == 0) {
        a.battle_pending = 1;
        a.siege = 1;
    }
    if (a.battle_pending != before_battle || a.siege != before_siege) mark_area_changed(area);
}

int place_in_box(int unit, int area, int box)
{
    AINFO& a = ainfo[area];
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        // Takes the first entry that is free or already the unit's, which keeps it from being
        // listed twice. With 12, 15, -1 unit 20 goes to index 2, while unit 15 stays at index 1;
        // loc_top follows the unit placed last. This relies on the list having no gaps.
        const int entry = a.loc_units[box][i];
        if (entry != -1 && entry != unit) continue;
        // The box's list is the area's: another machine takes its order
        // from the next file.
        if (entry != unit || a.loc_top[box] != i) mark_area_changed(area);
        a.loc_units[box][i] = unit;
        a.loc_top[box] = i;
        COUNTER& u = unit_info[unit];
        u.area = area;
        u.slot = box;
        mark_unit_changed(unit);
        return kPlacementDone;
    }
    return kPlacementBoxFull;
}

int place_on_map(int unit, int area, int box)
{
    int b = choose_area_loc(unit, area, box);
    if (b == -1) return kPlacementRefused;
    const bool city_wish = box == AREALOC_CITY_FIRST || box == AREALOC_CITY_OPPOSING;
    // A city wish is honoured over the choice while enemy factors are in the city, so the unit
    // joins the side it asked for.
    if (city_wish && sum_enemy_city_factors(unit_info[unit].nation, area) > 0) b = box;
    if (b < 0 || b >= AREALOC_BOX_COUNT) return kPlacementBoxFull;
    if (ainfo[area].loc_pos[b].x == -1 || ainfo[area].loc_pos[b].y == -1) return kPlacementNoSuchBox;
    // A unit the entry rules keep out of the city is sent through the choice again with a field
    // wish. Depots and forced placements are exempt.
    if ((b == AREALOC_CITY_FIRST || b == AREALOC_CITY_OPPOSING) && !unit_is_kind(unit, UNIT_KIND_DEPOT) &&
        forced_placement == 0 && check_area_entry_rules(unit, area) < 0)
        b = choose_area_loc(unit, area, AREALOC_FIELD_FIRST);
    // The entry rules may send the unit to a box the area lacks.
    if (b < 0 || b >= AREALOC_BOX_COUNT) return kPlacementRefused;
    if (ainfo[area].loc_pos[b].x == -1 || ainfo[area].loc_pos[b].y == -1) return kPlacementNoSuchBox;
    if (!box_takes_units(b)) return kPlacementBoxFull;
    const int result = place_in_box(unit, area, b);
    if (result != kPlacementDone) return result;
    AINFO& a = ainfo[area];
    if (b <= AREALOC_CITY_OPPOSING) {
        // Boxes up to the opposing city box can bring battle or siege; the others can only
        // complete a blockade, which is marked once.
        set_contact_marks(unit, area, b);
    } else if (a.port != PORT_NONE && port_blockader(area) >= 0 && a.portblockade != 1) {
        a.portblockade = 1;
        mark_area_changed(area);
    }
    return kPlacementDone;
}

}  // namespace

bool area_box_holds_units(int area, int box)
{
    // Tells whether the box exists in the area and may take units, not whether any stand there
    // now.
    if (!ainfo.used(area) || !box_takes_units(box)) return false;
    return ainfo[area].loc_pos[box].x != -1 && ainfo[area].loc_pos[box].y != -1;
}

// A free slot, an unnamed unit or a number outside the table is refused:
// a caller must never believe such a unit was placed.
int add_to_area(int unit, int area, int box)
{
    if (!unit_info.valid_index(unit)) return kPlacementRefused;
    const COUNTER& u = unit_info[unit];
    if (u.id == -1 || u.name[0] == '\0') return kPlacementRefused;
    // Happens before the destination is looked at, so the depots go to the force pool even if the
    // placement is then refused.
    drop_carried_depots(unit);
    // Reported as done without touching the unit's place. It has to precede the off-map branch,
    // which refuses codes its switch does not list.
    if (area <= LOCATION_AVAILABLE_BASE) return kPlacementDone;
    if (area < 0) {
        const int result = place_off_map(unit, area, box);
        if (result == kPlacementDone) mark_unit_changed(unit);
        return result;
    }
    if (!ainfo.valid_index(area)) return kPlacementRefused;
    return place_on_map(unit, area, box);
}

int remove_from_area(int area, int box_or_carrier, int unit)
{
    // Aboard, the second argument is the carrier. Only its cargo entry is cleared, and -2 says the
    // unit was not there.
    if (area == LOCATION_ABOARD) {
        const int i = cargo_index_of(box_or_carrier, unit);
        if (i < 0) return -2;
        unit_info[box_or_carrier].cargo[i] = -1;
        mark_unit_changed(box_or_carrier);
        return i;
    }
    // Other off-map places keep no list, so there is nothing to take out and the unit's number
    // comes back.
    if (area < 0) return unit;
    if (!unit_info.valid_index(unit)) return -1;
    const int box = box_or_carrier;
    const int i = box_index_of_unit(area, box, unit);
    if (i < 0) return -1;
    AINFO& a = ainfo[area];
    mark_area_changed(area);
    // The later entries move down to close the gap that place_in_box relies on not finding: 12,
    // 15, 20 without 15 becomes 12, 20, -1.
    for (int k = i; k + 1 < AREALOC_BOX_CAPACITY; ++k) a.loc_units[box][k] = a.loc_units[box][k + 1];
    a.loc_units[box][AREALOC_BOX_CAPACITY - 1] = -1;
    const int top = a.loc_top[box];
    // If the shift left the top index on an empty entry, it moves to the last one in use.
    if (top >= 0 && top < AREALOC_BOX_CAPACITY && a.loc_units[box][top] == -1) a.loc_top[box] = box_last_index(area, box);
    COUNTER& u = unit_info[unit];
    u.area = -1;
    u.slot = -1;
    mark_unit_changed(unit);
    // Asked only after the unit has left the list, so that the departure of the last besieger is
    // seen; the siege then ends and the garrisons are put back in supply.
    if (a.siege != 0 && city_besieger(area) == -1) {
        a.siege = 0;
        mark_area_changed(area);
        set_garrisons_in_supply(area);
    }
    return i;
}

}  // namespace ardensk
