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
/// also the owner's prisoners of the holder go back to the holder. Other
/// factor types stay held; nothing is marked changed.
void return_prisoners(int holder, int owner, int both_ways);

/// The holder gives up its infantry and militia prisoners of the owner
/// without returning them.
void clear_prisoners(int holder, int owner);

}  // namespace ardensk
