/*
 * Takes units off the map when a nation has to give them up. A corps or fleet leaves its box
 * first, and only if that works are its place and current factors cleared, with a corps' leader
 * following it. A leader sent away alone is detached, moved to the force pool and then given an
 * area number that holds the turn of its return.
 */
#include "rules/orders/interaction_orders.h"

#include <initializer_list>
#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/leader_moves.h"
#include "rules/units/leaders.h"

namespace ardensk {
namespace {

constexpr int kAreaForcePool = -5;
constexpr int kLeaderAwayMonths = 12;

// Only the current factors are cleared; the maximum ones stay on the record.
void zero_factors(COUNTER& u, std::initializer_list<int> types)
{
    for (int type : types) u.factors[type][COUNTER::factor_current] = 0;
}

// A corps' attached leader leaves the map with it; its record is changed
// only when it could be taken out of its box.
void take_leader_along(COUNTER& corps)
{
    const int link = corps.leader_link;
    if (!unit_info.used(link)) return;
    COUNTER& leader = unit_info[link];
    if (ainfo.valid_index(leader.area) && remove_from_area(leader.area, leader.slot, link) < 0) {
        show_message_box("CANNOT DELETE [LEADER] UNIT.");
        return;
    }
    leader.area = kAreaForcePool;
    leader.slot = -1;
    leader.leader_link = -1;
    corps.leader_link = -1;
    mark_unit_changed(link);
}

}  // namespace

bool give_up_unit(int unit)
{
    COUNTER& u = unit_info[unit];
    const bool corps = unit_is_kind(unit, UNIT_KIND_CORPS);
    // Comes before any change, so a failure leaves the unit and its leader as they were.
    if (remove_from_area(u.area, u.slot, unit) < 0) return false;
    if (corps) take_leader_along(u);
    u.area = kAreaForcePool;
    u.slot = -1;
    if (corps)
        zero_factors(u, {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY});
    else
        zero_factors(u, {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS});
    mark_unit_changed(unit);
    return true;
}

void send_leader_away(int leader, int nation)
{
    detach_leader(leader);
    move_leader(leader, kAreaForcePool, kAreaForcePool);
    // Written after the move, which would otherwise leave the plain force pool here. On turn 5 the
    // area becomes -1000 - 17 = -1017, and -1000 minus that gives turn 17 back.
    unit_info[leader].area = -1000 - (game_state.turn + kLeaderAwayMonths);
    const std::string name = get_unit_display_name(leader);
    add_headline(bounded_text("%s Removed %s For %d Months", nation_name_of(nation), name.c_str(), kLeaderAwayMonths));
    mark_unit_changed(leader);
}

}  // namespace ardensk
