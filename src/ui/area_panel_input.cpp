/*
 * Turns clicks on the selected-area panel into changes of the shared map state: the box shown, the
 * zoom, the selected unit and the action mode. A picked cell runs through selection first, then
 * either readies the unit to move or attaches it as a leader, and the map action mode decides
 * which. The window is redrawn last, from the state these steps leave behind. Scuttling stands
 * apart and acts on the selected area's port.
 */
#include "ui/area_panel_input.h"

#include <string>

#include "model/areas/area_boxes.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/movement/move_stacks.h"
#include "rules/units/leaders.h"
#include "ui/map_action_mode_codes.h"
#include "ui/map_view.h"
#include "ui/unit_supply_line.h"

namespace ardensk {

namespace {

constexpr int kLeaderRefusedError = 27;
constexpr int kAttachedLabel = 44;

// A unit of the current nation (or of its free state) that can move in
// this movement phase.
bool may_move_now(int unit)
{
    const COUNTER& u = unit_info[unit];
    const int current = game_state.current_nation;
    // A free state's unit passes only while the current nation is to move, as the relation is read
    // against that nation.
    if (u.nation != current && relation_of(u.nation, current) != RELATION_FREE_STATE) return false;
    if (u.movement_points == 0) return false;
    const int phase = current_phase_type();
    return (phase == PHASE_NAVAL_MOVE && u.naval_flag) || (phase == PHASE_LAND_MOVE && u.land_flag);
}

void get_ready_to_move(MapClickWindow& window, int unit, int before)
{
    if (is_show_possible_moves_on()) {
        // The former unit's stack and highlight go before the new reach is drawn; its area is
        // redrawn only if that unit still exists.
        if (before != -1 && before != unit) {
            clear_move_stack();
            clear_reach_highlight();
            if (unit_info.used(before)) window.draw_area_units(unit_info[before].area, 1);
            show_status("");
        }
        show_unit_reach(unit);
        window.draw_area_units(Edit_Area, 1);
    }
    show_unit_supply_status();
    // A pending message stops here, before the mode changes, so the map does not enter move mode.
    if (show_pending_message() != 0) return;
    map_action_mode = MAP_MODE_MOVE;
    window.set_map_cursor(MapCursor::drag);
    play_move_sound(unit);
}

// The leader picked in the grid goes to the unit that waits for it
// (action_arg1), which becomes the selected unit.
void attach_waiting_leader(MapClickWindow& window, int leader)
{
    const int unit = action_arg1;
    // On refusal the mode and both arguments stay as they were, which is how the caller tells that
    // the leader still waits.
    if (attach_leader_order(unit, leader) == 0) {
        show_error(kLeaderRefusedError, true);
        return;
    }
    // Both names come from one buffer: each is copied before the next.
    const std::string first = get_unit_display_name(leader);
    const std::string second = get_unit_display_name(unit);
    show_status(first + " " + label_text(kAttachedLabel) + " " + second);
    map_action_mode = MAP_MODE_SELECT;
    unit_selected = unit;
    window.show_unit_panel(unit);
    action_arg1 = -1;
    action_arg2 = -1;
}

}  // namespace

StackGridView press_stack_grid_box(int box)
{
    stack_grid_box = box;
    return fill_stack_grid(Edit_Area, box);
}

StackGridView toggle_stack_grid_zoom()
{
    area_zoom = area_zoom == 1 ? 0 : 1;
    return fill_stack_grid(Edit_Area, stack_grid_box);
}

void select_stack_grid_cell(MapClickWindow& window, int column, int row)
{
    if (area_zoom == 1) return;
    const int unit = stack_grid_unit(column, row);
    if (unit == -1 || !ainfo.valid_index(Edit_Area)) return;
    // The unit's index within its box, not its number, is what the box's top field holds.
    const int index = box_index_of_unit(Edit_Area, stack_grid_box, unit);
    if (index == -1) return;
    ainfo[Edit_Area].loc_top[stack_grid_box] = index;
    const int before = unit_selected;
    previous_unit_selected = before;
    unit_selected = unit;
    // Leaving move mode lets the next test take up the new unit. With unit 5 moving and unit 8
    // picked, the mode falls back to select, and 8 is readied if it can move; picking 5 again
    // leaves its move running.
    if (before != unit && map_action_mode == MAP_MODE_MOVE) map_action_mode = MAP_MODE_SELECT;
    if (!admin_move_mode && map_action_mode == MAP_MODE_SELECT && may_move_now(unit))
        get_ready_to_move(window, unit, before);
    if (map_action_mode == MAP_MODE_ATTACH_LEADER) {
        attach_waiting_leader(window, unit);
        if (map_action_mode == MAP_MODE_ATTACH_LEADER) return;
    }
    window.redraw_map_overlays();
    window.refresh_map();
    // An attached leader has handed the selection to its unit, so the panel follows unit_selected
    // and not the picked unit.
    window.show_unit_panel(unit_selected);
}

void scuttle_selected_port_ships(MapClickWindow& window)
{
    const int area = Edit_Area;
    if (!ainfo.valid_index(area)) return;
    // The port's city is settled before the permission is asked, and the question to the player
    // comes only after both.
    settle_port_city(area);
    const int current = game_state.current_nation;
    if (may_scuttle_port_ships(current, area) == 0) return;
    if (ask_yes_no(current, bounded_text("You Are About To Scuttle ALL Ships In The Port Of %s", ainfo[area].name),
                   "Proceed?") != ANSWER_YES)
        return;
    scuttle_port_ships(area);
    window.show_area_panel(area);
    window.redraw_map_overlays();
    window.refresh_map();
    show_mode_status(map_action_mode);
}

}  // namespace ardensk
