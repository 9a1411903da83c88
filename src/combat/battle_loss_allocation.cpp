/*
 * Removes the losses a side owes in the shared combat block from its units' current factors.
 * Ordinary losses are handed to allocate_side_losses, while pursuit losses are paid here in whole
 * blocks and a wiped-out side is emptied outright. Removals done here mark the unit changed and
 * are followed by a new tally and new land strengths, which the pursuit calls return. The loss
 * table holds one step only, so combat_loss_text must run before the next allocation clears it.
 */
#include "combat/battle_loss_allocation.h"

#include <algorithm>
#include <vector>

#include "combat/battle_loss_passes.h"
#include "combat/combat_step_machine.h"
#include "combat/round_groups.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {

constexpr int kLossLabelLine = 109;

// The side's fighting units but leaders, in unit order.
std::vector<int> side_units(int area, int slot, int side)
{
    std::vector<int> units;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (unit_info.used(unit) && !unit_is_kind(unit, UNIT_KIND_LEADER) &&
            is_unit_in_battle_side(area, slot, side, unit) == 1)
            units.push_back(unit);
    return units;
}

// Blocks of `size` factors of the type taken from the unit while it holds
// more than `size` - 1 of them, at most `owed` blocks; the blocks taken.
int take_blocks(int side, int unit, int type, int size, int owed)
{
    // The division drops a part block and the cap keeps the count from going below 0: with 14
    // militia, size 6 and 5 owed, 2 blocks go, 12 factors are taken and 2 stay.
    std::int8_t& current = unit_info[unit].factors[type][COUNTER::factor_current];
    const int blocks = std::min(owed, current / size);
    if (blocks <= 0) return 0;
    current = static_cast<std::int8_t>(current - blocks * size);
    // This count runs on from call to call until the combat state is reset, unlike the loss table,
    // which starts at 0 each time.
    combat_block.side_eliminated_factors[side][type] += blocks * size;
    combat_block.combat_loss_table[type] += blocks * size;
    mark_unit_changed(unit);
    return blocks;
}

// The pursuit losses in blocks: militia, then infantry, then guard and
// artillery, then cavalry, each over all units; what is left stays owed.
int place_pursuit_blocks(int area, int slot, int side)
{
    clear_combat_loss_table();
    int owed = std::max(combat_block.losses_owed[side], 0);
    const std::vector<int> units = side_units(area, slot, side);
    const struct {
        int first, second, size;
    } kPasses[] = {{FACTOR_MILITIA, -1, 6}, {FACTOR_INFANTRY, -1, 3}, {FACTOR_GUARD, FACTOR_ARTILLERY, 3},
                   {FACTOR_CAVALRY, -1, 1}};
    // A pass visits every unit before the next type is touched. With 4 owed and a single unit of
    // 14 militia and 7 infantry, militia pays 2 and infantry 2, leaving 2 militia and 1 infantry.
    for (const auto& pass : kPasses) {
        for (const int unit : units) {
            if (owed <= 0) break;
            owed -= take_blocks(side, unit, pass.first, pass.size, owed);
            // Guard and artillery share a pass, so one unit gives up both before the next unit's
            // guard is asked.
            if (pass.second != -1 && owed > 0) owed -= take_blocks(side, unit, pass.second, pass.size, owed);
        }
    }
    combat_block.losses_owed[side] = owed;
    tally_battle_side_factors(area, slot);
    sum_side_land_strengths(area, slot);
    return owed;
}

}  // namespace

// Leaders are not passed over here, as they are in side_units. The loss table stays at 0, since
// these factors enter only the pursuit count.
void eliminate_side_factors(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !valid_side(side)) return;
    clear_combat_loss_table();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || is_unit_in_battle_side(area, slot, side, unit) != 1) continue;
        for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) {
            std::int8_t& current = unit_info[unit].factors[type][COUNTER::factor_current];
            combat_block.side_eliminated_factors[side][type] += current;
            current = 0;
        }
        mark_unit_changed(unit);
    }
    combat_block.losses_owed[side] = 0;
    tally_battle_side_factors(area, slot);
    sum_side_land_strengths(area, slot);
}

void allocate_combat_losses(int area, int slot, int side)
{
    allocate_side_losses(area, slot, side, LossAllocation::battle_window);
}

void allocate_round_losses(int area, int slot, int side)
{
    allocate_side_losses(area, slot, side, LossAllocation::computer_round);
}

int allocate_pursuit_losses_by_state(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return 0;
    const bool pursuit = b->round == 4 || (combat_step >= STEP_ATTACKER_PURSUIT && combat_step <= STEP_DEFENDER_PURSUED);
    // The blocks are removed whatever the state; only the step depends on it. While losses stay
    // owed the removal step stands, so the window does not move on with a debt open.
    if (place_pursuit_blocks(area, slot, side) == 0 && pursuit) {
        if (combat_step == STEP_ATTACKER_PURSUED) combat_step = STEP_ATTACKER_DONE;
        else if (combat_step == STEP_DEFENDER_PURSUED) combat_step = STEP_DEFENDER_DONE;
    }
    return combat_block.land_strength[side];
}

int allocate_pursuit_losses(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !valid_side(side)) return 0;
    place_pursuit_blocks(area, slot, side);
    return combat_block.land_strength[side];
}

void clear_combat_loss_table()
{
    for (std::int32_t& entry : combat_block.combat_loss_table) entry = 0;
}

std::string combat_loss_text(int nation)
{
    std::string text = bounded_text("%s %s ", nation_name_of(nation), label_text(kLossLabelLine).c_str());
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) {
        const int lost = combat_block.combat_loss_table[type];
        if (lost == 0) continue;
        const std::string& name = troop_type_name(type);
        text += bounded_text("%d%c  ", lost, name.empty() ? ' ' : name.front());
    }
    // The cut goes by length alone and may split the last entry.
    return text.substr(0, 254);
}

}  // namespace ardensk
