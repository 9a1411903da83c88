// A unit's planned and executed move in its own record: the path of up to
// 36 areas with the box at each step, one move step with its bookkeeping,
// and the resets at the start of a move and at each month end.
#pragma once

namespace ardensk {

/// Steps in COUNTER.move_path.
inline constexpr int kMovePathSteps = 36;

/// Empties the unit's planned path: every entry -1, then entry 0 its
/// current area and box.
void clear_move_path(int unit);

/// The number of entries of the unit's path before the first -1 (0..36);
/// 0 for a unit out of range.
int get_path_length(int unit);

/// Moves the unit (a leader that commands a unit: that unit, the leader
/// along) one step into the area (-2: aboard the carrier `box`), in the box
/// the placement rules choose for `box`, records the step in its path and
/// pays its movement (not in a setup phase). In a builds phase a step
/// within its own area only changes the box. -1 done; 1 when its path is
/// full (shown as a message) or taking it out of its box fails; otherwise
/// the code of the refused placement, the unit standing where it stood.
int move_unit_step(int unit, int area, int box);

/// Takes back the unit's move of this turn (a leader that commands a unit:
/// that unit's): it returns to where it started the turn, its path is
/// emptied and its movement refilled (with a minor's patron bonus); its
/// leader returns with it, keeping its own movement points. A unit that
/// has not stepped is left alone.
void undo_unit_move(int unit);

/// Puts the unit back from where its last move put it to where it started
/// the turn (a commanding leader takes its unit's start), refilling its
/// movement; a battle due in an unfriendly place it leaves is called off.
/// Nothing is done when it has not moved or either place is unknown. When
/// the start refuses it, it stays where it was ("Could Not Add Unit In
/// SET_MOVE_TO_START" when that fails too).
void set_move_to_start(int unit);

/// The month-end reset of every unit: movement points refilled, the path
/// emptied to where it stands, the computer player's orders cleared; and
/// every area's note emptied.
void reset_all_move_paths();

}  // namespace ardensk
