// The move stack a player forms on the map by holding Ctrl in a movement
// phase: every unit of the selected unit's box moves with it until Ctrl
// is released.
#pragma once

#include "model/context/game_context.h"
#include "ui/map_click_window.h"

namespace ardensk {

inline unsigned char& ctrl_stack_mode = game_context.map_keyboard.ctrl_stack_mode;

/// Ctrl pressed on the map: in a naval or land movement phase, with a unit
/// selected and no Ctrl stack yet, forms the stack of the unit's box (only
/// fighting fleets when the unit has no transports), outlines the reach of
/// its slowest member, says so on the status line and shows the drag
/// cursor. A stack that cannot be formed beeps. True when one was formed.
bool ctrl_pressed_on_map(MapClickWindow& window);

/// Ctrl released on the map: in a movement phase the Ctrl stack goes, with
/// the selection, the map mode and the reach outline, and the map is drawn
/// again. Nothing without a Ctrl stack.
void ctrl_released_on_map(MapClickWindow& window);

}  // namespace ardensk
