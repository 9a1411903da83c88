#include "rules/economy/american_trade_roll.h"

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/tables/dice.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"
#include "rules/phases/phase_text.h"

namespace ardensk {

// Least form: the roll is told; what it does to the blocked nations is not built yet.
void american_trade_roll()
{
    const int us = find_nation("United States");
    const int gb = find_nation("Great Britain");
    if (us < 0 || gb < 0) return;
    const int blocked = nation_info[us].blocked_nations;
    if (blocked <= 0 || at_war_either_way(us, gb)) return;
    add_headline(bounded_text("American Trade Roll: %d  Blocked Nations: %d", roll_d6(), blocked));
}

}  // namespace ardensk
