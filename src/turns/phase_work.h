// The transition work the sequencing runs at its fixed points: when a phase
// ends and a new one starts (phase_start_work.cpp), at the month end
// (month_end_work.cpp), when a nation's part of a phase ends or starts
// (nation_part_work.cpp) and around the turns of the computer and of a
// human seat (seat_turn_work.cpp). Each list calls the rules of the game in
// a fixed order; the lists keep no state of their own.
#pragma once

namespace ardensk {

// start_phase, before the search for the next phase: the pools compacted,
// and the ending work of the phase that ends, by its type.
void phase_ending_work(int ending_type);

// start_phase, once the new phase index is set: the work of the new type.
void new_phase_work(int new_type);

// end_of_month, before the calendar step.
void month_end_before_calendar();

// end_of_month, when the calendar passes December, before the year goes up.
void year_end_work();

// end_of_month, after the calendar step and the map's turn controls: battle
// states cleared, leaders left behind sent to the pool, units due by now
// made available, enforced peace and alliance bans counted down.
void month_end_after_calendar();

/// Every unit at sea as a privateer (area -3) counts one more month end in
/// its COUNTER.supply_state (at most 127), marked changed.
void count_off_map_months();

// end_player_phase: the end of the nation's part of a phase of the type;
// the end of a movement phase creates the nation's battles here.
void player_part_end_work(int nation, int type);

// Over the land combat of an e-mail game the battle window may hand a seat
// to the computer: each seat's own type is kept, to be given back when the
// nation's combat ends.
void keep_seat_player_types();

// end_player_phase, once the clock stands on a combat phase (after the
// nation's battles, or at once when its move made none): the end of its
// part of the combat phase of the type.
void combat_part_end_work(int nation, int type);

// A phase of the type is over; `in_computer_loop` when the computer loop
// met the change, which runs a shorter list.
void phase_over_work(int ended_type, bool in_computer_loop);

// The phase has changed: the command buffers of seats 0..9 are emptied.
void after_phase_change_work();

// The start of `next`'s part of the current phase (of the type) after
// `previous` ended its own. True when `next` has won (its economic phase
// starts with the victory points it needs): nothing more runs then.
bool nation_part_start_work(int next, int previous, int type);

// The computer loop, before and after AI_PLAY_PHASE of the nation.
void before_computer_turn(int nation, int type);
void after_computer_turn(int nation, int type);

// The computer loop ends because the human nation is to move.
void after_computer_loop(int nation, int type);

// The human nation is to move and no computer turn ran before it.
void human_seat_work(int nation, int type);

// Between machines a movement part opens alike on every machine, whoever
// plays it: the nation's units readied and their supply reckoned, the
// contact flags of the part before cleared, and set again where the
// nation's corps face an enemy.
void open_movement_part_between_machines(int nation);

// The part of `nation` (now current) opens after the person at this
// machine, playing `local`, ended his: its turn fields reset; a diplomacy
// phase drops old load counts and takes back the nation's loaned units; a
// builds phase replays the local nation's headlines and reckons its
// supply; a movement phase plays its sound and readies the nation's units
// (between machines as every machine does); the scripted event of 1810;
// the nation's headline mark set and the change marks cleared.
void open_part_after_person_end(int nation, int local);

// True when the nation's part of an economic phase is about to start and
// its victory points have reached the points it needs: it has won.
bool nation_wins_at_part_start(int nation, int type);

}  // namespace ardensk
