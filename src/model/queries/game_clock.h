// Reading the game clock: the type and name of a phase record, the current
// phase type, which turns a phase record is played in, and the calendar the
// turn numbers follow (turn 1 is January of the first year).
#pragma once

namespace ardensk {

/// The calendar year of turn 1.
inline constexpr int kFirstGameYear = 1805;

/// PHASE_DEF.type of phase record `index`, or -1 for an index outside 0..9.
int phase_type_at(int index);

/// PHASE_DEF.type of the phase record GAME_STATE.phase names, or -1.
int current_phase_type();

/// PHASE_DEF.name of phase record `index` (zero-terminated), or "" outside 0..9.
const char* phase_name_at(int index);

/// True for March, June, September and December (months 2, 5, 8, 11).
bool is_quarter_month(int month);

/// True when phase record `index` is played in `turn`: it is in use, and a
/// period of 0 means turn 1 only, any other period a turn of at least 1
/// that is a multiple of it.
bool phase_played_in_turn(int index, int turn);

/// The turn number of a month of the calendar (turn 1 = January 1805).
int turn_of_date(int year, int month);

/// Sets turn, month and year of the clock to a month of the calendar.
void set_clock_date(int year, int month);

/// The phase index start_phase would reach from the current one, without
/// changing anything: 0 after a month-end record, else the first later
/// record played in this turn; 0 when there is none.
int next_phase_index();

}  // namespace ardensk
