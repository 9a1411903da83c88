// Skip flags: the skip dialog's kinds, clearing flags, the announcement of
// the majors that passed a phase, and finding a phase type by name.
#pragma once

namespace ardensk {

/// The skip-flag slot of a skip kind: 1 diplomacy 28, 2 builds 29, 3 naval
/// 30; -1 for any other kind.
int phase_skip_slot_of_kind(int kind);

/// Clears the skip flag of `kind` (1..3; -1 for all three) of the nation,
/// or with nation -1 of every major among nations 0..9; each nation cleared
/// is marked changed.
void clear_phase_skips(int nation, int kind);

/// Sets the nation's skip flag of `slot` (28..32) to `flag` (PHASE_SKIP)
/// and marks the nation changed; nothing for a nation not in use or
/// another slot.
void set_phase_skip(int nation, int slot, int flag);

/// Sets every major's skip flag in `slot` that is 1 (skip once) back to 0,
/// marking each changed: what a one-time skip does once its phase has passed.
void clear_one_time_skips(int slot);

/// The PHASE_TYPE of the first phase record whose name is exactly `name`; -1.
int find_phase_type_by_name(const char* name);

/// Adds "%s Passed The %s Phase" for every major in play with a positive
/// skip flag for the phase's group (a combat phase is named after the
/// movement phase before it); returns the number of headlines.
int announce_passed_phase(int index);

/// The last step of the diplomacy resolution: every major among nations
/// 0..9 that a major declared war on this turn (an entry 0..9 of its
/// NATION.dow_received above 0) has all its skip flags cleared; then one
/// with builds waiting for it or its free states has its builds skip
/// cleared.
void cancel_phase_skips();

}  // namespace ardensk
