// Carrying out a planned move area by area: the moving unit (or the move
// stack at its slowest member's pace) follows its planned path, and each
// step applies the rules only a move triggers.
#pragma once

namespace ardensk {

/// What execute_move_path did with the unit.
enum class MovePathResult {
    carried_out,     ///< the planned move ran (or the unit is no unit)
    computer_moves,  ///< a computer-played nation's unit: the caller hands it to the computer's own move
};

/// Carries out the unit's planned move. A computer-played nation's unit is
/// left as it stands, for the computer player's own move.
MovePathResult execute_move_path(int unit);

}  // namespace ardensk
