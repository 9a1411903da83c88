/*
 * Checks a loaded unit table before play by following each record's links and place back to the
 * store. Checks run from index to record to links to place, and the first failure settles the
 * answer.
 */
#include "model/units/units_in_place.h"

namespace ardensk {

namespace {

bool unit_or_none_in(const GameStore& store, int unit)
{
    return unit == -1 || store.unit_info.used(unit);
}

bool in_box_list_of(const AINFO& area, int box, int unit)
{
    // The slot comes from the record under test, so it is range-checked before it indexes the box
    // lists.
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
        if (area.loc_units[box][i] == unit) return true;
    return false;
}

}  // namespace

bool known_place_off_the_map(int area)
{
    // Codes -10 to -999 fall between the two ranges and fail; -1005, arrival on turn 5, passes.
    return (area <= LOCATION_UNPLACED && area >= LOCATION_EXILE) || area <= LOCATION_AVAILABLE_BASE;
}

bool unit_in_place(const GameStore& store, int unit)
{
    if (!store.unit_info.valid_index(unit)) return false;
    if (!store.unit_info.used(unit)) return true;
    const COUNTER& u = store.unit_info[unit];
    if (!store.unit_classes.used(u.class_index)) return false;
    if (u.leader_link != -1 && u.leader_link != kLeaderLinkCommanding && !store.unit_info.used(u.leader_link))
        return false;
    if (!unit_or_none_in(store, u.carrier)) return false;
    for (int i = 0; i < kCargoEntries; ++i)
        if (!unit_or_none_in(store, u.cargo[i])) return false;
    // Off the map the slot may hold a carrier or captor, so no box list is searched.
    if (u.area < 0) return known_place_off_the_map(u.area);
    return store.ainfo.used(u.area) && in_box_list_of(store.ainfo[u.area], u.slot, unit);
}

bool units_in_place(const GameStore& store)
{
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (!unit_in_place(store, unit)) return false;
    return true;
}

}  // namespace ardensk
