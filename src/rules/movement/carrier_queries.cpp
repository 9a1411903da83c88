/*
 * Looks through the cargo of one side's carriers in an area for the first nation an enemy is at
 * war with.
 */
#include "rules/movement/carrier_queries.h"

#include "model/store/store.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

int find_enemy_cargo_nation(int nation, int enemy, int area)
{
    if (!nation_info.valid_index(nation) || at_war(nation, enemy)) return -1;
    const int side = is_major_power(nation) ? nation : controlling_power(nation);
    if (side < 0 || !ainfo.valid_index(area)) return -1;
    for (int carrier : unit_info.used_indices()) {
        const COUNTER& c = unit_info[carrier];
        if (c.area != area || (c.nation != side && c.lender != side)) continue;
        for (int i = 0; i < kCargoEntries; ++i) {
            const int cargo = c.cargo[i];
            // Skips empty entries and numbers of counters no longer in use.
            if (!unit_info.used(cargo)) continue;
            const COUNTER& u = unit_info[cargo];
            // War is asked from the enemy's side. For a lent unit the holder is tested before the
            // lender, so the holder is reported when both are at war.
            if (at_war(enemy, u.nation)) return u.nation;
            if (u.lender != -1 && at_war(enemy, u.lender)) return u.lender;
        }
    }
    return -1;
}

}  // namespace ardensk
