// The order of play: which major powers play a phase, in which order, who
// holds the choice of the order, and changing it by swapping positions.
#pragma once

namespace ardensk {

/// The order-of-play group of a phase type, or -1 for a type outside the
/// groups (the month end among them).
int phase_group_of_type(int type);

/// The skip-flag slot of a phase type's group, or -1 (setup, or a type
/// outside the groups).
int phase_skip_slot_of_type(int type);

/// The group of phase record `index`; for a type outside the groups shows
/// "Invalid Phase Type" and gives -1.
int phase_group_of_index(int index);

/// The nation's skip flag in a slot of 28..32 (0 for any other slot).
int nation_skip_flag(int nation, int slot);

/// True when the nation takes part in the order of play of `group`: a major
/// power in status 0, 4, 5 or 6 whose skip flag for the group (if the group
/// has one) is 0.
bool nation_plays_in_group(int nation, int group);

/// The first playing nation by position 0..9 (lower nation first within a
/// position) in phase record `index`; -1 when none.
int first_nation_in_phase(int index);

/// The playing nation after the current one in the current phase. When
/// none is left, `phase_changed` becomes 1 and the result is the first
/// nation of the phase that comes next; -1 for a type outside the groups.
int next_nation_in_phase(int& phase_changed);

/// The playing nation with the highest position 0 or more in phase record
/// `index` (a later nation wins a tie); with `humans_only` 1 computer-played
/// nations are left out. -1 when none.
int last_nation_in_phase(int index, int humans_only);

/// The first nation holding the choice of the order of play of the phase's
/// group; -1 when none, or for combat phases, which have no choice of their own.
int play_order_chooser(int index);

/// Exchanges the positions of nations a and b in the phase's group; 1, or
/// -1 for a type outside the groups or a nation outside 0..99.
int swap_play_order(int a, int b, int index);

/// The first nation 0..99 of any kind whose position in the phase's group
/// is `position`; -1 when none.
int nation_at_play_position(int index, int position);

/// The nation's position in the phase's group; -1 for a type outside the
/// groups.
int play_order_position(int nation, int index);

/// The headline at the start of a phase naming the position that the
/// nation choosing this phase's order of moves takes in it; nothing when
/// nobody chooses.
void report_move_orders();

}  // namespace ardensk
