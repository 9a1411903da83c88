// Whether a received turn file is the part the receiving game awaits: its
// sender the nation to play (in the diplomacy a power whose file has not
// come yet), and the clock its header hands over the next step of the
// walk from here, with the nation the walk gives to play after it.
#pragma once

#include "games/comm_header_record.h"

namespace ardensk {

/// The place of a phase index in a turn's walk: a combat phase that follows
/// a movement phase stands at its movement phase, since each nation fights
/// its battles right after its move and the clock then goes back to the
/// movement phase for the next nation.
int walk_position(int phase);

/// True for a move file of a turn and phase this machine has already passed.
bool from_the_past(const COMM_HEADER& h);

/// Checks the move file `h` against the part this machine awaits, after
/// `last_taken`, the header of the last turn file taken here: kCommDone
/// when it is that part; kCommOutOfSequence for a part already taken (read
/// or sent again); kCommNotAwaitedPart for a file of a seat whose part it
/// is not, or whose turn, phase, end-of-month mark or next nation is not
/// what the walk gives from here.
int check_received_clock(const COMM_HEADER& h, const COMM_HEADER& last_taken);

}  // namespace ardensk
