/*
 * Fills the shared nation_marks list from one nation's relations or received declarations of war,
 * copies marks from that list into its peace requests, and flags its free states as changed.
 */
#include "rules/nations/nation_marks.h"

#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"

namespace ardensk {

void mark_allied_nations(int nation)
{
    // Cleared before the range check, so a bad nation number leaves an empty list and not earlier
    // marks.
    clear_nation_marks();
    if (!nation_info.valid_index(nation)) return;
    for (int n = 0; n < kNationCount; ++n)
        if (nation_info[nation].relation[n] == RELATION_ALLIED) nation_marks[n] = 1;
}

void mark_war_declarers(int nation)
{
    clear_nation_marks();
    if (!nation_info.valid_index(nation)) return;
    for (int n = 0; n < kNationCount; ++n)
        if (nation_info[nation].dow_received[n] == 1) nation_marks[n] = 1;
}

void store_nation_marks(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& record = nation_info[nation];
    bool changed = false;
    for (int n = 0; n < kNationCount; ++n) {
        const int mark = nation_marks[n];
        // A mark of 0 leaves an earlier request of 3 standing. Equal values are skipped, so the
        // nation is marked changed only for a real difference.
        if ((mark != 1 && mark != 3) || record.peace_request[n] == mark) continue;
        record.peace_request[n] = mark;
        changed = true;
    }
    if (changed) mark_nation_changed(nation);
}

int mark_free_states_changed(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int n = 0; n < kNationCount; ++n) {
        if (nation_info[nation].relation[n] != RELATION_FREE_STATE) continue;
        mark_nation_changed(n);
        ++count;
    }
    return count;
}

}  // namespace ardensk
