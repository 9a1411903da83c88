/*
 * Splits a battle side by moving units between two lists of the screen layout, copies each move
 * into the battle record and retallies the factors once at the end.
 */
#include "ai/answers/ai_combat_groups.h"

#include "model/queries/battle_records.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"

namespace ardensk {

namespace {

constexpr const char* kLandLayout = "wqmlcombat";

}  // namespace

void combat_shift_side_units(int area, int slot, int side)
{
    BATTLE* b = find_battle(area, slot);
    SCREEN* layout = screens.find(screen_find(kLandLayout));
    if (b == nullptr || !valid_side(side) || layout == nullptr) return;
    const char* main = side == 0 ? "Aunits" : "Dunits";
    const char* outflank = side == 0 ? "AOunits" : "DOunits";
    int half = screen_count_units(main) / 2;
    if (half == 0) return;
    const int first = screen_control_index(main);
    const int page = first >= 0 ? layout->control_layer[first] : 0;
    for (int control = 0; control < kScreenElements; ++control) {
        if (!field_equals(layout->control_name[control], main)) continue;
        const int unit = screen_unit_in(*layout, control, page);
        if (unit == -1) continue;
        // Adding comes before removing, so when the add returns -1 the unit keeps its place in the
        // main list; earlier moves stand and are still tallied.
        if (screen_add_unit(unit, kLandLayout, outflank) == -1) break;
        screen_remove_unit(unit, kLandLayout, main);
        b->outflank_units[side][unit] = get_unit_size_class(unit);
        // With six units half goes 3, 2, 1, so two units move.
        if (--half <= 1) break;
    }
    tally_battle_side_factors(area, slot);
}

}  // namespace ardensk
