// The die switches of the developer dialog that the casualty lookup reads:
// model state that the dialog binds to, held in the game context.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

DeveloperDiceSwitches& developer_dice_switches();

// Puts every switch back to its initial state (all off, no nation, no digits).
void reset_developer_dice_switches();

}  // namespace ardensk
