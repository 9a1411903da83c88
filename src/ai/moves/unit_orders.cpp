#include "ai/moves/unit_orders.h"

#include "ai/moves/unit_moves.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/queries/game_clock.h"
#include "model/queries/phase_codes.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

// Fleets carry out their orders in the naval phases, the others in the
// land phases; in any other phase every ordered unit may move.
bool moves_in_phase(int unit, int phase_type)
{
    const bool fleet = unit_kind(unit) == UNIT_KIND_FLEET;
    if (phase_type == PHASE_NAVAL_MOVE || phase_type == PHASE_NAVAL_COMBAT) return fleet;
    if (phase_type == PHASE_LAND_MOVE || phase_type == PHASE_LAND_COMBAT) return !fleet;
    return true;
}

}  // namespace

void ai_execute_unit_orders(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    const int phase_type = current_phase_type();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.area < 0 || !area_scan::belongs_to(u, nation)) continue;
        if (u.intercept_mode == -1 || u.intercept_mode == u.area) continue;
        if (u.movement <= 0 || u.movement_points <= 0 || !moves_in_phase(unit, phase_type)) continue;
        if (phase_type == PHASE_NAVAL_MOVE && winter_sea_neighbour(u.area) != -1) continue;
        clear_move_stack();
        ai_move_unit(nation, unit, u.intercept_mode);
    }
    // No stack stays formed for the next mover, a person's included.
    clear_move_stack();
}

}  // namespace ardensk
