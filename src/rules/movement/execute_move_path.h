// Carrying out a planned move area by area: the moving unit (or the move
// stack at its slowest member's pace) follows its planned path, and each
// step applies the rules only a move triggers.
#pragma once

#include "rules/movement/move_step_context.h"

namespace ardensk {

/// What execute_move_path did with the unit.
enum class MovePathResult {
    carried_out,     ///< the planned move ran (or the unit is no unit)
    computer_moves,  ///< a computer-played nation's unit: the caller hands it to the computer's own move
};

/// Carries out the unit's planned move toward `destination` (the area the
/// player sent it to), and says in `map_end` what the map shows once it
/// has ended (nothing to change for a unit left unmoved). A
/// computer-played nation's unit is left as it stands, for the computer
/// player's own move.
MovePathResult execute_move_path(int unit, int destination, MoveMapEnd& map_end);

}  // namespace ardensk
