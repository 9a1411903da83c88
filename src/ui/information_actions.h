// The map's information action that stays refused for now, with a clear
// line on the status line rather than a window that cannot work yet:
// requests to a computer ally.
#pragma once

namespace ardensk {

/// The major powers the nation is allied to (relation 2) that the
/// computer plays; -1 when there is none (or the nation is out of 0..99).
int computer_played_major_ally(int nation);

/// Shown when the requests to a computer ally cannot be made.
inline constexpr const char* kAllyRequestsRefused = "Requests To A Computer Ally Cannot Be Made Yet";

/// The "aitalk" action: without a computer-played major ally of the local
/// nation error line 101 with a beep, otherwise the refusal above.
void refuse_ally_requests();

}  // namespace ardensk
