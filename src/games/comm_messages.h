// Message files, header-only notices between the seats (an access request
// and its answer, surrender notices, a value), and the one place where a
// received header is acted on by its type: after a message file, after the
// game-start file and after every turn file.
#pragma once

#include <optional>
#include <string>

#include "games/comm_header_record.h"

namespace ardensk {

/// The file name (no folder) of a new message from `from` to `to`: in the
/// e-mail play modes "<game>_msg_to_<to>_from_<from>_<n>.pbm" (names with
/// their blanks), otherwise "ipcommbuffer_<n>.ip", where n is the first
/// number from 1 on that no file in ".\commout" or ".\commin" bears, so
/// that a second message never replaces the first. nullopt when the name
/// sanitiser refuses the name.
std::optional<std::string> message_file_name(int from, int to);

/// Writes a message of `type` (2, 8..12, 16, 17 or 18) from the nation
/// `from` to the nation `to` (both seats 0..9), carrying `value` as the
/// type asks, into ".\commout". kCommDone; kCommCannotOpen when the file
/// cannot be created (also for another type, a nation that is no seat or a
/// refused name); kCommHeaderFailed when the header cannot be written;
/// kCommNoSeatKey when this machine cannot sign for `from`. The header is
/// followed by the sending seat's signature of it.
int write_message_file(int type, int from, int to, int value);

/// What process_comm_message returns for a notice it refused with a
/// message of its own.
inline constexpr int kMessageRefused = -1;

/// Acts on the header `h` of the file just read by its type, for the types this game writes: a
/// game-start file takes over the clock and replays the sender's commands,
/// a turn file replays them, a value message and the player-sync and
/// battle files need nothing more, a network buffer marks the sender's
/// staged seat a connected IP client, an access request addressed to the
/// local seat is put to its player and answered (a grant sets the access
/// in the local seat's own record, which its next turn file carries), and
/// the answers to a request of the local seat are taken, each once, for the
/// seat that asked. 1 when it acted; kMessageRefused, with its message
/// shown, for an answer from a nation the local seat awaits none from; 0 for a type this
/// game never writes (surrender notices show "Invalid Surrender Method Being
/// Used"), and for a notice whose sender or addressee is no seat, or that
/// is addressed to another seat than the local one.
int process_comm_message(const COMM_HEADER& h);

}  // namespace ardensk
