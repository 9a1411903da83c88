// The transition work the sequencing runs by default: the part of each work
// list that is built so far (the skip flags, the victory test, the month
// marker), and calls of the hooks for the rules of other subsystems at their
// places in the lists.
#pragma once

namespace ardensk {

void default_phase_ending_work(int ending_type);
void default_new_phase_work(int new_type);
void default_month_end_before_calendar();
void default_player_part_end_work(int nation, int type);
void default_phase_over_work(int ended_type, bool in_computer_loop);
void default_after_computer_turn(int nation, int type);

// True when the nation's part of an economic phase is about to start and
// its victory points have reached the points it needs: it has won.
bool nation_wins_at_part_start(int nation, int type);

// Whether an option is on (value above 0), found by its name without the
// group letter, by its key or by its whole text.
bool game_option_on(const char* name);

}  // namespace ardensk
