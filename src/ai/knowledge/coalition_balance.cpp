/*
 * Adds up the corps factors of the nations at war with France and those of France with the nations
 * it controls, and compares the two totals for a nation that is itself at war with France.
 */
#include "ai/knowledge/coalition_balance.h"

#include "model/areas/strength_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

int ai_coalition_outweighs_france(int nation)
{
    if (nation == MAJOR_FRANCE || !at_war(nation, MAJOR_FRANCE)) return 0;
    int coalition = 0;
    int france = 0;
    for (int other = 0; other < kNationCount; ++other) {
        if (!nation_info.used(other)) continue;
        const int factors = sum_forces(other, kForceCorps);
        if (other != MAJOR_FRANCE && at_war(other, MAJOR_FRANCE)) coalition += factors;
        if (other == MAJOR_FRANCE || controlling_power(other) == MAJOR_FRANCE) france += factors;
    }
    // Equal totals count as not outweighing.
    return coalition > france ? 1 : 0;
}

}  // namespace ardensk
