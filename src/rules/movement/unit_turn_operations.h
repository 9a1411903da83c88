// Operations on the units of the turn and phase.
#pragma once

namespace ardensk {

/// Sets the battle state of every unit standing in (area, box), marking
/// changed those it changes. Least form until the unit operations of the
/// turn are built.
void set_battle_state_at(int area, int box, int state);

}  // namespace ardensk
