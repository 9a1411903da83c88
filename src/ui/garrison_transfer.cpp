/*
 * Hands factors from the selected corps to a garrison and then restores the selection. The
 * garrison is found or made first. The selection globals are then pointed at the pair for the
 * legality test, the factors are moved, and the corps is selected again before the map is redrawn.
 * The steps share unit_selected and previous_unit_selected, so their order matters.
 */
#include "ui/garrison_transfer.h"

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_queries.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/order_outcomes.h"
#include "rules/orders/transfer_orders.h"
#include "ui/garrison_actions.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {

// After the transfer: the corps selected again, an empty garrison taken away.
void after_transfer(MapClickWindow& window, int unit, int garrison, int area)
{
    // Reverses the pair set for the legality test: the corps is the selected unit again and the
    // garrison the previous one.
    previous_unit_selected = garrison;
    unit_selected = unit;
    // Any result but -1 counts as empty here, and in a movement phase the map also leaves its
    // current mode, with the move stack and reach highlight cleared.
    if (unit_is_empty(garrison) != -1) {
        const int phase = current_phase_type();
        if (phase == PHASE_NAVAL_MOVE || phase == PHASE_LAND_MOVE) {
            map_action_mode = 0;
            window.set_map_cursor(MapCursor::normal);
            clear_move_stack();
            clear_reach_highlight();
            window.draw_area_units(area, 0);
            show_status("");
        }
        take_away_empty_garrison(window, garrison, area);
    }
    window.show_unit_panel(unit_selected);
    show_mode_status(map_action_mode);
    action_arg1 = -1;
    action_arg2 = -1;
}

}  // namespace

void transfer_unit_to_garrison(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    // Copied because unit_selected is overwritten below while later steps still need the corps.
    const int unit = unit_selected;
    const int area = Edit_Area;
    const int current = game_state.current_nation;
    int garrison = -1;
    const int result = garrison_for_transfer(current, unit, area, garrison);
    // Results from 0 up are error lines to show; a negative result other than kOrderDone stops
    // without a message.
    if (result >= 0) return show_error(result);
    if (result != kOrderDone) return;
    // The legality test judges the garrison, which the selection names now.
    previous_unit_selected = unit;
    unit_selected = garrison;
    if (show_check_failure(check_map_action(kMapActionUnitToUnit, current, -1))) return;
    transfer_unit_factors_to_unit(window, current, unit, garrison);
    after_transfer(window, unit, garrison, area);
    halt_after_garrison_transfer(unit);
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
