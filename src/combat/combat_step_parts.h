// The pieces of the step machine's move that stand in their own files: the
// round of step 4, the naval start, and the small helpers they share.
#pragma once

#include <string>

#include "combat/battle_record.h"
#include "combat/pursuit.h"

namespace ardensk {

/// The attack (side 0) or defence (side 1) chit's name: the chit picked
/// for the day, or while it is being chosen the list's selection.
std::string step_chit_name(int side);

/// Whether the side of the battle is played by the computer, or by no
/// person at all (a minor without a controller).
bool side_is_computer(const BATTLE& b, int side);

/// Sets the chits' outflanks from their interaction; the interaction.
int apply_chit_interaction();

/// The computer's chit of the side for the day, put into its list.
void computer_side_chit(int area, int slot, int side);

/// Tells every player and the battle's log the text.
void tell_battle_event(const std::string& text);

/// Step 4 of a land or naval battle: the round and what follows it; the
/// step after it.
int fight_round_step(int area, int slot);

/// The naval start (steps 0 and 1 of a naval battle): evasion, the forced
/// retreats, or a round; the step after it.
int naval_start_step(int area, int slot);

/// The end of a field battle's day: whether each side fights on (the
/// attacker when `side` is 0, the defender when 1); a new day or the end.
void ask_to_fight_on(const BATTLE& b, int side);

/// Starts the battle's next day: fresh dice, lower morale, no chits.
void begin_next_day(int area, int slot);

/// The pursuit text of a resolve_pursuit result (PURSUIT_RESULT) and its
/// outcome, to the beaten side's player.
void tell_pursuit(const BATTLE& b, int pursuer, int result, const PursuitOutcome& out);

/// The computer's steps after a round's dice: a computer side that won a
/// trivial combat pursues at once; a computer side with its guard commits
/// it when its morale is 0.6 or less against more than 1.0, and every side
/// whose guard is committed says so in the log; a computer side whose
/// nation is moving rolls for
/// reinforcements in the second and third rounds of a field battle or a
/// trivial combat unless it is four times as strong.
void computer_round_steps(BATTLE& b, int area, int slot);

/// Whether the side has already pursued in the round of a trivial combat
/// (so that the battle then ends without a second pursuit).
bool pursued_in_round(const BATTLE& b, int side);

}  // namespace ardensk
