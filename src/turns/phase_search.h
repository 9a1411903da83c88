// Moving the clock from one phase to the next: the phase that would come
// next, entering it with the transition work, and the month end with its
// calendar step.
#pragma once

namespace ardensk {


/// Ends the current phase and enters the next one that has a nation to
/// play, running the month end on the way and the transition work of both
/// phases. Returns false, without a new phase, when the search passes the
/// last record (a game definition without a month end) or has gone through
/// a whole month without a phase that a nation plays.
bool start_phase();

/// The month end: its work, then turn and month + 1 (a new year after
/// December), the map's turn controls, and the work after the calendar step.
void end_of_month();

/// Whether the phase records in force can be played: they must hold a
/// month-end record, or the calendar could never move. The loader's caller
/// refuses a game definition for which this is false.
bool game_definition_playable();

}  // namespace ardensk
