/*
 * Gives the free leaders of a nation a unit in their own area and clears the map of those left
 * without one. ai_assign_leaders makes one pass over the live unit records, which its own steps
 * change, so it checks a leader's placement again after trying to give it a command.
 */
#include "ai/economy/assign_leaders.h"

#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/units/leader_postings.h"
#include "rules/units/leaders.h"

namespace ardensk {

namespace {

bool is_placed_leader_of(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    return u.nation == nation && ainfo.valid_index(u.area) && unit_kind(unit) == UNIT_KIND_LEADER;
}

bool commands_kind(const COUNTER& leader, int fleets)
{
    return fleets == 1 ? leader.naval_flag == 1 : leader.land_flag == 1;
}

// The first leaderless fleet (fleets 1) or corps of the nation or of a
// nation it controls in the leader's area; -1.
int unit_to_command(int nation, int leader, int fleets)
{
    const int area = unit_info[leader].area;
    const int kind = fleets == 1 ? UNIT_KIND_FLEET : UNIT_KIND_CORPS;
    for (int unit : unit_info.used_indices()) {
        // Units are tried in index order, and a leader_link of -1 marks one without a leader.
        const COUNTER& u = unit_info[unit];
        if (unit == leader || u.area != area || u.leader_link != -1 || unit_kind(unit) != kind) continue;
        if (u.nation == nation || controlling_power(u.nation) == nation) return unit;
    }
    return -1;
}

void take_command(int leader, int fleets, int nation)
{
    const int unit = unit_to_command(nation, leader, fleets);
    if (unit < 0) {
        send_leader_to_pool(leader, leader);
        return;
    }
    put_leader_in_command(unit, leader);
    const COUNTER& u = unit_info[unit];
    const COUNTER& l = unit_info[leader];
    debug_log(bounded_text("<SET LEADER> (UNIT)[%s][%d] (LEADER)[%s][%d]", u.name, unit, l.name, leader));
}

}  // namespace

int ai_assign_leaders(int nation, int fleets)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int leader : unit_info.used_indices()) {
        if (!is_placed_leader_of(nation, leader)) continue;
        const COUNTER& l = unit_info[leader];
        if (l.leader_link != kLeaderLinkCommanding && commands_kind(l, fleets)) take_command(leader, fleets, nation);
        // take_command may just have sent this leader to the pool; without the second check it
        // would be sent there again.
        if (!is_placed_leader_of(nation, leader)) continue;
        const int unit = find_unit_commanded_by(leader);
        // The test for a missing unit must come first, as it guards the index. A free leader that
        // can't command the kind asked for also ends here and goes to the pool.
        if (unit < 0 || unit_info[unit].area != unit_info[leader].area) {
            detach_leader(leader);
            send_leader_to_pool(leader, leader);
        }
    }
    // At most one remaining leader is pooled per call.
    const int free_leader = find_unassigned_leader(nation);
    if (free_leader >= 0) send_leader_to_pool(free_leader, free_leader);
    return -1;
}

}  // namespace ardensk
