// The computer player's own execution of a unit's move.
#pragma once

namespace ardensk {

/// Carries out the move of the nation's unit to the destination area: 0
/// when it fails, else 1.
int ai_move_unit(int nation, int unit, int destination);

}  // namespace ardensk
