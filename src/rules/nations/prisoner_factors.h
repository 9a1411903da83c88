// The loose factors a nation holds captive from another, counted by factor
// type in the holder's record: whether any are held, giving them back to
// their owner's force pool, and giving them up.
#pragma once

namespace ardensk {

/// 1 when the holder keeps infantry, militia or heavy-ship factors of the
/// owner as prisoners; else 0 (also for a nation out of range).
int holds_prisoners(int holder, int owner);

/// Returns the holder's infantry and militia prisoners of the owner to the
/// owner's force pool for the current turn and clears them; with both_ways
/// also the owner's prisoners of the holder go back to the holder. Factors
/// whose owner's pool has no free entry stay held as prisoners, as do
/// other factor types; nothing is marked changed. The number of factors
/// that went home (0 when none did).
int return_prisoners(int holder, int owner, int both_ways);

/// 1 when the holder keeps infantry or militia factors of the owner as
/// prisoners (those that return_prisoners sends home); else 0.
int holds_returnable_prisoners(int holder, int owner);

/// The holder gives up its infantry and militia prisoners of the owner
/// without returning them.
void clear_prisoners(int holder, int owner);

}  // namespace ardensk
