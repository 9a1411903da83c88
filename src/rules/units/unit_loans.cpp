/*
 * Hands a unit over to a borrowing nation, first detaching any leader that commands it so that the
 * leader does not go along.
 */
#include "rules/units/unit_loans.h"

#include <cstdint>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/leader_moves.h"

namespace ardensk {

void lend_unit_leaving_its_leader(int unit, int borrower)
{
    if (!unit_info.used(unit)) return;
    COUNTER& u = unit_info[unit];
    const int leader = u.leader_link;
    if (unit_is_kind(leader, UNIT_KIND_LEADER)) {
        move_leader(leader, -1, 0);
        mark_unit_changed(leader);
        unit_info[leader].leader_link = kLeaderLinkCommanding;
        u.leader_link = -1;
    }
    // The lender must be saved before the nation is overwritten, or the owner would be lost.
    u.lender = u.nation;
    u.nation = static_cast<std::int8_t>(borrower);
    mark_unit_changed(unit);
}

}  // namespace ardensk
