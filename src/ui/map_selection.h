// The map window's selection: what most orders of the map and the battle
// window read and write. Unit and area numbers, -1 for none.
#pragma once

namespace ardensk {

extern int unit_selected;
extern int previous_unit_selected;
extern int Edit_Area;           // the selected area
extern int previous_edit_area;  // the area selected before it
extern int battle_slot;         // slot 0 or 1 of the battle of Edit_Area
extern int map_action_mode;     // what the next left click on the map completes
extern int action_arg1;
extern int action_arg2;
extern int map_list_screen;     // the list screen drawn over the map, 0 none
extern int click_map_x;         // map pixels of the last press
extern int click_map_y;
extern int picked_stack_slot;   // the stack box under the last press, -1 none
extern int editor_mode;         // 1 while the scenario editor works on the map

// Everything back to "nothing selected".
void reset_map_selection_state();

}  // namespace ardensk
