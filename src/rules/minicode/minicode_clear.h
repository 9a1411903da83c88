// Emptying a seat's buffer of recorded commands once they are no longer to
// be sent: every record free again.
#pragma once

namespace ardensk {

/// Empties the command buffer of the nation's seat; a number that has no
/// seat is ignored.
void mc_clear(int nation);

}  // namespace ardensk
