// The transition work the sequencing runs at its fixed points: the part of
// each work list that is built so far (the one-time skip flags, the victory
// test, the month marker) and the rules of other subsystems the lists call
// at their places (the falls of nations, the diplomacy chain, the economic
// turn, battle creation).
#pragma once

namespace ardensk {

// start_phase, before the search for the next phase: the ending work of
// the phase that ends, by its type.
void phase_ending_work(int ending_type);

// start_phase, once the new phase index is set: the work of the new type.
void new_phase_work(int new_type);

// end_of_month, before the calendar step.
void month_end_before_calendar();

// end_player_phase: the end of the nation's part of a phase of the type;
// the end of a movement phase creates the nation's battles here.
void player_part_end_work(int nation, int type);

// A phase of the type is over; `in_computer_loop` when the computer loop
// met the change, which runs a shorter list.
void phase_over_work(int ended_type, bool in_computer_loop);

// After a computer-played turn of the nation in a phase of the type.
void after_computer_turn(int nation, int type);

// True when the nation's part of an economic phase is about to start and
// its victory points have reached the points it needs: it has won.
bool nation_wins_at_part_start(int nation, int type);

}  // namespace ardensk
