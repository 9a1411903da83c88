#include "ai/answers/ai_combat_losses.h"

#include <algorithm>

#include "model/queries/battle_records.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {

// The order in which the computer gives up factors: line troops first, the guard last.
constexpr int kLossOrder[] = {FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_CAVALRY, FACTOR_ARTILLERY, FACTOR_GUARD,
                              FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS};

// Takes up to `wanted` factors of the type from the side's listed units; the number taken.
int take_type(BATTLE& b, int side, int type, int wanted)
{
    int taken = 0;
    for (int unit = 0; unit < kUnitCount && taken < wanted; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        std::int8_t& current = unit_info[unit].factors[type][COUNTER::factor_current];
        const int n = std::min<int>(current, wanted - taken);
        if (n <= 0) continue;
        current = static_cast<std::int8_t>(current - n);
        taken += n;
        mark_unit_changed(unit);
    }
    return taken;
}

void record_loss(const BATTLE& b, int side, int type, int count)
{
    combat_block.combat_loss_table[type] += count;
    const int row = battle_day_row(b);
    const int round = b.round - 1;
    if (row >= 0 && round >= 0 && round < 3) combat_block.day_casualties[row][side][round][type] += count;
}

}  // namespace

// Least form until the computer's battle planning is built: the losses are
// taken in a fixed troop order, one cavalry factor first when it is owed.
void allocate_combat_losses(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    BATTLE& b = battles[area][slot];
    for (int& entry : combat_block.combat_loss_table) entry = 0;
    int owed = std::max(combat_block.losses_owed[side], 0);
    if (owed > 0 && combat_block.cavalry_loss_due[side] != 0) {
        const int taken = take_type(b, side, FACTOR_CAVALRY, 1);
        record_loss(b, side, FACTOR_CAVALRY, taken);
        owed -= taken;
        combat_block.cavalry_loss_due[side] = 0;
    }
    for (int type : kLossOrder) {
        if (owed <= 0) break;
        const int taken = take_type(b, side, type, owed);
        record_loss(b, side, type, taken);
        owed -= taken;
    }
    combat_block.losses_owed[side] = 0;
    tally_battle_side_factors(area, slot);
}

}  // namespace ardensk
