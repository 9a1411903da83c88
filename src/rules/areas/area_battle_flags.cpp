/*
 * Raises or clears single battle, blockade and siege flags in an area's record, or stores its city
 * holder, and marks the area changed even when the value already stood.
 */
#include "rules/areas/area_battle_flags.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void set_battle_pending(int area)
{
    if (!ainfo.valid_index(area)) return;
    ainfo[area].battle_pending = 1;
    mark_area_changed(area);
}

void call_off_pending_battle(int area)
{
    if (!ainfo.valid_index(area)) return;
    ainfo[area].battle_pending = 0;
    // Only record 0 of the area's battles is touched.
    battles[area][0].undecided = 0;
    mark_area_changed(area);
}

void set_port_blockaded(int area)
{
    if (!ainfo.valid_index(area)) return;
    ainfo[area].portblockade = 1;
    mark_area_changed(area);
}

void set_city_controller(int area, int nation)
{
    if (!ainfo.valid_index(area)) return;
    ainfo[area].city_controller = nation;
    mark_area_changed(area);
}

void clear_siege_flag(int area)
{
    if (!ainfo.valid_index(area)) return;
    ainfo[area].siege = 0;
    mark_area_changed(area);
}

void begin_siege_battle(int area)
{
    if (!ainfo.valid_index(area)) return;
    AINFO& a = ainfo[area];
    a.siege = 1;
    // Once this is 1, set_contact_marks no longer raises the siege and its battle for a unit
    // entering the opposing city box.
    a.siege_battle_done = 1;
    a.battle_pending = 1;
    mark_area_changed(area);
}

}  // namespace ardensk
