// The test the map's "aitalk" action makes before it opens the dialog of
// requests to a computer ally: the local nation must have one.
#pragma once

namespace ardensk {

/// The major powers the nation is allied to (relation 2) that the
/// computer plays; -1 when there is none (or the nation is out of 0..99).
int computer_played_major_ally(int nation);

/// True when the local nation has a computer-played major ally to ask;
/// otherwise error line 101 with a beep, and false.
bool may_ask_computer_ally();

}  // namespace ardensk
