// The map window's selection: what most orders of the map and the battle
// window read and write. Unit and area numbers, -1 for none.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline int& unit_selected = game_context.selection.unit_selected;
inline int& previous_unit_selected = game_context.selection.previous_unit_selected;
inline int& Edit_Area = game_context.selection.Edit_Area;
inline int& previous_edit_area = game_context.selection.previous_edit_area;
inline int& battle_slot = game_context.selection.battle_slot;
inline int& map_action_mode = game_context.selection.map_action_mode;
inline int& action_arg1 = game_context.selection.action_arg1;
inline int& action_arg2 = game_context.selection.action_arg2;
inline int& map_list_screen = game_context.selection.map_list_screen;
inline int& click_map_x = game_context.selection.click_map_x;
inline int& click_map_y = game_context.selection.click_map_y;
inline int& picked_stack_slot = game_context.selection.picked_stack_slot;
inline int& editor_mode = game_context.selection.editor_mode;

}  // namespace ardensk
