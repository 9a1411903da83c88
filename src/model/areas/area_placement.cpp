/*
 * Keeps two views of a unit's position in step: the unit's own `area` and `slot`, and the box list
 * or carrier cargo that names it. `add_to_area` sorts requests by area number into off-map places,
 * carriers and map boxes, and `remove_from_area` takes the entry out again. Adding writes only the
 * new place, so a unit that already stands elsewhere must be removed first or its old entry
 * remains.
 */
#include "model/areas/area_placement.h"

#include <cstdio>

#include "model/store/change_marks.h"
#include "model/areas/area_boxes.h"
#include "model/store/store.h"
#include "model/units/unit_location.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

// Accepts boxes 0 to 5 and 7 to 11; the marker box 6 and boxes 12 to 19 hold no units.
bool box_takes_units(int box)
{
    return (box >= AREALOC_FIELD_FIRST && box <= AREALOC_BLOCKADE) ||
           (box >= AREALOC_SEA_FLEET_FIRST && box <= AREALOC_SEA_FLEET_LAST);
}

int cargo_index_of(int carrier, int unit)
{
    if (!unit_info.valid_index(carrier)) return -1;
    for (int i = 0; i < kCargoEntries; ++i) {
        if (unit_info[carrier].cargo[i] == unit) return i;
    }
    return -1;
}

// Aboard a carrier: the first free cargo entry of a used carrier takes it.
int load_onto_carrier(int unit, int carrier)
{
    if (unit_info.used(carrier) && carrier != unit) {
        COUNTER& c = unit_info[carrier];
        for (int i = 0; i < kCargoEntries; ++i) {
            // Unloading leaves a gap in the cargo list, so the search starts from the front and
            // reuses it.
            if (c.cargo[i] != -1) continue;
            c.cargo[i] = unit;
            COUNTER& u = unit_info[unit];
            // For a unit aboard, `slot` holds the carrier's number instead of a box.
            u.area = LOCATION_ABOARD;
            u.slot = carrier;
            u.carrier = carrier;
            return kPlacementDone;
        }
    }
    // Reached for an unused carrier, for a unit loaded onto itself and for a full cargo list
    // alike.
    show_message_box("Could Not Load Transport");
    return kPlacementRefused;
}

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
        // Here `box` is not a box number but the captor, kept in `slot`.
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

int place_in_box(int unit, int area, int box)
{
    // Must come before the position test, which indexes `loc_pos` with the box.
    if (box < 0 || box >= AREALOC_BOX_COUNT) return kPlacementBoxFull;
    AINFO& a = ainfo[area];
    if (a.loc_pos[box].x == -1 || a.loc_pos[box].y == -1) return kPlacementNoSuchBox;
    if (!box_takes_units(box)) return kPlacementBoxFull;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        const int entry = a.loc_units[box][i];
        // Lists are filled without gaps, so a unit already in this box is met before the first
        // free entry and is not listed twice.
        if (entry != -1 && entry != unit) continue;
        a.loc_units[box][i] = unit;
        // The unit just placed becomes the one shown on top.
        a.loc_top[box] = i;
        COUNTER& u = unit_info[unit];
        u.area = area;
        u.slot = box;
        return kPlacementDone;
    }
    return kPlacementBoxFull;
}

}  // namespace

// Least form until the placement rules are built: the box-list part only.
int add_to_area(int unit, int area, int box)
{
    if (!unit_info.valid_index(unit)) return kPlacementRefused;
    const COUNTER& u = unit_info[unit];
    if (u.id == -1 || u.name[0] == '\0') return kPlacementDone;
    // Must precede the off-map branch, whose switch would refuse these lower codes; here they
    // count as done with nothing changed.
    if (area <= LOCATION_AVAILABLE_BASE) return kPlacementDone;
    if (area < 0) return place_off_map(unit, area, box);
    if (!ainfo.valid_index(area)) return kPlacementRefused;
    return place_in_box(unit, area, box);
}

int remove_from_area(int area, int box_or_carrier, int unit)
{
    // Tested before the general negative case because this code is negative too.
    if (area == LOCATION_ABOARD) {
        const int i = cargo_index_of(box_or_carrier, unit);
        if (i < 0) return -2;
        // Frees the entry without shifting the others, and leaves the unit's own fields as they
        // are.
        unit_info[box_or_carrier].cargo[i] = -1;
        return i;
    }
    if (area < 0) return unit;
    if (!unit_info.valid_index(unit)) return -1;
    const int box = box_or_carrier;
    const int i = box_index_of_unit(area, box, unit);
    if (i < 0) return -1;
    AINFO& a = ainfo[area];
    // Closes the gap so that the list stays filled from the front: removing 9 from 4, 9, 12 leaves
    // 4, 12 and returns index 1.
    for (int k = i; k + 1 < AREALOC_BOX_CAPACITY; ++k) a.loc_units[box][k] = a.loc_units[box][k + 1];
    // After a full list is shifted, its last entry would otherwise appear twice.
    a.loc_units[box][AREALOC_BOX_CAPACITY - 1] = -1;
    const int top = a.loc_top[box];
    // The top index needs repair only when the shift has emptied its position: in a list of three
    // with top 2, index 2 is now free and the last occupied index replaces it.
    if (top >= 0 && top < AREALOC_BOX_CAPACITY && a.loc_units[box][top] == -1) a.loc_top[box] = box_last_index(area, box);
    COUNTER& u = unit_info[unit];
    u.area = -1;
    u.slot = -1;
    return i;
}

}  // namespace ardensk
