/*
 * Undoes diplomatic steps by writing directly into the nation records and marking each record it
 * touches. None of the functions tests its nation numbers or the present state, so the caller must
 * have settled both.
 */
#include "rules/orders/withdrawal_orders.h"

#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void withdraw_peace_talks(int nation)
{
    // Other values stay, among them the 2 that ai_informal_peace sets.
    for (int& request : nation_info[nation].peace_request)
        if (request == 1 || request == 3) request = 0;
    mark_nation_changed(nation);
}

void cancel_declaration_of_war(int nation, int target)
{
    NATION& n = nation_info[nation];
    // Each side keeps its own relation entry, so both must be reset or the two records would
    // disagree.
    n.relation[target] = RELATION_NEUTRAL;
    nation_info[target].relation[nation] = RELATION_NEUTRAL;
    n.pp_adjustment -= dow_pp_cost(target);
    mark_nation_changed(nation);
    mark_nation_changed(target);
}

void break_no_trade_peace_term(int nation, int imposer)
{
    nation_info[nation].trade[imposer] = 0;
    nation_info[imposer].enforced_peace[nation] = 0;
    mark_nation_changed(nation);
    mark_nation_changed(imposer);
    add_headline(bounded_text("%s Has Broken No-Trade Peace Terms Placed By %s", nation_name_of(nation),
                              nation_name_of(imposer)));
}

}  // namespace ardensk
