/*
 * Ties a leader to a unit or sends it to the pool, leaving the movement itself to move_leader and
 * then writing the links and change marks.
 */
#include "rules/units/leader_postings.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/movement/leader_moves.h"

namespace ardensk {

void put_leader_in_command(int unit, int leader)
{
    if (!unit_info.valid_index(unit) || !unit_info.valid_index(leader)) return;
    COUNTER& u = unit_info[unit];
    COUNTER& l = unit_info[leader];
    // The move precedes the link writes because moving a leader alone frees it, which would undo
    // links set earlier.
    if (l.slot != u.slot) move_leader(leader, u.area, u.slot);
    u.leader_link = leader;
    l.leader_link = kLeaderLinkCommanding;
    mark_unit_changed(unit);
    mark_unit_changed(leader);
}

void send_leader_to_pool(int leader, int linked)
{
    if (!unit_info.valid_index(leader) || !unit_info.valid_index(linked)) return;
    move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    unit_info[linked].leader_link = -1;
    mark_unit_changed(linked);
    mark_unit_changed(leader);
}

}  // namespace ardensk
