/*
 * Keeps the computer's declarations of war in step with the map, before they are made and while
 * they are pending. The first routine sweeps pending declarations that a minor's new status has
 * overtaken; the other two answer a caller that is about to declare. They share no state of their
 * own and work directly on the nation and relation tables.
 */
#include "ai/diplomacy/dow_withdrawals.h"

#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"

namespace ardensk {

void ai_withdraw_illegal_dows()
{
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i) || is_computer_player(i) != 1) continue;
        for (int j = 0; j < kNationCount; ++j) {
            const int relation = relation_of(i, j);
            if (relation != RELATION_DOW_PENDING && relation != RELATION_DOW_PENDING_ALLY) continue;
            if (!nation_info.used(j) || nation_info[j].kind != NATION_KIND_MINOR) continue;
            int partner = -1;
            int code = 0;
            // The partner is filled in but not read: whoever holds the minor, its status alone
            // decides, so a conquest by the declaring nation counts as well.
            political_status(j, partner, code);
            if (code != RELATION_CONQUERED && code != RELATION_FREE_STATE) continue;
            set_relation_toward(i, j, RELATION_NEUTRAL);
            debug_log(bounded_text("%s Withdrawing Illegal DOW On %s", nation_info[i].name, nation_info[j].name));
        }
    }
}

int ai_dow_legality(int nation, int target)
{
    if (check_map_action(kMapActionDeclareWar, nation, target) != -1) return -1;
    const NATION& t = nation_info[target];
    if (t.kind == NATION_KIND_MINOR && ainfo.valid_index(t.capital_area)) {
        const int owner = ainfo[t.capital_area].nation;
        if (owner != target && nation_info.used(owner) && nation_info[owner].kind == NATION_KIND_CREATABLE) return -1;
    }
    // The first test that matches gives the answer, so when corps stand on both sides of a pair of
    // majors the result is -2 and not -3.
    if (unit_in_own_province(nation, target) != -1) return -2;
    if (t.kind == NATION_KIND_MAJOR && unit_in_own_province(target, nation) != -1) return -3;
    return 1;
}

int ai_dow_pending_code(int relation)
{
    return relation == RELATION_ALLIED ? RELATION_DOW_PENDING_ALLY : RELATION_DOW_PENDING;
}

}  // namespace ardensk
