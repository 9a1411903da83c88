// The small steps of bookkeeping of the turn: the per-turn fields of the
// nation now to play, the minors whose control changed marked for the next
// communication file, stale move-path starts cleared, the sieges of cities
// without a holder started; and the records of who declared war on whom,
// reset when a diplomacy phase begins and at every month end, so that the
// diplomacy resolution of a builds phase sees only this turn's declarations.
#pragma once

namespace ardensk {

/// The nation's per-turn values back to their start: no manipulation
/// targets or money, replays forward, no access requests, no question put,
/// no mutual declaration, no cessions, no political point adjustment.
/// Nothing for a number that is no nation.
void reset_nation_turn_fields(int nation);

/// Every minor country or creatable state that came under a major's
/// control this turn is marked changed.
void mark_new_minor_controls();

/// For every unit of the nation or of a nation it controls whose move path
/// starts with a code (-1 or -5) before an area, the first path and box
/// entries become -1. A path that starts with an area is left alone.
void clear_stale_path_starts(int nation);

/// Rechecks the control of every city that has no holder yet, so that a
/// besieger left before it starts its siege.
void start_waiting_sieges();

/// Every used nation's NATION.dow_received entry for the nation becomes -1
/// (a nation whose entry changes is marked changed); nothing for a nation
/// outside 0..99.
void clear_dows_by(int nation);

/// clear_dows_by for every nation 0..99.
void clear_all_dows_received();

/// Every nation at war with itself (relation 6, 12 or 14 toward its own
/// number) is at peace with itself again (0), marked changed.
void clear_self_relations();

/// At a month end every temporary access a major grants (3, 4 or 5) runs
/// down by one; one of 3 ends instead (0), with "%s Temporary Access To %s
/// Now Ended", and the holder's units leave the major's cities. Voluntary
/// and forced access (1, 2) never change here.
void expire_temporary_access();

/// Nothing is newly controlled any more: NATION.newly_controlled 0 for
/// every nation, nothing marked (the month end's first step).
void clear_newly_controlled();

/// Every minor country or creatable state that came under control this
/// turn loses the flag and is marked changed (when movement begins).
void clear_new_minor_controls();

/// At the start of a new game every nation's capital city is held by the
/// capital area's controller; then every area with a city gets its
/// controller as city holder (marked changed). Nations without a capital
/// are skipped.
void record_area_controllers();

}  // namespace ardensk
