/*
 * Keeps the pools of factors waiting to be used, one in each nation record and one in each area
 * record. A pool is a fixed array of entries, each with a type, a quantity and a turn stamp, and
 * several entries may hold the same type. So counting sums over entries, while setting and taking
 * walk through them and free those that run out. The predicates from pool_entries decide which
 * stamps match a given turn.
 */
#include "model/areas/force_pools.h"

#include "model/areas/pool_entries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

using namespace pool_entries;

int force_pool_count(int nation, int turn, int factor_type)
{
    const NATION* n = nation_info.find(nation);
    return n == nullptr ? 0 : pool_sum(*n, factor_type, counts_from_own_turn, turn);
}

int force_pool_count_at_turn(int nation, int turn, int factor_type)
{
    const NATION* n = nation_info.find(nation);
    return n == nullptr ? 0 : pool_sum(*n, factor_type, stamped_at, turn);
}

int force_pool_set(int nation, int turn, int factor_type, int quantity)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return 0;
    bool set = false;
    for (int i = 0; i < kNationPoolEntries; ++i) {
        // The first match takes the whole quantity and later ones are freed, so entries of 3 and 2
        // set to 4 become a single 4. A quantity below 1 frees them all. No entry is created: 0
        // means nothing matched.
        if (n->pool_type[i] != factor_type || !counts_from_own_turn(n->pool_turn[i], turn)) continue;
        if (!set && quantity >= 1) n->pool_qty[i] = quantity;
        else free_pool_entry(*n, i);
        set = true;
    }
    return set ? 1 : 0;
}

int force_pool_add(int nation, int turn, int factor_type, int quantity)
{
    // This 0 means nothing to add, but 0 is also a valid entry index; only -1 reports failure.
    if (quantity < 1) return 0;
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return -1;
    const int i = entry_for_addition(*n, turn, factor_type);
    if (i < 0) return -1;
    n->pool_type[i] = factor_type;
    n->pool_qty[i] += quantity;
    n->pool_turn[i] = turn;
    return i;
}

int force_pool_take(int nation, int turn, int factor_type, int quantity)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return 0;
    for (int i = 0; i < kNationPoolEntries; ++i) {
        // No wildcard here: turn -1 matches only free entries, which hold no type.
        if (n->pool_type[i] != factor_type || n->pool_turn[i] > turn) continue;
        // Entries are used up in array order, not by age. Taking 5 from entries of 2 and 4 frees
        // the first, leaves 3 to find and reduces the second to 1. If the pool runs short, the
        // result is 0 and the matching entries are already spent.
        if (n->pool_qty[i] >= quantity) {
            n->pool_qty[i] -= quantity;
            if (n->pool_qty[i] < 1) free_pool_entry(*n, i);
            return 1;
        }
        quantity -= n->pool_qty[i];
        free_pool_entry(*n, i);
    }
    return quantity == 0 ? 1 : 0;
}

int force_pool_clear_turn(int nation, int turn)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return 1;
    for (int i = 0; i < kNationPoolEntries; ++i)
        if (turn == -1 || n->pool_turn[i] == turn) free_pool_entry(*n, i);
    return 1;
}

int force_pool_transfer(int from, int to)
{
    const NATION* source = nation_info.find(from);
    // A transfer to itself must stop here, since the final clearing would empty the pool.
    if (source == nullptr || from == to) return 1;
    for (int i = 0; i < kNationPoolEntries; ++i)
        if (source->pool_qty[i] > 0)
            (void)force_pool_add(to, source->pool_turn[i], source->pool_type[i], source->pool_qty[i]);
    return force_pool_clear_turn(from, -1);
}

void compact_pools_of_nation(int nation)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return;
    free_empty_entries(*n);
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        // Besides its own pool, only ports the nation controls at this moment are tidied.
        if (a.controller == nation && a.port != PORT_NONE) free_empty_entries(a);
    }
}

int area_pool_count(int area, int turn, int factor_type)
{
    const AINFO* a = ainfo.find(area);
    return a == nullptr ? 0 : pool_sum(*a, factor_type, counts_after_own_turn, turn);
}

int area_pool_set(int area, int turn, int factor_type, int quantity)
{
    AINFO* a = ainfo.find(area);
    if (a == nullptr) return 0;
    int matched = 0;
    for (int i = 0; i < kAreaPoolEntries; ++i) {
        if (a->pool_type[i] != factor_type || !counts_from_own_turn(a->pool_turn[i], turn)) continue;
        // As in force_pool_set, the first match gets the quantity and the rest drop to 0, but the
        // result is the number of matches, not just 1.
        const int value = matched == 0 ? quantity : 0;
        a->pool_qty[i] = value;
        mark_area_changed(area);
        if (value < 1) free_pool_entry(*a, i);
        ++matched;
    }
    return matched;
}

}  // namespace ardensk
