// The builders of the commands the other players' machines replay: each
// kind of command is made from the game state by one routine and added to
// a seat's buffer, and the undo commands are read back by one routine.
// Each answers 1 when its command was recorded and 0 when the buffer
// refused it (full, or a nation without a seat).
#pragma once

#include <array>

namespace ardensk {

/// Records where the unit stands and its current factors (a kind-11
/// command in the nation's buffer: the unit, its eight current factors in
/// factor-type order, its area, box, class and nation). 1 also for unit -1,
/// which records nothing; 0 for a number outside 0..549.
int mc_add_unit_setup(int nation, int unit);

/// Records the setup of every unit of the nation and of its free states
/// that has a name and stands in an area (units 0..549 in order), then the
/// nation's reinforcements. The first failure shows "Could Not Add Unit
/// Setup Move" (or "Could Not Set Reinforcements") and gives 0; else 1. The
/// current nation is the nation meanwhile and is restored in every outcome.
int record_setup_moves(int nation);

/// Records the force pool of `nation` at the current turn, for factor
/// types 0..7, as the schedule of `subject_nation` (a kind-19 command).
int mc_add_reinforcements(int nation, int subject_nation);

/// Records that troops were added to an area's pool (a kind-16 command:
/// the subject nation, the area, the turn and the quantity; the factor type
/// is not recorded), with the text "Adding Troops To Reinforcements...".
int mc_add_troops_to_reinforcements(int nation, int area, int subject_nation, int factor_type, int turn,
                                    int quantity);

/// Records the undo data of a factor addition (a kind-26 command: unit,
/// factor type, count, value), read back by mc_take_undo_record.
int mc_add_factor_undo(int nation, int unit, int factor_type, int count, int value);

/// Records that nations a and b became allies (a kind-5 command; the value
/// travels along unused), with the text "%s And %s Are Now Allies!".
int mc_add_alliance(int nation, int a, int b, int value);

/// Records the game options (a kind-21 command): one character per option
/// entry j = 0..39 at the start of the text, "*" for an unused entry or one
/// outside the "G" group, else "1" on and "0" off.
int mc_add_options(int nation);

/// Records the text as a text command for every major power 0..9, so that
/// every player reads it; the first argument is not used. 1 when the last
/// command added was recorded (also when there is no major power).
int mc_broadcast_text(int ignored, const char* text);

/// Records the start (kind 24) or the end (kind 23) of the move playback.
int mc_add_playback_on(int nation);
int mc_add_playback_shutdown(int nation);

/// Broadcasts the battle's one-line result ("Battle Of %s Inconclusive", or
/// the winner's name, the map's result word and the area's name) and marks
/// every unit listed on either side and the area changed. Always 1; a slot
/// without a battle records nothing.
int report_battle_result(int nation, int area, int slot);

/// Takes back the last undo command of the nation's buffer (its highest slot
/// in use). A factor undo (kind 26) gives its unit, factor type, count and
/// value in the first four outputs and 1; a placement undo (kind 25) gives
/// arg[0] in the first and arg[1..4] in the fourth to seventh outputs and 2;
/// the record is freed in both cases. Anything else (or an empty buffer)
/// gives 0 and changes nothing; outputs not named keep their values.
int mc_take_undo_record(int nation, std::array<int, 7>& out);

}  // namespace ardensk
