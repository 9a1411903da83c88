// The orders that give units up for a pending interaction between nations:
// a corps or fleet leaves the map into the force pool with its factors
// gone, a leader is sent away for twelve months. The caller picks the
// unit, counts what is still due and opens the next interaction.
#pragma once

namespace ardensk {

/// Gives the corps or fleet up: off the map into the force pool with its
/// factors gone (a corps keeps its militia, and its attached leader goes
/// with it), marked changed. False when its record could not be taken out
/// of its box (nothing changed).
bool give_up_unit(int unit);

/// The leader is sent away for twelve months: detached, into the force
/// pool, due back twelve turns on; told in the headlines as removed by
/// `nation`. Marked changed.
void send_leader_away(int leader, int nation);

}  // namespace ardensk
