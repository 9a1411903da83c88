/*
 * Works out how much trade a raiding fleet could find in a nation and records the chosen prey.
 * Setting a target relies on the trade sum, so a nation whose income comes to less than 1 cannot
 * be picked.
 */
#include "rules/orders/piracy_orders.h"

#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/economy/trade.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

int trade_open_to_piracy(int nation)
{
    int income = nation_info[nation].domestic_trade;
    const NATION& britain = nation_info[MAJOR_GREAT_BRITAIN];
    if (nation == MAJOR_GREAT_BRITAIN) {
        const int united_states = find_nation("United States");
        const int colonial = colonial_trade_income(MAJOR_GREAT_BRITAIN);
        // If no United States nation is found, that counts as not being at war. Colonial income is
        // added only when positive, so it can never lower the sum.
        if (!(united_states != -1 && relation_of(MAJOR_GREAT_BRITAIN, united_states) == RELATION_WAR) &&
            britain.us_trade == 1 && colonial > 0)
            income += colonial;
    } else if (relation_of(MAJOR_GREAT_BRITAIN, nation) != RELATION_WAR && britain.us_trade_denied[nation] == 0) {
        income += american_trade_income(nation);
    }
    return income;
}

int set_piracy_target(int fleet, int target)
{
    // Both indices are tested before either record is read below.
    if (!unit_info.used(fleet) || !nation_info.used(target)) return kOrderUnchanged;
    if (target == unit_info[fleet].nation || trade_open_to_piracy(target) < 1) return kOrderUnchanged;
    // The slot holds a nation number here instead of a box on the map.
    unit_info[fleet].slot = target;
    mark_unit_changed(fleet);
    return kOrderDone;
}

}  // namespace ardensk
