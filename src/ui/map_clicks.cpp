/*
 * Turns one mouse press on the map into one action. map_press tidies up what the last click left,
 * then sends right presses to right_press, presses on the builds and piracy screens to their own
 * handlers, and the rest to left_press. There left_press_prelude finds the clicked area, pick-up,
 * area control and waiting battles are settled, and map_action_mode picks the handler that
 * completes the click. The steps share globals rather than results: the click point, Edit_Area,
 * the selected unit and the mode must be set before a handler runs, since the handlers read them.
 */
#include "ui/map_clicks.h"

#include "games/interaction_record.h"
#include "games/local_seat.h"
#include "model/areas/map_hit_tests.h"
#include "model/areas/reach_table.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/areas/area_control.h"
#include "ui/map_battle_start.h"
#include "ui/map_click_modes.h"
#include "ui/map_pointer.h"
#include "ui/map_view.h"
#include "ui/unit_supply_line.h"

namespace ardensk {

namespace {

// Steps back one layer per press: an open list screen is closed first, then a selected unit is let
// go, and only a press that finds neither reaches the popups and the plain redraw.
void right_press(MapClickWindow& window, int x, int y)
{
    const int phase_type = click_phase_type();
    if (map_list_screen == 1 || map_list_screen == 2 || map_list_screen == 4 || map_list_screen == 5 ||
        map_list_screen == 6) {
        // Closing a list screen with units marked in a setup or builds phase
        // leaves them waiting for a click on the map.
        if (map_action_mode != MAP_MODE_VIEW_ONLY && screen_has_no_marked_unit(active_screen) == 0 &&
            (phase_type == PHASE_SETUP || phase_type == PHASE_BUILDS))
            map_action_mode = MAP_MODE_PLACE_BUILDS;
        map_list_screen = 0;
        window.redraw_map_overlays();
        window.refresh_map();
        return;
    }
    if (unit_selected != -1) {
        leave_map_mode(window);
        return;
    }
    click_map_x = x + map_scroll_x;
    click_map_y = y + map_scroll_y;
    // The box is sought in Edit_Area, the area of the last left click that hit one; a right press
    // does not select the area under the mouse.
    const int box = box_at_point(Edit_Area, click_map_x, click_map_y);
    if (box != -1) {
        window.pop_up_stack_pick(Edit_Area, box);
        return;
    }
    if (editor_mode && map_action_mode == MAP_MODE_SELECT) {
        window.pop_up_editor_area_menu();
        return;
    }
    if (map_action_mode == MAP_MODE_ATTACH_LEADER) return;
    if (phase_type == PHASE_LAND_MOVE) show_supply_cost();
    if (map_action_mode == MAP_MODE_SELECT) window.set_map_cursor(MapCursor::normal);
    window.redraw_map_overlays();
    window.refresh_map();
}

// Steps of a left click on the map before its mode decides; false when the
// click ends there.
bool left_press_prelude(MapClickWindow& window, int x, int y, int& area)
{
    // On list screens 1 and 6 a left press does nothing outside view mode, and Edit_Area keeps its
    // value.
    if ((map_list_screen == 1 || map_list_screen == 6) && map_action_mode != MAP_MODE_VIEW_ONLY) return false;
    // From window to map pixels: a press at x 200 with the map scrolled by 1500 is map point 1700.
    click_map_x = x + map_scroll_x;
    click_map_y = y + map_scroll_y;
    area = area_at_point(click_map_x, click_map_y, MAP_BUTTON_LEFT);
    window.show_unit_panel(unit_selected);
    if (area == -1) return false;
    // Saved before Edit_Area is overwritten: map_double_click compares the two and puts a
    // picked-up unit down only when they differ.
    previous_edit_area = Edit_Area;
    Edit_Area = area;
    show_mode_status(map_action_mode);
    return true;
}

void left_press(MapClickWindow& window, int x, int y)
{
    int area = -1;
    if (!left_press_prelude(window, x, y, area)) return;
    const int phase_type = click_phase_type();
    // Tested before the pick-up below, so the click that picks a unit up cannot also move it. That
    // click sets the mode, falls to the default case of the switch and shows the area; the next
    // one arrives here.
    if (map_action_mode == MAP_MODE_PICKED_UP && unit_selected != -1 && admin_move_mode) {
        click_mode_admin_move(window, area);
        return;
    }
    // Pick-up in the setup and builds phases, the editor or the admin mode.
    if ((map_action_mode == MAP_MODE_SELECT || (map_action_mode == MAP_MODE_VIEW_ONLY && admin_move_mode)) &&
        unit_selected >= 0 &&
        (phase_type == PHASE_SETUP || phase_type == PHASE_BUILDS || editor_mode || admin_move_mode)) {
        map_action_mode = MAP_MODE_PICKED_UP;
        window.set_map_cursor(MapCursor::drag);
    }
    AINFO& a = ainfo[area];
    if (a.city_controller != a.nation && a.city_controller != a.controller) {
        // Emptied first, so that text found after the call is known to come from it; an old
        // message would otherwise be logged as a headline again.
        message_buffer[0] = '\0';
        resolve_area_control(area);
        if (message_buffer[0] != '\0') add_headline(message_buffer);
    }
    // A pending flag with no battle in the area's first slot is stale; it is dropped before the
    // test below can try to start that battle.
    if (a.battle_pending && !battles[area][0].in_use()) a.battle_pending = 0;
    if (a.battle_pending && (phase_type == PHASE_NAVAL_COMBAT || phase_type == PHASE_LAND_COMBAT))
        if (start_battle_from_map(window, area)) return;
    window.redraw_map_overlays();
    window.refresh_map();
    redraw_selection_stacks(window);

    switch (map_action_mode) {
    case MAP_MODE_VIEW_ONLY: click_mode_view_only(window, area); return;
    case MAP_MODE_ATTACK: click_mode_attack(window, area); return;
    case MAP_MODE_CEDE: click_mode_cede(window, area); return;
    case MAP_MODE_REMOVE_CORPS:
    case MAP_MODE_REMOVE_FLEETS:
    case MAP_MODE_REMOVE_LEADER: click_mode_removal(window, area); return;
    case MAP_MODE_UNLOAD: click_mode_unload(window, area); return;
    case MAP_MODE_MOVE: click_mode_move(window, area); return;
    case MAP_MODE_PLACE_SPECIAL: click_mode_place_special(window, area); return;
    case MAP_MODE_PLACE_BUILDS: click_mode_place_builds(window, area); return;
    case MAP_MODE_SELECT: click_mode_select(window, area); return;
    default: click_common_tail(window, area); return;
    }
}

}  // namespace

int box_at_point(int area, int x, int y)
{
    if (!ainfo.valid_index(area)) return -1;
    const AINFO& a = ainfo[area];
    int hit = -1;
    // The loop does not stop at a hit: if the squares of boxes 2 and 4 both hold the point, 4 is
    // returned. Empty boxes, with loc_top -1, are passed over.
    for (int box = 0; box < AREALOC_BOX_COUNT; ++box)
        if (valid_unit_box(box) != -1 && a.loc_top[box] != -1 && counter_square_holds(a, box, x, y)) hit = box;
    return hit;
}

void cancel_pick_modes(MapClickWindow& window)
{
    if (map_action_mode != MAP_MODE_LOAD && map_action_mode != MAP_MODE_TRANSFER &&
        map_action_mode != MAP_MODE_ADD_GARRISON)
        return;
    window.redraw_map_overlays();
    window.refresh_map();
    map_action_mode = MAP_MODE_SELECT;
    window.set_map_cursor(MapCursor::normal);
}

void click_common_tail(MapClickWindow& window, int area)
{
    window.refresh_map();
    window.show_area_panel(area);
    const int current = game_state.current_nation;
    // Only the first pending interaction is looked at; a message about this area that waits behind
    // another one is not shown yet.
    const int slot = first_pending_interaction(current);
    if (slot == -1) return;
    const INTERACTION& message = pending_interactions[current][slot];
    if (message.kind == 5 && message.value1 == area) show_game_message(get_local_nation(), message.text, true);
}

void leave_map_mode(MapClickWindow& window)
{
    const int phase_type = click_phase_type();
    if (unit_selected != -1) {
        if (phase_type == PHASE_NAVAL_MOVE || phase_type == PHASE_LAND_MOVE) window_seam().stop_sound_file();
        // Kept before the selection is cleared, because click_mode_attack takes its attacking
        // stack from here and redraw_selection_stacks uses it to find the counters to draw again.
        previous_unit_selected = unit_selected;
        unit_selected = -1;
        window.show_unit_panel(-1);
    }
    const int current = game_state.current_nation;
    if (map_action_mode == MAP_MODE_VIEW_ONLY) {
        show_status(get_view_mode_caption());
    } else if (first_pending_interaction(current) != -1) {
        // Returns before the cursor, the planned move and the reach are reset, and without setting
        // the mode here.
        open_pending_interaction(current);
        return;
    } else {
        map_action_mode = MAP_MODE_SELECT;
    }
    window.set_map_cursor(MapCursor::normal);
    clear_move_stack();
    clear_reach_highlight();
    show_status("");
    // The order matters: colours and overlays go into the tiles, and refresh_map then copies them
    // to the window.
    window.colour_areas_by_control();
    window.redraw_map_overlays();
    window.refresh_map();
}

void map_press(MapClickWindow& window, int button, int x, int y)
{
    // A refused order's red line does not outlive the next click.
    if (status_line().is_error) show_status("");
    // Comes before show_mode_status, so that the status line tells the mode this click will really
    // work in.
    cancel_pick_modes(window);
    show_mode_status(map_action_mode);
    // Battle files that arrived since are set up before the click is read,
    // and the local nation's battles among them are outlined.
    for (int area : scan_received_battles()) window.outline_battle_area(area);
    // Tested ahead of the list screens, so that a right press on one of them closes it. The list
    // screen handlers get x and y without the scroll added, as those screens do not move with the
    // map.
    if (button == MAP_BUTTON_RIGHT) {
        right_press(window, x, y);
    } else if (map_list_screen == kListScreenBuilds) {
        click_builds_screen(window, x, y);
    } else if (map_list_screen == kListScreenPiracy || map_list_screen == kListScreenAntipiracy) {
        click_piracy_screen(window, x, y);
    } else {
        left_press(window, x, y);
    }
}

}  // namespace ardensk
