/*
 * Reads and empties the table prisoners[owner][type] in the holder's nation record. Each entry
 * point first checks both nation numbers, since they index that table directly. A return runs once
 * per direction and moves factors by type into the owner's force pool, while giving up only zeroes
 * the same types.
 */
#include "rules/nations/prisoner_factors.h"

#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {
namespace {

// The prisoner types that are given back or given up; ship prisoners are
// only ever counted.
constexpr int kReturnedTypes[] = {FACTOR_INFANTRY, FACTOR_MILITIA};

bool valid_pair(int holder, int owner)
{
    return nation_info.valid_index(holder) && nation_info.valid_index(owner);
}

int return_one_way(int holder, int owner)
{
    int returned = 0;
    for (int t : kReturnedTypes) {
        int& held = nation_info[holder].prisoners[owner][t];
        if (held == 0) continue;
        // A pool without room keeps the men captive rather than losing them.
        if (held > 0 && force_pool_add(owner, game_state.turn, t, held) == -1) continue;
        // A negative count skips the pool and adds nothing to the result, but is still zeroed:
        // with 3 infantry and -1 militia held and room in the pool, the answer is 3.
        if (held > 0) returned += held;
        held = 0;
    }
    return returned;
}

}  // namespace

int holds_prisoners(int holder, int owner)
{
    if (!valid_pair(holder, owner)) return 0;
    const auto& held = nation_info[holder].prisoners[owner];
    // Heavy ships count here but are not a returned type, so this can stay 1 after a full return.
    return held[FACTOR_INFANTRY] != 0 || held[FACTOR_MILITIA] != 0 || held[FACTOR_HEAVY_SHIPS] != 0 ? 1 : 0;
}

int return_prisoners(int holder, int owner, int both_ways)
{
    if (!valid_pair(holder, owner)) return 0;
    const int returned = return_one_way(holder, owner);
    return both_ways != 0 ? returned + return_one_way(owner, holder) : returned;
}

int holds_returnable_prisoners(int holder, int owner)
{
    if (!valid_pair(holder, owner)) return 0;
    for (int t : kReturnedTypes)
        if (nation_info[holder].prisoners[owner][t] > 0) return 1;
    return 0;
}

void clear_prisoners(int holder, int owner)
{
    if (!valid_pair(holder, owner)) return;
    for (int t : kReturnedTypes) nation_info[holder].prisoners[owner][t] = 0;
}

}  // namespace ardensk
