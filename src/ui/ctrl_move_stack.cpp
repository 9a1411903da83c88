/*
 * Forms a move stack when Ctrl goes down over the map and dissolves it when Ctrl comes up. The two
 * handlers share ctrl_stack_mode: a press acts only at 0 and sets it to 1, a release acts only at
 * 1 and sets it back, so repeated presses do not build the stack twice.
 */
#include "ui/ctrl_move_stack.h"

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "platform/window_seam.h"
#include "rules/movement/move_stacks.h"

namespace ardensk {

namespace {

constexpr int kStackFormedLabel = 122;

bool in_movement_phase_now()
{
    const int type = current_phase_type();
    return type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE;
}

}  // namespace

bool ctrl_pressed_on_map(MapClickWindow& window)
{
    if (!in_movement_phase_now() || ctrl_stack_mode != 0 || !unit_info.used(unit_selected)) return false;
    const COUNTER& unit = unit_info[unit_selected];
    const int fighting_ships_only = unit.factors[FACTOR_TRANSPORTS][COUNTER::factor_maximum] == 0 ? 1 : 0;
    // Zero or less means no stack. The mode is still 0 here, so a later press can try again.
    if (build_move_stack(game_state.current_nation, unit.area, unit.slot, fighting_ships_only, unit_selected) <= 0) {
        window_seam().beep();
        return false;
    }
    // Starts as the selected unit; the reach shown below is that of the stack's slowest member.
    int slowest = unit_selected;
    stack_movement_left(slowest, 0);
    show_unit_reach(slowest);
    show_status(label_text(kStackFormedLabel));
    window.set_map_cursor(MapCursor::drag);
    ctrl_stack_mode = 1;
    window.redraw_map();
    return true;
}

void ctrl_released_on_map(MapClickWindow& window)
{
    if (!in_movement_phase_now() || ctrl_stack_mode != 1) return;
    clear_move_stack();
    move_stack_formed = 0;
    ctrl_stack_mode = 0;
    // The selection goes with the stack, so the next press needs a newly selected unit.
    unit_selected = -1;
    window.set_map_cursor(MapCursor::normal);
    map_action_mode = 0;
    clear_reach_highlight();
    window.redraw_map();
    window.show_unit_panel(-1);
}

}  // namespace ardensk
