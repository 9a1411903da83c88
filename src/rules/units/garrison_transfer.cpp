/*
 * Moves a unit's infantry and militia into its nation's garrison in a city, or returns them to the
 * force pool when no place or unit slot is left. The target is settled first, then a garrison is
 * found or created, then factors move one by one until the source, the garrison or the city box
 * sets the limit. The source counts are only read into local copies, and message_buffer carries
 * the last message out to the caller.
 */
#include "rules/units/garrison_transfer.h"

#include <cstdio>

#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

std::int8_t& current(COUNTER& u, int type) { return u.factors[type][COUNTER::factor_current]; }

const char* city_name_of(int area) { return ainfo.valid_index(area) ? ainfo[area].city_name : ""; }

// Nation and display name are read before the counter is deleted. Both factor types go to the pool
// under the current turn, and the message stays in the buffer without becoming a headline.
int demobilize(int unit, int infantry, int militia)
{
    const int nation = unit_info[unit].nation;
    if (std::snprintf(message_buffer, sizeof message_buffer, "Max Units Reached! %s Demobilizing To Pool",
                      get_unit_display_name(unit)) < 0)
        message_buffer[0] = '\0';
    (void)force_pool_add(nation, game_state.turn, FACTOR_INFANTRY, infantry);
    (void)force_pool_add(nation, game_state.turn, FACTOR_MILITIA, militia);
    delete_unit_counter(unit);
    mark_unit_changed(unit);
    return kTransferStopped;
}

// The nation's garrison in the target city, made when there is none: its
// number, or a transfer result when none can be had.
int garrison_in(int nation, int target, int capacity, int& result)
{
    int garrison = find_nation_garrison_in_area(nation, target);
    if (garrison != -1) return garrison;
    const int cls = find_garrison_class(nation);
    if (cls == -1) {
        result = kTransferNoGarrison;
        return -1;
    }
    // A negative code other than -1 passes through with `result` untouched, so the caller has to
    // look at the returned number itself.
    garrison = create_garrison(cls, nation, target, capacity, capacity);
    if (garrison == -1) result = kTransferNoGarrison;
    return garrison;
}

}  // namespace

int transfer_factors_to_garrison(int unit, int target)
{
    int moved_infantry = 0;
    int moved_militia = 0;
    return transfer_factors_to_garrison(unit, target, moved_infantry, moved_militia);
}

int transfer_factors_to_garrison(int unit, int target, int& moved_infantry, int& moved_militia)
{
    // Cleared before the first check, so every early return reports zero factors moved.
    moved_infantry = 0;
    moved_militia = 0;
    message_buffer[0] = '\0';
    if (!unit_info.used(unit)) return kTransferNothing;
    COUNTER& u = unit_info[unit];
    int infantry = current(u, FACTOR_INFANTRY);
    int militia = current(u, FACTOR_MILITIA);
    const int nation = u.nation;
    if (infantry + militia <= 0 || !nation_info.valid_index(nation)) return kTransferNothing;

    if (target == -1) {
        target = find_garrison_area(nation, u.area, infantry + militia, nation);
        if (target == -1) return demobilize(unit, infantry, militia);
    }
    if (!ainfo.used(target)) return kTransferNoGarrison;
    // A city of size 3 holds 15 factors. A box already at that figure ends the transfer before a
    // garrison is created.
    const int capacity = 5 * ainfo[target].city_size;
    // The city's garrison box is where garrisons stand.
    if (sum_box_land_factors(target, AREALOC_CITY_FIRST) >= capacity) return kTransferStopped;

    int result = kTransferNothing;
    const int garrison = garrison_in(nation, target, capacity, result);
    // Tested ahead of the general negative check, which would return `result` while it still says
    // kTransferNothing.
    if (garrison == kGarrisonNoFreeSlot) return demobilize(unit, infantry, militia);
    if (garrison < 0) return result;

    COUNTER& g = unit_info[garrison];
    // Infantry and militia share this one limit. With room 10, 8 held, 3 infantry and 2 militia
    // offered, and space in the city box, the first pass moves one of each, the garrison reaches
    // 10, and the transfer stops with 2 moved.
    const int room = g.factors[FACTOR_INFANTRY][COUNTER::factor_maximum];
    auto held = [&] { return current(g, FACTOR_INFANTRY) + current(g, FACTOR_MILITIA); };
    int moved = 0;
    bool full = false;
    while (infantry > 0 || militia > 0) {
        if (sum_box_land_factors(target, g.slot) >= capacity) {
            full = true;
            break;
        }
        if (held() < room && infantry > 0) {
            --infantry;
            ++current(g, FACTOR_INFANTRY);
            ++moved_infantry;
            ++moved;
        }
        if (held() < room && militia > 0) {
            --militia;
            ++current(g, FACTOR_MILITIA);
            ++moved_militia;
            ++moved;
        }
        // Comes before the room test so that a last factor which exactly fills the garrison counts
        // as a complete transfer: 9 held of 10 plus one infantry gives kTransferAllMoved.
        if (infantry == 0 && militia == 0) break;
        if (held() >= room) {
            full = true;
            break;
        }
    }
    if (moved > 0) mark_unit_changed(garrison);

    message_buffer[0] = '\0';
    if (moved > 0) {
        if (std::snprintf(message_buffer, sizeof message_buffer, "%s Transferred %d Factors From %s To %s",
                          nation_info[nation].name, moved, city_name_of(u.area), city_name_of(target)) < 0)
            message_buffer[0] = '\0';
        add_headline(message_buffer);
    }
    // Being full outranks having moved something, so a partial transfer also reports
    // kTransferStopped; the two reference counts tell how much went in.
    if (full) return kTransferStopped;
    return moved > 0 ? kTransferAllMoved : kTransferNothing;
}

}  // namespace ardensk
