/*
 * Folds three troop types of a nation's force pool into a fourth, keeping the total.
 */
#include "rules/nations/reinforcement_conversion.h"

#include "model/areas/force_pools.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

void merge_reinforcement_slots(int nation)
{
    if (!nation_info.used(nation)) return;
    const int turn = game_state.turn;
    // Summed before the loop below empties the three types: guard 2, cavalry 3 and artillery 1 add
    // 6 infantry.
    const int converted = force_pool_count(nation, turn, FACTOR_GUARD) + force_pool_count(nation, turn, FACTOR_CAVALRY) +
                          force_pool_count(nation, turn, FACTOR_ARTILLERY);
    force_pool_add(nation, turn, FACTOR_INFANTRY, converted);
    for (int type : {FACTOR_GUARD, FACTOR_CAVALRY, FACTOR_ARTILLERY}) force_pool_set(nation, turn, type, 0);
    mark_nation_changed(nation);
}

}  // namespace ardensk
