// Left clicks on the map in the selection, move, view-only and placement
// modes.
#include <cstdio>

#include "dialogs/listed_unit_placement.h"
#include "games/local_seat.h"
#include "model/areas/area_scan.h"
#include "model/areas/reach_table.h"
#include "model/context/developer_dice_switches.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/pending_interactions.h"
#include "model/session/screen_layouts.h"
#include "model/session/sounds.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/movement/move_stacks.h"
#include "rules/orders/move_orders.h"
#include "rules/orders/order_outcomes.h"
#include "rules/orders/placement_orders.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/leaders.h"
#include "turns/computer_requests.h"
#include "ui/map_clicks.h"
#include "ui/map_click_modes.h"
#include "ui/unit_supply_line.h"

namespace ardensk {

namespace {

constexpr int kErrorNotReachable = 19;  // not enough movement points or out of reach
constexpr int kErrorIllegalMove = 97;

bool movement_phase(int phase_type) { return phase_type == PHASE_NAVAL_MOVE || phase_type == PHASE_LAND_MOVE; }

// Leaves the move mode: nothing moves, nothing is shown as reachable and no
// unit stays selected.
void end_unit_move()
{
    clear_move_display();
    map_action_mode = MAP_MODE_SELECT;
    unit_selected = -1;
}

// What the move's end asks of the map: its mode, its unit and its area.
void apply_move_end(const MoveMapEnd& end)
{
    if (end.leaves_move_mode) map_action_mode = MAP_MODE_SELECT;
    if (end.deselects_unit) unit_selected = -1;
    // Without a new area the selection stays, but the mode and unit changes above still hold.
    if (end.selected_area == -1) return;
    // Must come before Edit_Area is overwritten. With Edit_Area 12, selected_area 15 and
    // area_before -1, the previous area becomes 12 and the selection 15.
    previous_edit_area = end.area_before != -1 ? end.area_before : Edit_Area;
    Edit_Area = end.selected_area;
}

// The format must hold exactly one %s, for the unit's name. snprintf cuts text that exceeds the
// 160 bytes, its closing zero included, and a formatting error gives an empty text.
std::string unit_text(const char* format, int unit)
{
    char text[160];
    if (std::snprintf(text, sizeof text, format, get_unit_display_name(unit)) < 0) text[0] = '\0';
    return text;
}

// Where a depot of the current side stands in its supply chain, on the
// status line.
void show_depot_position(int depot)
{
    // A negative position means outside a valid chain, 0 the source itself, and a positive one the
    // place in the chain: 3 shows "Depot Is Position 3 In Valid Supply Chain!".
    const int position = get_unit_depot_position(depot);
    if (position < 0) {
        show_status(unit_info[depot].start_area == -5 ? "Depot Just Placed!" : "Depot Is Not In Valid Supply Chain!");
        window_seam().beep();
    } else if (position == 0) {
        show_status("Depot Is Supply Source!");
    } else {
        char text[80];
        if (std::snprintf(text, sizeof text, "Depot Is Position %d In Valid Supply Chain!", position) < 0)
            text[0] = '\0';
        show_status(text);
    }
}

// The selected unit starts to move when it may in this phase.
void start_move(MapClickWindow& window, int unit)
{
    COUNTER& u = unit_info[unit];
    // The pending check is made only for a unit with movement points left, and a nonzero result
    // keeps the move from starting. The supply status and the area's units are shown either way.
    if (u.movement_points != 0 && show_pending_message() == 0) {
        show_unit_reach(unit);
        map_action_mode = MAP_MODE_MOVE;
        window.set_map_cursor(MapCursor::drag);
        play_move_sound(unit);
    }
    show_unit_supply_status();
    window.draw_area_units(Edit_Area, 1);
}

// A move into a neutral minor's land, or into a major's that grants the
// mover access, is counted by the systems test.
void count_entry_events(int mover, int area)
{
    const int owner = ainfo[area].nation;
    // The mover indexes the owner's access table, so both numbers are tested; an area without a
    // valid owner counts as neither event.
    if (!nation_info.valid_index(owner) || !nation_info.valid_index(mover)) return;
    if (!is_major_power(owner) && relation_of(owner, mover) == RELATION_NEUTRAL)
        count_click_event(SYSTEMS_TEST_MOVE_TO_NEUTRAL_MINOR);
    if (is_major_power(owner) && nation_info[owner].access[mover] > 0)
        count_click_event(SYSTEMS_TEST_MOVE_TO_MP_WITH_ACCESS);
}

}  // namespace

int click_phase_type() { return current_phase_type(); }

void count_click_event(int event)
{
    if (systems_test_switch_on()) count_systems_test_event(event);
}

void click_mode_select(MapClickWindow& window, int area)
{
    const int phase_type = click_phase_type();
    const int current = game_state.current_nation;
    const int unit = unit_selected;
    if (unit_info.used(unit)) {
        COUNTER& u = unit_info[unit];
        if (!movement_phase(phase_type) && u.movement != 0 && is_always_show_ranges_on()) {
            // The reach with the full allowance, the points left kept.
            const auto left = u.movement_points;
            // The reach is worked out from movement_points, so the full allowance is lent for one
            // call: a unit with 2 of 6 points left shows the reach of 6 and still has 2
            // afterwards.
            u.movement_points = u.movement;
            show_unit_reach(unit);
            u.movement_points = left;
        }
        if (phase_type == PHASE_LAND_MOVE && unit_is_kind(unit, UNIT_KIND_DEPOT) && area_scan::belongs_to(u, current)) {
            show_depot_position(unit);
            window.draw_area_units(Edit_Area, 1);
        }
        // The flag has to fit the phase: a unit with only land_flag set does not start in a naval
        // phase.
        const bool may_move = (phase_type == PHASE_NAVAL_MOVE && u.naval_flag) ||
                              (phase_type == PHASE_LAND_MOVE && u.land_flag);
        if (may_move && area_scan::belongs_to(u, current)) start_move(window, unit);
    }
    // Comes after the branches above, so that the overlays include a reach they have just set.
    window.redraw_map_overlays();
    click_common_tail(window, area);
}

void click_mode_move(MapClickWindow& window, int area)
{
    // Edit_Area already holds the clicked area and previous_edit_area the one the move starts
    // from. Equal values mean a click on the starting area, which cancels the move.
    if (Edit_Area == previous_edit_area) {
        end_unit_move();
        window.show_unit_panel(-1);
        window.redraw_map_overlays();
        window.refresh_map();
        return;
    }
    const int phase_type = click_phase_type();
    if (!movement_phase(phase_type)) {
        click_common_tail(window, area);
        return;
    }
    if (!unit_info.used(unit_selected)) {
        // Nothing to move: the mode ends.
        window_seam().beep();
        end_unit_move();
        Edit_Area = previous_edit_area;
        return;
    }
    const int current = game_state.current_nation;
    const int leader = find_unassigned_leader(current);
    // One unassigned leader of the current nation stops the move, whichever unit is selected. The
    // mode ends and the map goes to the leader's area, if it has a valid one.
    if (leader != -1) {
        end_unit_move();
        if (ainfo.valid_index(unit_info[leader].area)) window.select_map_area(unit_info[leader].area);
        show_game_message(current,
                          unit_text("%s Is An Unassigned Leader!\nLeaders MUST Be Assigned Before Moving!", leader),
                          true);
        return;
    }
    // A negative entry marks an area out of reach. The index test has to come first, as it guards
    // the table read.
    if (!ainfo.valid_index(area) || reach_table[area] < 0) {
        show_error(kErrorNotReachable, true);
        // The click had already moved the selection to the target, so it is put back to the start
        // of the move. The move mode stays on, and another area can be clicked.
        Edit_Area = previous_edit_area;
        return;
    }
    if (move_stack_formed) {
        // The selected unit goes in and the variable is read back after the call, so the stack is
        // planned for the unit that limits it. The selection changes only if that unit is in use.
        int slowest = unit_selected;
        stack_movement_left(slowest, 0);
        if (unit_info.used(slowest)) unit_selected = slowest;
    }
    // Copied, because apply_move_end may set unit_selected to -1 while the supply update and the
    // reach still need the number.
    const int unit = unit_selected;
    const COUNTER& u = unit_info[unit];
    // Nothing is counted as an entry or carried out until the plan succeeds.
    if (!plan_unit_move(unit, previous_edit_area, area, phase_type == PHASE_NAVAL_MOVE)) {
        count_click_event(SYSTEMS_TEST_ILLEGAL_MOVE);
        show_error(kErrorIllegalMove, true);
        Edit_Area = previous_edit_area;
        return;
    }
    // Counted before the move is carried out, while the owner and the relations are still those
    // that the move meets.
    count_entry_events(u.nation, area);
    MovePathResult walked = MovePathResult::carried_out;
    MoveMapEnd move_end;
    // On false the click ends here, without the mode change, supply update or panels below.
    if (!carry_out_planned_move(unit, area, walked, move_end)) return;
    apply_move_end(move_end);
    if (walked == MovePathResult::computer_moves) play_computer_unit_move(u.nation, unit, u.intercept_mode);
    set_land_unit_supply(unit);
    // Tested after apply_move_end, which may have left the mode; if the move goes on, the reach is
    // renewed from the unit's new state.
    if (map_action_mode == MAP_MODE_MOVE) show_unit_reach(unit);
    window.redraw_map_overlays();
    window.refresh_map();
    window.show_unit_panel(unit_selected);  // its movement points left
    // The panel follows the unit to where its move ended, not the area it left.
    window.show_area_panel(ainfo.valid_index(u.area) ? u.area : Edit_Area);
}

void click_mode_view_only(MapClickWindow& window, int area)
{
    show_status(get_view_mode_caption());
    click_common_tail(window, area);
}

void click_mode_place_special(MapClickWindow& window, int area)
{
    // The unit comes from action_arg1, not from the selection. When it is not in use, the mode
    // ends and the click is finished as an ordinary one.
    const int unit = action_arg1;
    if (!unit_info.used(unit)) {
        window_seam().beep();
        map_action_mode = MAP_MODE_SELECT;
        click_common_tail(window, area);
        return;
    }
    std::string text;
    const int refusal = raise_special_unit(unit, area, text);
    // Here -1 is success and any other value an error number. A refusal keeps the mode, so that a
    // different area can be tried.
    if (refusal != -1) {
        show_error(refusal, true);
        return;
    }
    show_status(text);
    map_action_mode = MAP_MODE_SELECT;
    window.redraw_map_overlays();
    window.refresh_map();
    window.show_unit_panel(unit_selected);
    click_common_tail(window, area);
}

void click_mode_place_builds(MapClickWindow& window, int area)
{
    // Slots -1, 0 to 5 and 7 to 11 place units. Slot 6, for one, skips the placement and goes
    // straight to mark_builds_placed below.
    const bool square = picked_stack_slot == -1 || (picked_stack_slot >= 0 && picked_stack_slot <= 5) ||
                        (picked_stack_slot >= 7 && picked_stack_slot <= 11);
    if (square) {
        const int box = ainfo[area].is_sea ? AREALOC_PORT : AREALOC_FIELD_FIRST;
        // The editor places only the selected unit; otherwise the units listed for the active
        // screen are placed together.
        if (editor_mode && unit_info.used(unit_selected)) {
            const int refusal = place_unit_in_editor(unit_selected, area, box);
            if (refusal != kOrderDone) show_error(refusal, true);
            // The unit is placed (or refused, and said so): the map selects
            // again, so that a double click with nothing selected brings the
            // editor back.
            map_action_mode = MAP_MODE_SELECT;
            unit_selected = -1;
            window.redraw_map_overlays();
            window.refresh_map();
            return;
        }
        const int result = place_listed_units_in_area(active_screen, area, box);
        // Unlike a refused special unit, a refused build ends the mode and drops the selection, so
        // the placement has to be started again.
        if (result != -1) {
            show_error(result, true);
            map_action_mode = MAP_MODE_SELECT;
            unit_selected = -1;
            count_click_event(SYSTEMS_TEST_ILLEGAL_PLACEMENT);
            return;
        }
    }
    const int current = game_state.current_nation;
    mark_builds_placed(current, unit_selected);
    window.redraw_map_overlays();
    window.refresh_map();
    window.show_area_panel(area);
    map_action_mode = MAP_MODE_SELECT;
    window.update_nation_panels();
    // The selection is kept after a successful placement and used here. The unit's nation is
    // resolved to its controlling power, so a unit of a nation that the current one controls
    // passes the test.
    if (unit_info.used(unit_selected) && controlling_power(unit_info[unit_selected].nation) == current)
        window.show_free_state_panel(unit_info[unit_selected].nation);
}

}  // namespace ardensk
