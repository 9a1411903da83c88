/*
 * Moves factors into units and city garrisons and tidies up when nothing was moved.
 * add_to_unit_action fills the selected unit from its nation's pool. add_to_garrison_action first
 * offers a choice between garrison and depot, and without one goes on to add_or_create_garrison,
 * which either transfers from the selected unit or gets a city garrison and fills that from the
 * pool. The selection, the area being edited and the map mode are shared state: they are set
 * before a transfer and must be read again after it.
 */
#include "ui/garrison_actions.h"

#include "dialogs/transfers.h"
#include "model/areas/area_boxes.h"
#include "model/areas/depot_queries.h"
#include "model/areas/force_pools.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/orders/garrison_orders.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/order_outcomes.h"
#include "rules/orders/placement_orders.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/units/unit_marks.h"
#include "ui/garrison_transfer.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"
#include "ui/map_pointer.h"
#include "ui/unit_pick_list.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {

constexpr int kErrorNoUnit = 0;
constexpr int kErrorNotThisUnit = 46;
constexpr int kErrorOutOfSupply = 53;
constexpr int kErrorNoPoolFactors = 85;
constexpr int kErrorNoController = 13;

bool free_state_of(int nation, int current) { return relation_of(nation, current) == RELATION_FREE_STATE; }

// In land movement a major power's unit standing with one of its depots
// chooses in the unit pick popup whether the garrison or the depot takes
// its factors (mode 19). False when there is no such choice.
bool offer_garrison_pick(MapClickWindow& window, int current)
{
    const int unit = unit_selected;
    if (current_phase_type() != PHASE_LAND_MOVE || !ainfo.valid_index(Edit_Area) ||
        unit_info[unit].nation != current || !is_major_power(current))
        return false;
    int garrison = -1;
    int depot = -1;
    // Fills in both the garrison and the depot; -1 means there is nothing to choose between, and
    // no state has been changed yet.
    if (find_depot_at(current, unit, Edit_Area, garrison, depot) == -1) return false;
    // The mode and its two arguments stay behind after this call, so that the pick made later
    // finds the garrison and the depot it is about. The unit moves to previous_unit_selected,
    // because the selection is cleared for the pick.
    map_action_mode = MAP_MODE_ADD_GARRISON;
    action_arg1 = garrison;
    action_arg2 = depot;
    previous_unit_selected = unit;
    unit_selected = -1;
    reset_unit_pick_list();
    mark_selected_units();
    // The answer is true even when no item was filled and no menu appears, since mode and
    // selection have been changed by then.
    if (fill_unit_pick_menu(MAP_MODE_ADD_GARRISON)) window.pop_up_unit_pick();
    return true;
}

}  // namespace

void take_away_empty_garrison(MapClickWindow& window, int garrison, int area)
{
    // The garrison goes first, so that the area is drawn without it.
    remove_empty_garrison(garrison, area);
    window.draw_area_units(area, 0);
    window.redraw_map_overlays();
    window.refresh_map();
}

void add_to_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int current = game_state.current_nation;
    // The rule check shows its own message; true here means that the action was refused.
    if (show_check_failure(check_map_action(kMapActionAddToUnit, current, -1))) return;
    const int unit = unit_selected;
    const COUNTER& u = unit_info[unit];
    const int nation = u.nation;
    if (controlling_power(nation) == -1) return show_error(kErrorNoController);
    // Adds up what the nation's pool holds this turn from guard to artillery. With a sum of 0 a
    // corps is refused, but a fleet goes on, as it does not depend on land factors.
    int land = 0;
    for (int type = FACTOR_GUARD; type <= FACTOR_ARTILLERY; ++type) land += force_pool_count(nation, game_state.turn, type);
    if (land == 0 && unit_kind(unit) != UNIT_KIND_FLEET) return show_error(kErrorNoPoolFactors);
    if (current_phase_type() == PHASE_BUILDS && unit_in_supply(unit) < 0) return show_error(kErrorOutOfSupply);
    // A unit whose lender is neither unset nor the current nation is refused unless the current
    // nation controls the unit's own nation. With lender 4 and current nation 2, it passes only if
    // that controller is 2.
    if (u.lender != -1 && u.lender != current && controlling_power(nation) != current)
        return show_error(kErrorOutOfSupply);
    // Recorded before the transfer starts, for the unit about to be filled.
    reinforce_supply_state = unit_in_supply(unit);
    // Only a result of 1 marks the unit, and only in e-mail play; the panels below are brought up
    // to date whatever the result.
    if (transfer_pool_factors_to_unit(window, nation, unit) == 1 && is_email_play()) mark_unit_and_its_nation(unit);
    window.show_unit_panel(unit);
    window.update_nation_panels();
    show_forces_due(nation);
    if (free_state_of(nation, current)) window.show_free_state_panel(nation);
}

void add_to_garrison_action(MapClickWindow& window)
{
    map_action_mode = 0;
    clear_reach_highlight();
    const int current = game_state.current_nation;
    // In land movement the selected unit must exist and belong to the current nation or to one it
    // controls. The test for a used slot comes first, because the others index with it.
    if (current_phase_type() == PHASE_LAND_MOVE &&
        (!unit_info.used(unit_selected) ||
         (unit_info[unit_selected].nation != current && controlling_power(unit_info[unit_selected].nation) != current)))
        return show_game_message(get_local_nation(), "You MUST Select An Owned Unit To Transfer From/To!", true);
    // Returns at once when a pick is on offer: going on would set the mode back to 0 below and
    // cancel the choice.
    if (offer_garrison_pick(window, current)) return;
    add_or_create_garrison(window);
    // Read again, because the call above can select the garrison or leave nothing selected; that
    // is also why the slot is tested before its nation is read.
    const int unit = unit_selected;
    window.show_unit_panel(unit);
    window.update_nation_panels();
    if (unit_info.used(unit) && free_state_of(unit_info[unit].nation, current))
        window.show_free_state_panel(unit_info[unit].nation);
    map_action_mode = 0;
}

void add_or_create_garrison(MapClickWindow& window)
{
    const int area = Edit_Area;
    if (!ainfo.valid_index(area)) return show_error(kErrorNoUnit);
    const int current = game_state.current_nation;
    const int phase = current_phase_type();
    // From here on -1 stands for no usable unit, whatever unit_selected holds.
    int unit = unit_info.used(unit_selected) ? unit_selected : -1;
    // During builds a corps of a newly controlled nation counts as no selection, which leads to
    // the city garrison below instead of a transfer from the corps.
    if (unit != -1 && phase == PHASE_BUILDS && nation_info[unit_info[unit].nation].newly_controlled == 1 &&
        unit_kind(unit) == UNIT_KIND_CORPS)
        unit = -1;
    // In these three phases a selected unit that is not itself a garrison exchanges factors with
    // one, unless it is a guerrilla. In other phases the city garrison is used instead.
    if (unit != -1 && unit_kind(unit) != UNIT_KIND_GARRISON &&
        (phase == PHASE_BUILDS || phase == PHASE_LAND_MOVE || phase == PHASE_LAND_COMBAT)) {
        if (unit_has_special_type(unit, SPECIAL_GUERRILLA)) return show_error(kErrorNotThisUnit);
        return transfer_unit_to_garrison(window);
    }
    int garrison = -1;
    const int result = city_garrison_for(current, unit_selected, unit, area, garrison);
    // Zero and above are error numbers, 0 included. Of the negative results only kOrderDone goes
    // on; the others end the action without a message.
    if (result >= 0) return show_error(result);
    if (result != kOrderDone) return;
    if (garrison_in_supply(garrison) == 0) {
        // unit_is_empty answers -1 for a unit that holds factors, so a garrison with factors stays
        // in place here and only an empty one is taken away.
        if (unit_is_empty(garrison) != -1) take_away_empty_garrison(window, garrison, area);
        return show_error(kErrorOutOfSupply);
    }
    const bool setup_exception =
        phase == PHASE_SETUP && setup_exception_owner(current, game_state.year, area) != -1;
    // Failing to bring the garrison up in its box only leads to a message, which the setup
    // exception suppresses; the transfer follows in either case.
    if (select_box_unit(area, AREALOC_CITY_FIRST, garrison) == -1 && !setup_exception)
        show_game_message(-1, "COULD NOT ADVANCE POINTER. TRY PLACING GARRISON FIRST?", false);
    // The garrison becomes the selection before the transfer, so that panel and map already show
    // it.
    previous_unit_selected = unit;
    unit_selected = garrison;
    window.show_unit_panel(garrison);
    window.redraw_map_overlays();
    window.refresh_map();
    const int nation = unit_info[garrison].nation;
    transfer_pool_factors_to_unit(window, nation, garrison);
    // The garrison received factors or had some already, so it stays selected and the work is
    // done. All that follows undoes an empty one.
    if (unit_is_empty(garrison) == -1) return;
    // In the two movement phases the move in progress is dropped as well: its mode, its stack, the
    // highlighted reach and the status text.
    if (phase == PHASE_NAVAL_MOVE || phase == PHASE_LAND_MOVE) {
        map_action_mode = 0;
        clear_move_stack();
        clear_reach_highlight();
        show_status("");
    }
    previous_unit_selected = garrison;
    // The selection lets go of the garrison before it is given up, so that unit_selected does not
    // name a unit that may be gone.
    unit_selected = -1;
    window.show_unit_panel(-1);
    give_up_new_garrison(garrison, area);
    window.draw_area_units(area, 0);
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
