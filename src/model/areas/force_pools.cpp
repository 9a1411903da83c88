#include "model/areas/force_pools.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

static_assert(kNationPoolEntries == kAreaPoolEntries);

// Both pools are the same three parallel arrays, in a nation record or an
// area record; the entries are reached through the record.
template <typename Record>
void free_pool_entry(Record& r, int i)
{
    r.pool_type[i] = -1;
    r.pool_qty[i] = 0;
    r.pool_turn[i] = -1;
}

template <typename Record>
int pool_sum(const Record& r, int factor_type, bool (*counts)(int entry_turn, int turn), int turn)
{
    int sum = 0;
    for (int i = 0; i < kNationPoolEntries; ++i) {
        if (r.pool_type[i] == factor_type && counts(r.pool_turn[i], turn)) sum += r.pool_qty[i];
    }
    return sum;
}

bool counts_from_own_turn(int entry_turn, int turn)
{
    return turn == -1 || entry_turn <= turn;
}

bool counts_after_own_turn(int entry_turn, int turn)
{
    return turn == -1 || entry_turn < turn;
}

}  // namespace

int force_pool_count(int nation, int turn, int factor_type)
{
    return pool_sum(nation_info[nation], factor_type, counts_from_own_turn, turn);
}

int force_pool_set(int nation, int turn, int factor_type, int quantity)
{
    NATION& n = nation_info[nation];
    bool set = false;
    for (int i = 0; i < kNationPoolEntries; ++i) {
        if (n.pool_type[i] != factor_type || !counts_from_own_turn(n.pool_turn[i], turn)) continue;
        if (!set && quantity >= 1) n.pool_qty[i] = quantity;
        else free_pool_entry(n, i);
        set = true;
    }
    return set ? 1 : 0;
}

int force_pool_add(int nation, int turn, int factor_type, int quantity)
{
    if (quantity < 1) return 0;
    NATION& n = nation_info[nation];
    for (int i = 0; i < kNationPoolEntries; ++i) {
        const bool free_entry = n.pool_turn[i] == -1;
        const bool same_entry = n.pool_turn[i] == turn && n.pool_type[i] == factor_type;
        if (!free_entry && !same_entry) continue;
        n.pool_type[i] = factor_type;
        n.pool_qty[i] += quantity;
        n.pool_turn[i] = turn;
        return i;
    }
    return -1;
}

int area_pool_count(int area, int turn, int factor_type)
{
    return pool_sum(ainfo[area], factor_type, counts_after_own_turn, turn);
}

int area_pool_set(int area, int turn, int factor_type, int quantity)
{
    AINFO& a = ainfo[area];
    int matched = 0;
    for (int i = 0; i < kAreaPoolEntries; ++i) {
        if (a.pool_type[i] != factor_type || !counts_from_own_turn(a.pool_turn[i], turn)) continue;
        const int value = matched == 0 ? quantity : 0;
        a.pool_qty[i] = value;
        mark_area_changed(area);
        if (value < 1) free_pool_entry(a, i);
        ++matched;
    }
    return matched;
}

}  // namespace ardensk
