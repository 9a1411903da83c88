// Carrying out a planned move area by area: the moving unit (or the move
// stack at its slowest member's pace) follows its planned path, and each
// step applies the rules only a move triggers.
#pragma once

namespace ardensk {

/// Carries out the unit's planned move. A computer-played nation's unit is
/// handed to the computer player's own move.
void execute_move_path(int unit);

}  // namespace ardensk
