// The map's information actions that stay refused for now, each with a
// clear line on the status line rather than a window that cannot work yet:
// requests to a computer ally, and the messages between players.
#pragma once

namespace ardensk {

/// The major powers the nation is allied to (relation 2) that the
/// computer plays; -1 when there is none (or the nation is out of 0..99).
int computer_played_major_ally(int nation);

/// Shown when the requests to a computer ally cannot be made.
inline constexpr const char* kAllyRequestsRefused = "Requests To A Computer Ally Cannot Be Made Yet";
/// Shown when a message to another player cannot be sent.
inline constexpr const char* kPlayerMessagesRefused = "Messages To Other Players Cannot Be Sent Yet";

/// The "aitalk" action: without a computer-played major ally of the local
/// nation error line 101 with a beep, otherwise the refusal above.
void refuse_ally_requests();

/// The "msgtonation" and "msgtoall" actions: the refusal above, with a beep.
void refuse_player_messages();

}  // namespace ardensk
