// The logic-side state of the map window: the selection most orders read
// and write, the part of the map in view, the tags of the map's actions
// and the play clock. Unit and area numbers are -1 for none.
#pragma once

#include "model/store/store_state.h"

namespace ardensk {

inline constexpr int kMapActionCount = 96;

struct MapSelectionState {
    int unit_selected = -1;           ///< the selected unit
    int previous_unit_selected = -1;  ///< the unit selected before it
    int Edit_Area = -1;               ///< the selected area
    int previous_edit_area = -1;      ///< the area selected before it
    int battle_slot = 0;              ///< slot 0 or 1 of the battle of Edit_Area
    int map_action_mode = 0;          ///< what the next left click on the map completes
    int action_arg1 = 0;              ///< first argument of that action
    int action_arg2 = 0;              ///< second argument of that action
    int map_list_screen = 0;          ///< the list screen drawn over the map, 0 none
    int click_map_x = 0;              ///< map pixels of the last press
    int click_map_y = 0;              ///< map pixels of the last press
    int picked_stack_slot = -1;       ///< the stack box under the last press, -1 none
    int editor_mode = 0;              ///< 1 while the scenario editor works on the map
};

struct MapViewState {
    int map_scroll_x = 0;     ///< map pixel at the top left of the view
    int map_scroll_y = 0;     ///< map pixel at the top left of the view
    int map_tiles_ready = 0;  ///< 1 once the tiles of a scenario are built
    int edge_scroll_dx = 0;   ///< direction of the current edge-scrolling step, -1, 0 or 1
    int edge_scroll_dy = 0;   ///< direction of the current edge-scrolling step, -1, 0 or 1
    int combat_map_view = 0;  ///< set while the battle window shows the map
    int admin_move_mode = 0;  ///< set while the administrator moves units; the view says so
    int edge_scroll_interval_ms = 0;  ///< period of the edge-scrolling timer the preferences ask for; 0 = off
    unsigned char showing_ai_move = 0;  ///< 1 while a computer player's move is shown: every counter is disguised
    int aar_mode = 0;  ///< whose planned moves the map shows as arrows (AAR_MODE), 0 none
};

struct MapActionsState {
    int action_tags[kMapActionCount] = {};  ///< the tag each map action carries, by action index
};

struct MapKeyboardState {
    char typed_command[255] = {};     ///< the hidden command line typed on the map, at most 254 characters
    unsigned char ctrl_stack_mode = 0;  ///< 1 while a move stack formed with Ctrl held is active
};

struct PlayClockState {
    int play_clock_hours = 0;    ///< whole hours of play
    int play_clock_minutes = 0;  ///< minutes past the hour
};

}  // namespace ardensk
