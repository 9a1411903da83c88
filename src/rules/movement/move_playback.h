// Replaying a nation's moves of the phase forwards and backwards, as the
// map window's playback buttons do in a game by e-mail.
#pragma once

namespace ardensk {

/// In a game by e-mail: unless the nation's last playback went the same
/// way, every unit of the nation and of its free states that moved this
/// phase goes to where its move ended (forward 1) or back to where it
/// started. A move refused shows "COULD NOT MOVE UNIT IN PLAYBACK [FF]"
/// (or "[REW]") and the replay goes on.
void playback_move_units(int nation, int forward);

/// Does nothing: what the playback buttons call between replays.
void playback_noop();

}  // namespace ardensk
