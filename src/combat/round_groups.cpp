/*
 * Works on the main and outflank groups of a battle side, held in the battle record, in its factor
 * tallies and on the land battle layout. Strength sums and the outflank test read tallies and
 * combat_block, while elimination and merging change units and lists. A caller therefore has to
 * tally again after a change before it reads strengths. When an outflank fails, the main group is
 * eliminated first and the outflank group merged afterwards.
 */
#include "combat/round_groups.h"

#include "combat/capture.h"
#include "model/queries/battle_records.h"
#include "model/session/screen_layouts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/port_searches.h"

namespace ardensk {

namespace {

constexpr int kPicks = 100;
// Third-round morale loss from which militia no longer hold a failed outflank.
constexpr float kMilitiaBreakingLoss = 2.0f;

constexpr const char* kLandLayout = "wqmlcombat";

bool side_valid(int side) { return side == 0 || side == 1; }

const char* outflank_list(int side) { return side == 0 ? "AOunits" : "DOunits"; }

// True when a control of the side's outflank list holds the unit on any page.
bool shown_in_outflank_list(const SCREEN& layout, int side, int unit)
{
    for (int control = 0; control < kScreenElements; ++control) {
        // Several controls may carry the list's name, so the scan goes on past the first match.
        if (!field_equals(layout.control_name[control], outflank_list(side))) continue;
        for (int layer = 0; layer < kScreenLayers; ++layer)
            if (screen_unit_in(layout, control, layer) == unit) return true;
    }
    return false;
}

bool outflank_failed(const BATTLE& b, int side)
{
    if (combat_block.outflank_chosen[side] == 0 || combat_block.outflank_made[side] != 0) return false;
    int holding = side_land_factors(b, side, 0);
    const int row = battle_day_row(b);
    // Each side has three consecutive round entries in the row, so the third round is at index 2
    // for side 0 and 5 for side 1.
    if (row >= 0 && combat_block.day_morale_loss[row][side * 3 + 2] >= kMilitiaBreakingLoss)
        holding -= b.tally[side][0][FACTOR_MILITIA];
    return holding <= combat_block.losses_owed[side];
}

}  // namespace

void sum_side_land_strengths(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    const BATTLE& b = battles[area][slot];
    for (int side = 0; side < 2; ++side) {
        int strength = side_land_factors(b, side, 0);
        // An outflank group that has not arrived adds nothing: 8 main and 5 outflank factors give
        // 13 once the outflank is made, 8 before that.
        if (combat_block.outflank_made[side] != 0) strength += side_land_factors(b, side, 1);
        combat_block.land_strength[side] = strength;
    }
}

int count_battle_guard_factors(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return 0;
    const BATTLE& b = battles[area][slot];
    if (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK || b.type == BATTLE_TYPE_TRIVIAL) return 0;
    // Guards in the outflank group count whether or not the outflank was made, unlike in the
    // strength sum.
    return b.tally[side][0][FACTOR_GUARD] + b.tally[side][1][FACTOR_GUARD];
}

// Side 0 is tested first, so when both outflanks have failed only side 0 is reported.
int outflank_failure_side(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return -1;
    const BATTLE& b = battles[area][slot];
    for (int side = 0; side < 2; ++side)
        if (outflank_failed(b, side)) return side;
    return -1;
}

// Must run before merge_outflank_group, which would add units recorded only in the outflank group
// to the list emptied here, and they would be lost too.
int eliminate_side_main_group(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return 0;
    const BATTLE& b = battles[area][slot];
    int removed = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        // The loop depends on the land factor types lying together in the enum, from guard to
        // artillery.
        for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) {
            removed += unit_info[unit].factors[t][COUNTER::factor_current];
            unit_info[unit].factors[t][COUNTER::factor_current] = 0;
        }
        mark_unit_changed(unit);
    }
    // The factors removed pay off the debt: 12 owed and 10 removed leave 2.
    combat_block.losses_owed[side] -= removed;
    return removed;
}

// On the land battle layout every unit that a control of the side's
// outflank list holds, on any page, goes into the side's main list; a unit
// the main list has no room for stays where it is, still in the outflank
// group, rather than vanish from the battle. The record follows: the
// merged unit's outflank entry is cleared and its main entry kept (or set,
// for a group formed in the record alone).
int merge_outflank_group(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return 0;
    BATTLE& b = battles[area][slot];
    const int screen = screen_find(kLandLayout);
    SCREEN* layout = screens.find(screen);
    if (layout != nullptr) {
        const char* main = side == 0 ? "Aunits" : "Dunits";
        for (int control = 0; control < kScreenElements; ++control) {
            if (!field_equals(layout->control_name[control], outflank_list(side))) continue;
            for (int layer = 0; layer < kScreenLayers; ++layer) {
                const int unit = screen_unit_in(*layout, control, layer);
                // The unit is placed in the main list before its old cell is cleared, so a failed
                // placement leaves both the layout and the record as they were.
                if (!unit_info.valid_index(unit) || screen_add_unit(unit, kLandLayout, main) == -1) continue;
                layout->control_unit[layer][control] = -1;
                if (b.units[side][unit] == -1) b.units[side][unit] = b.outflank_units[side][unit];
                b.outflank_units[side][unit] = -1;
            }
        }
    }
    // This pass merges units that no outflank control shows, which is the whole group when there
    // is no layout. A unit still shown here is one the main list could not take, so its entry
    // stays.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.outflank_units[side][unit] == -1 || (layout != nullptr && shown_in_outflank_list(*layout, side, unit)))
            continue;
        if (b.units[side][unit] == -1) b.units[side][unit] = b.outflank_units[side][unit];
        b.outflank_units[side][unit] = -1;
    }
    return layout != nullptr ? 1 : 0;
}

void lose_unescorted_transports(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    const int transports = b.tally[side][0][FACTOR_TRANSPORTS];
    const int warships = b.tally[side][0][FACTOR_HEAVY_SHIPS] + b.tally[side][0][FACTOR_LIGHT_SHIPS];
    // A single warship factor in the main group is enough escort to keep the transports.
    if (transports <= 0 || warships > 0) return;
    // The captor's nearest controlled port stands for its nearest home port.
    surrender_side_transports(area, slot, side, find_nearest_controlled_port(battle_side_nation(b, 1 - side), area));
}

void apply_pending_casualties(int area, int slot, int side)
{
    if (!side_valid(side)) return;
    const BATTLE* b = battle_index_valid(area, slot) ? &battles[area][slot] : nullptr;
    const int row = b == nullptr ? -1 : battle_day_row(*b);
    // Table columns count from 0, so the caller raises b.round first: with round at 2, the picks
    // go into column 1.
    const int round = b == nullptr ? -1 : b->round - 1;
    for (int pick = 0; pick < kPicks; ++pick) {
        const int type = combat_block.pick_type[side][pick];
        const int count = combat_block.pick_count[side][pick];
        // Picks outside the table's three rounds or the known factor types are not recorded, but
        // they are still freed below.
        const bool recordable = row >= 0 && round >= 0 && round < 3 && type >= 0 && type < FACTOR_TYPE_COUNT;
        if (count > 0 && recordable) combat_block.day_casualties[row][side][round][type] += count;
        // Freeing the pick keeps a second call for the same side, as can happen when a defender
        // breaks, from adding its count twice.
        combat_block.pick_type[side][pick] = -1;
        combat_block.pick_unit[side][pick] = -1;
        combat_block.pick_count[side][pick] = -1;
        combat_block.pick_owed[side][pick] = -1;
        combat_block.pick_cavalry_rule[side][pick] = -1;
    }
}

}  // namespace ardensk
