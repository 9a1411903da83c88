/*
 * Clears the map's shared selection variables, with -1 for unit, area and stack numbers;
 * editor_mode keeps its value.
 */
#include "ui/map_selection.h"

namespace ardensk {

void reset_map_selection_state()
{
    unit_selected = previous_unit_selected = -1;
    Edit_Area = previous_edit_area = -1;
    battle_slot = 0;
    map_action_mode = action_arg1 = action_arg2 = 0;
    map_list_screen = 0;
    click_map_x = click_map_y = 0;
    picked_stack_slot = -1;
}

}  // namespace ardensk
