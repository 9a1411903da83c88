/*
 * Makes one pass over the units in use, filters them by place, owner and target, and resets
 * order_target on those that remain.
 */
#include "ai/answers/unit_operations.h"

#include "model/headlines/debug_log.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

int ai_clear_unit_operations(int nation, int theatre)
{
    if (!nation_info.valid_index(nation)) return 0;
    int cleared = 0;
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (u.area < 0) continue;
        if (u.nation != nation && relation_of(nation, u.nation) != RELATION_FREE_STATE) continue;
        if (theatre != -1 && u.order_target != theatre) continue;
        // With theatre -1 the check above passes every unit, so those already without a target
        // drop out here, neither marked nor counted.
        if (u.order_target == -1) continue;
        u.order_target = -1;
        mark_unit_changed(i);
        ++cleared;
    }
    if (theatre == -1)
        (void)debug_log(bounded_text("%s Cleared %d Units For New Ops", nation_info[nation].name, cleared));
    else if (nation_info.valid_index(theatre))
        (void)debug_log(bounded_text("%s Cleared %d Units From %s Theater", nation_info[nation].name, cleared,
                                     nation_info[theatre].name));
    return cleared;
}

}  // namespace ardensk
