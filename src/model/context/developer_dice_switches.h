// The switches of the developer dialog (dice, forage, systems test): model
// state that the dialog binds to, held in the game context, and read only in
// a developer build.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

DeveloperDiceSwitches& developer_dice_switches();

// True when the developer switches take effect. Only a developer build reads
// them: every reader asks this first, so a switch left set (by a test, or by
// state carried over) changes no die and no rule in any other build.
bool developer_switches_active();

// The systems-test switch as its readers see it: on only when it is set and
// the developer switches are active.
bool systems_test_switch_on();

// Puts every switch back to its initial state (all off, no nation, no digits).
void reset_developer_dice_switches();

}  // namespace ardensk
